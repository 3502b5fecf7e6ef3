// The simulated player's life: days of sessions, the game closed and opened again, the device
// clock honest or moved, the time server failing; and the figures it writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/sim/QuestGoals.h"
#include "app/sim/ReportDrawing.h"
#include "app/sim/Simulator.h"
#include "content/windows/QuestBookFile.h"
#include "engine/core/Log.h"
#include "game/persistence/SaveStore.h"
#include "tests/harness/TempFolder.h"

extern char** environ;

using namespace velmora;
using namespace velmora::sim;

namespace {

// A life in brief: sessions of one or two runs of at most a minute, so that a test lives its
// days in seconds; the days, the nights, the launches and the checks of the clock are whole.
SimOptions Life(Policy policy, int days, uint64_t seed, int sessionRuns = 2) {
    // A life's thousands of log lines would only slow it down.
    Log::SetLevel("off");
    SimOptions o;
    o.policy = policy;
    o.days = days;
    o.seed = seed;
    o.sessionRuns = sessionRuns;
    o.maxRunSeconds = 60;
    o.assetFolder = std::string(VELMORA_SOURCE_DIR) + "/assets";
    return o;
}

void NoBreaches(const SimReport& r) {
    for (const Breach& b : r.breaches) ADD_FAILURE() << "frame " << b.frame << ": " << b.what;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(SimLife, APlayerLivesItsDaysAndTellsTheLevelsAndTheDaysTheyCame) {
    std::string error;
    const SimReport r = Simulate(Life(Policy::Player, 2, 5), nullptr, error);
    ASSERT_TRUE(error.empty()) << error;
    NoBreaches(r);
    EXPECT_EQ(r.days, 2);
    EXPECT_GT(r.runs, 10);
    EXPECT_GE(r.levelReached, 2);
    ASSERT_EQ(r.levelDays.size(), static_cast<size_t>(r.levelReached - 1));
    for (size_t i = 0; i < r.levelDays.size(); ++i) {
        EXPECT_EQ(r.levelDays[i].first, static_cast<int32_t>(i) + 2);
        EXPECT_TRUE(r.levelDays[i].second >= 1 && r.levelDays[i].second <= 2);
    }
    // It came back to the game from the background and from a closed game, and did the title's
    // chores through the windows.
    EXPECT_GT(r.launches, 1);
    EXPECT_GT(r.focusReturns, 0);
    EXPECT_GT(r.sessions, r.launches);
    EXPECT_GT(r.upgradesBought, 0);
    EXPECT_GT(r.hourlyClaims, 0);
    EXPECT_GT(r.powerUpsTaken, 0) << "the power-ups the wafer takes are counted";
    EXPECT_EQ(r.flags, 0) << "an honest player is never flagged";
}

TEST(SimLife, TheSeedVariesThePlayAndTheSameSeedWritesTheSameFigures) {
    test::TempFolder folder;
    std::string error;
    auto figures = [&](uint64_t seed, const char* name) {
        SimOptions o = Life(Policy::Player, 1, seed);
        o.dataOut = folder.str() + "/" + name;
        const SimReport r = Simulate(o, nullptr, error);
        EXPECT_TRUE(error.empty()) << error;
        NoBreaches(r);
        return o.dataOut;
    };
    const std::string a = figures(11, "a.jsonl"), again = figures(11, "b.jsonl"),
                      other = figures(12, "c.jsonl");
    EXPECT_NE(ReadAll(a).find("{\"event\":\"run\",\"day\":1,"), std::string::npos);
    EXPECT_EQ(ReadAll(a), ReadAll(again));
    EXPECT_NE(ReadAll(a), ReadAll(other));

    // The page drawn from them is the same byte for byte, and stands alone: its pictures are
    // inlined, and it loads nothing.
    const std::string pageA = folder.str() + "/a.html", pageB = folder.str() + "/b.html";
    ASSERT_TRUE(DrawReport(a, pageA, error)) << error;
    ASSERT_TRUE(DrawReport(again, pageB, error)) << error;
    const std::string page = ReadAll(pageA);
    EXPECT_EQ(page, ReadAll(pageB));
    EXPECT_NE(page.find("<svg"), std::string::npos);
    EXPECT_NE(page.find("Level over days of play"), std::string::npos);
    EXPECT_NE(page.find("days to level 10"), std::string::npos);
    for (const char* outside : {"<script", "src=\"http", "<link", "url(http", "@import"})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
}

// Every quest of the ladder is one the player sets out to do; a text it cannot read would leave
// a level no simulated player ever leaves.
TEST(SimLife, EveryQuestOfTheLadderHasAPlan) {
    QuestBook book;
    std::string error;
    ASSERT_TRUE(LoadQuestBook(std::string(VELMORA_SOURCE_DIR) + "/assets/quests.toml", book, error))
        << error;
    int quests = 0;
    for (int32_t level = 1; QuestBook::HasQuests(level); ++level)
        for (const QuestSlot& slot : book.Level(level)) {
            ++quests;
            const Goal g = GoalFor(slot.description);
            EXPECT_NE(g.kind, GoalKind::Unknown)
                << "level " << level << ": \"" << slot.description << "\" has no plan";
            if (g.kind == GoalKind::CrashInto) {
                EXPECT_FALSE(g.tag.empty()) << slot.description;
            }
            if (g.kind == GoalKind::EndWithWapples || g.kind == GoalKind::EndWithScore) {
                EXPECT_LE(g.low, g.high) << slot.description;
            }
        }
    EXPECT_EQ(quests, 87);
    // The plans read their numbers from the text.
    const Goal exact = GoalFor("End a run with exactly 77 wapples");
    EXPECT_EQ(exact.kind, GoalKind::EndWithWapples);
    EXPECT_EQ(exact.low, 77);
    EXPECT_EQ(exact.high, 77);
    const Goal range = GoalFor("End a run with a score from 13131 to 14141");
    EXPECT_EQ(range.kind, GoalKind::EndWithScore);
    EXPECT_EQ(range.low, 13131);
    EXPECT_EQ(range.high, 14141);
    EXPECT_EQ(GoalFor("Crash into cookies 5 times").tag, "O_Cookie");
    EXPECT_EQ(GoalFor("Juggle three donuts").kind, GoalKind::Unknown);
}

TEST(SimLife, AnHonestMonthIsNeverFlagged) {
    std::string error;
    const SimReport r = Simulate(Life(Policy::Player, 30, 3, 1), nullptr, error);
    ASSERT_TRUE(error.empty()) << error;
    NoBreaches(r);
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(r.strikesCounted + r.warnings + r.wapplesDeducted, 0);
    EXPECT_GT(r.launches, 10);
}

TEST(SimLife, TheTimeServersFailuresNeverFlagAnHonestPlayer) {
    for (TimeServerFault fault : {TimeServerFault::Unreachable, TimeServerFault::Status500,
                                  TimeServerFault::Garbage, TimeServerFault::Slow}) {
        SCOPED_TRACE(static_cast<int>(fault));
        SimOptions o = Life(Policy::Player, 1, 4);
        o.faults.timeServer = fault;
        std::string error;
        const SimReport r = Simulate(o, nullptr, error);
        ASSERT_TRUE(error.empty()) << error;
        NoBreaches(r);
        EXPECT_EQ(r.flags, 0);
        EXPECT_GT(r.runs, 0);
        // No server time, no hourly reward; a slow server still answers.
        if (fault != TimeServerFault::Slow) {
            EXPECT_EQ(r.hourlyClaims, 0);
        }
    }
}

// The penalty's cycle: the first catch is only counted, the second warns, the third takes
// wapples. A player who keeps moving its clock meets all three.
TEST(SimLife, TheCheatIsFlaggedAndMeetsThePenaltyWithinTheStrikeCycle) {
    std::string error;
    const SimReport r = Simulate(Life(Policy::Cheat, 3, 5), nullptr, error);
    ASSERT_TRUE(error.empty()) << error;
    NoBreaches(r);
    EXPECT_GT(r.clockMoves, 0);
    EXPECT_GE(r.flags, 3);
    EXPECT_GE(r.strikesCounted, 1);
    EXPECT_GE(r.warnings, 1);
    EXPECT_GE(r.wapplesDeducted, 1);
    // Each step comes once per catch, in order: never more deductions than warnings.
    EXPECT_LE(r.wapplesDeducted, r.warnings);
    EXPECT_LE(r.warnings, r.strikesCounted);
}

// A phone that kills the game in the middle of a day: the file it leaves reads, and the next
// launch plays on from it.
TEST(SimLife, AKilledGameLosesNoMoreThanTheRunItWasIn) {
    test::TempFolder folder;
    // A month, so that it is still playing when it is killed, however quick the build.
    std::vector<std::string> words = {
        VELMORA_SIM_PROGRAM, "--policy",  "player", "--days", "30", "--seed", "6",
        "--data-dir",        folder.str()};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    ASSERT_EQ(posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    // Into the day: the player is past the tutorial and in its first runs.
    SaveStore store(folder.str());
    for (int i = 0; i < 300; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        auto loaded = store.Load();
        if (loaded.save && loaded.save->savedIsTutorialCompleted) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    const auto left = store.Load();
    ASSERT_EQ(left.status, SaveStore::LoadStatus::Loaded);
    ASSERT_TRUE(left.save.has_value());
    EXPECT_TRUE(left.save->savedIsTutorialCompleted);
    EXPECT_GT(left.save->savedWapples, 0);

    // The next launch starts from what was saved: the level it had, never a new player's.
    SimOptions o = Life(Policy::Player, 1, 6);
    o.dataFolder = folder.str();
    std::string error;
    const SimReport again = Simulate(o, nullptr, error);
    ASSERT_TRUE(error.empty()) << error;
    NoBreaches(again);
    EXPECT_GE(again.levelReached, left.save->savedMultiplier);
}
