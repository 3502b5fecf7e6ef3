// The spawner's clock: a set at once when the run starts, then one every
// ceil(interval / multiplier) + 1 steps of a second; paused steps do not count, but a full clock
// places its set even while paused; and the first set after a restart.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/course/CourseFixture.h"

namespace velmora::test {
namespace {

// Seconds of game time since the run started at which each set was placed.
std::vector<double> Since(const std::vector<double>& times, double start) {
    std::vector<double> out;
    for (double t : times) out.push_back(std::round((t - start) * 10) / 10);
    return out;
}

TEST(Spawner, PlacesASetAtOnceAndThenByItsClock) {
    struct Case {
        float interval, multiplier;
        std::vector<double> at;
    } cases[] = {
        {3, 1.0f, {0, 4, 8, 12}},
        {3, 1.5f, {0, 3, 6, 9, 12}},
        {3, 0.9f, {0, 5, 10}},  // 3 / 0.9 is a little over 3: one more step
        {2, 1.0f, {0, 3, 6, 9, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        CourseFixture f({.interval = c.interval, .multiplier = c.multiplier});
        const double start = f.run.scene().clock().time;
        f.StartRun();
        f.run.StepSeconds(12.5);
        EXPECT_EQ(Since(f.placedAt, start), c.at);
    }
}

TEST(Spawner, PausedStepsDoNotCountButAFullClockStillPlaces) {
    // Interval 3 at 1.0: a set at 0, the clock fills at the step of 3 s, the next set at 4 s.
    {
        CourseFixture f;
        const double start = f.run.scene().clock().time;
        f.StartRun();
        f.run.StepSeconds(1.5);
        f.gm->isGamePaused = true;  // the steps at 2 and 3 s are lost
        f.run.StepSeconds(2);
        f.gm->isGamePaused = false;
        f.run.StepSeconds(5);
        EXPECT_EQ(Since(f.placedAt, start), (std::vector<double>{0, 6}));
    }
    {
        CourseFixture f;
        const double start = f.run.scene().clock().time;
        f.StartRun();
        f.run.StepSeconds(3.5);  // the step at 3 s filled the clock
        f.gm->isGamePaused = true;
        f.run.StepSeconds(1);
        ASSERT_EQ(Since(f.placedAt, start), (std::vector<double>{0, 4}));
        // The new set stands still while the game is paused.
        SetMover* latest = f.Sets().back();
        Vec3 at = latest->transform()->position();
        f.run.StepSeconds(2);
        EXPECT_EQ(latest->transform()->position(), at);
        EXPECT_EQ(f.placedAt.size(), 2u);
    }
}

TEST(Spawner, SetsRiseAtTheCourseSpeedOnlyWhileTheGameRuns) {
    CourseFixture f({.multiplier = 1.2f});
    f.StartRun();
    f.run.StepFrames(2);
    SetMover* set = f.Sets().front();
    const float y0 = set->transform()->position().y;
    f.run.StepSeconds(1);
    EXPECT_NEAR(set->transform()->position().y - y0, 10 * 1.2f, 0.01f);
    f.gm->isGamePaused = true;
    const float y1 = set->transform()->position().y;
    f.run.StepSeconds(1);
    EXPECT_EQ(set->transform()->position().y, y1);
}

TEST(Spawner, AfterARestartTheFirstSetWaitsForTheClock) {
    // What a restart does: every set goes, the multiplier drops to 0.9 and the clock starts from
    // the latest required time, interval / 1.4.
    CourseFixture f({.multiplier = 1.4f});
    f.StartRun();
    f.run.StepSeconds(0.5);
    ASSERT_FALSE(f.Sets().empty());
    f.gm->isGamePaused = true;
    for (SetMover* set : f.Sets()) set->ResetLevel();
    f.gm->speedMultiplier = 0.9f;
    f.spawner->ResetLevel();
    f.spawner->isFirstDone = false;
    EXPECT_FLOAT_EQ(f.spawner->timePassed, 3 / 1.4f);
    f.run.StepFrames(1);
    EXPECT_TRUE(f.Sets().empty());

    const size_t before = f.placedAt.size();
    f.run.StepSeconds(3);  // the countdown: no set comes
    EXPECT_EQ(f.placedAt.size(), before);
    f.gm->isGamePaused = false;
    const double resumed = f.run.scene().clock().time;
    f.run.StepSeconds(4);
    // 2.14 + 1 + 1 reaches 3 / 0.9 on the third step after the countdown.
    ASSERT_EQ(f.placedAt.size(), before + 1);
    EXPECT_NEAR(f.placedAt.back() - resumed, 2.5, 0.5);
}

TEST(Spawner, ChoosesEachSetEquallyAndIndependently) {
    CourseFixture f({.interval = 0});
    int counts[3] = {};
    Template sets[3];
    for (int i = 0; i < 3; ++i)
        sets[i] = Template{"Set" + std::to_string(i), [&counts, i](GameObject& root) {
                               ++counts[i];
                               BuildChipRow(root, 1);
                           }};
    f.spawner->Level1Sets = {&sets[0], &sets[1], &sets[2]};
    f.run.scene().random().Script({2, 2, 0});
    f.StartRun();
    f.run.StepSeconds(2.5);  // a clock of 0 is always full: a set each step
    EXPECT_EQ(counts[2], 2);
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 0);
}

}  // namespace
}  // namespace velmora::test
