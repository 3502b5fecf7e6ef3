// The choco timer and the time manager live for the whole app: a return to the title brings a
// new screen whose copies give way, and the living ones bind to the new screen's widgets.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/meta/TimeManager.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

namespace {

constexpr const char* kHourly = "Canvas/Menu/Buttons/HourlyReward";

TEST(Survivors, OneChocoTimerAndOneTimeManagerOutliveAReturnToTheTitle) {
    GameHarness::Options o;
    o.serverReachable = true;
    GameHarness g(o);
    g.Settle();
    ChocoTimeController* ctc = &g.ctc();
    TimeManager* tm = &g.timeManager();
    ASSERT_TRUE(ctc->isGameInitialized);
    const int opened = g.ses().timesOpened;
    ctc->isWalkFirst = false;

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
    g.ses().passedTimeForHR = 500;
    g.ses().totalWhileOffline = TimeSpan::FromSeconds(99);
    g.Press(Key::L);
    EXPECT_EQ(g.ses().passedTimeForHR, 0);
    EXPECT_EQ(g.ses().totalWhileOffline, TimeSpan{});
    const int before = g.server().timeRequests;
    g.Press(Key::LeftControl);
    EXPECT_EQ(g.server().timeRequests, before + 1);
}

}  // namespace
