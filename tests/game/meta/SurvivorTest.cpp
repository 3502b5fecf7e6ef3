// The controllers that live for the whole app (the choco timer, the time manager, the ad
// managers and the game-service manager): a return to the title brings a new screen whose copies
// give way, and the living ones bind to the new screen's widgets.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/TimeManager.h"
#include "game/services/AdManager.h"
#include "game/services/GameServicesManager.h"
#include "game/services/VideoAdsManager.h"
#include "game/session/SessionManager.h"
#include "platform/games/RecordingGameService.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

constexpr const char* kHourly = "Canvas/Menu/Buttons/HourlyReward";

// The pointers in `first` are taken before any reload, so comparing them later tells the surviving
// instance from a fresh copy that took its place. The counts are checked as well, because Find
// returns one component and would hide a second copy beside it.
TEST(Survivors, EachLivesAsOneInstanceThroughReturnsToTheTitle) {
    GameHarness g;
    g.Settle();
    const std::vector<Component*> first = {
        g.scene().Find<ChocoTimeController>(true), g.scene().Find<TimeManager>(true),
        g.scene().Find<AdManager>(true), g.scene().Find<VideoAdsManager>(true),
        g.scene().Find<GameServicesManager>(true)};
    // The second pass shows that the survivors also outlast a return that follows an earlier
    // return.
    for (int reload = 0; reload < 2; ++reload) {
        g.scene().Reload();
        g.StepSeconds(0.5);
        const std::vector<size_t> counts = {g.scene().FindAll<ChocoTimeController>(true).size(),
                                            g.scene().FindAll<TimeManager>(true).size(),
                                            g.scene().FindAll<AdManager>(true).size(),
                                            g.scene().FindAll<VideoAdsManager>(true).size(),
                                            g.scene().FindAll<GameServicesManager>(true).size()};
        EXPECT_EQ(counts, std::vector<size_t>(5, 1));
        const std::vector<Component*> now = {
            g.scene().Find<ChocoTimeController>(true), g.scene().Find<TimeManager>(true),
            g.scene().Find<AdManager>(true), g.scene().Find<VideoAdsManager>(true),
            g.scene().Find<GameServicesManager>(true)};
        EXPECT_EQ(now, first);
    }
    // The level achievements of the new screen's start reach the one service.
    EXPECT_EQ(g.gameService().activateCount, 1);
}

TEST(Survivors, OneChocoTimerAndOneTimeManagerOutliveAReturnToTheTitle) {
    GameHarness::Options o;
    o.serverReachable = true;
    GameHarness g(o);
    g.Settle();
    ChocoTimeController* ctc = &g.ctc();
    TimeManager* tm = &g.timeManager();
    ASSERT_TRUE(ctc->isGameInitialized);
    const int opened = g.ses().timesOpened;
    // Set by hand to false, so a true after the reload would mean the launch's choice had run
    // again.
    ctc->isWalkFirst = false;

    // Taken before the reload so that the check below proves exactly one more load, and the later
    // checks really look at a second screen.
    const int loads = g.scene().loadCount();
    g.scene().Reload();
    g.StepSeconds(1.5);
    ASSERT_EQ(g.scene().loadCount(), loads + 1);
    EXPECT_EQ(g.scene().FindAll<ChocoTimeController>(true).size(), 1u);
    EXPECT_EQ(g.scene().FindAll<TimeManager>(true).size(), 1u);
    EXPECT_EQ(&g.ctc(), ctc);
    EXPECT_EQ(&g.timeManager(), tm);
    EXPECT_FALSE(ctc->isWalkFirst) << "the launch's prompt is not chosen again";
    EXPECT_EQ(g.ses().timesOpened, opened) << "a return to the title is not an opening";

    // The countdown goes on in the new screen's button.
    EXPECT_EQ(g.Label(kHourly), "04 : 00 : 00");
    // 14400 seconds are the full four hours of the wait. Moving the last claim back ends the wait
    // without moving the clock, and stepping just over a second lets the label catch up.
    g.ses().lastHRClaimed = g.now() - TimeSpan::FromSeconds(14400);
    g.StepSeconds(1.1);
    EXPECT_EQ(g.Label(kHourly), "CLAIM NOW!");
    EXPECT_TRUE(g.ses().isHourlyRewardAvailable);
}

TEST(Survivors, DeveloperKeysResetTheHourlyWaitAndFetchTheTime) {
    GameHarness::Options o;
    o.serverReachable = true;
    GameHarness g(o);
    g.Settle();
    // Both values start away from zero, otherwise the checks after the key press would pass even
    // if the key did nothing.
    g.ses().passedTimeForHR = 500;
    g.ses().totalWhileOffline = TimeSpan::FromSeconds(99);
    g.Press(Key::L);
    EXPECT_EQ(g.ses().passedTimeForHR, 0);
    EXPECT_EQ(g.ses().totalWhileOffline, TimeSpan{});
    // The launch may already have asked for the time, so the key's request is measured against the
    // count at this point.
    const int before = g.server().timeRequests;
    g.Press(Key::LeftControl);
    EXPECT_EQ(g.server().timeRequests, before + 1);
}

}  // namespace
