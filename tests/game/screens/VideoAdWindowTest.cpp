// The video player over the game, as the player sees it: the network's name, the countdown to
// the reward, the game's sound turned down, and a video closed early paying nothing.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/screens/VideoAdWindow.h"
#include "game/session/SessionManager.h"
#include "platform/ads/LocalAdNetworks.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

constexpr const char* kPlayer = "Canvas/Windows/VideoAdWindow";
constexpr const char* kNetwork = "Canvas/Windows/VideoAdWindow/Network";
constexpr const char* kCountdown = "Canvas/Windows/VideoAdWindow/Countdown";
constexpr const char* kClose = "Canvas/Windows/VideoAdWindow/Close";

float Duck(GameHarness& game) {
    // Starts at 1 so that a lookup which leaves the variable untouched cannot pass for the
    // restored level, 0.
    float db = 1;
    game.scene().audio().mixer.GetFloat(VideoAdWindow::kMusicDuck, db);
    return db;
}

TEST(VideoAdWindow, PlaysOverTheGameCountsDownAndAVideoClosedEarlyPaysNothing) {
    enum class End { Watched, Closed, BackKey };
    // Each ending gets a new game, so a reward or a lowered sound from one cannot hide a failure
    // in the next.
    for (End end : {End::Watched, End::Closed, End::BackKey}) {
        SCOPED_TRACE(static_cast<int>(end));
        GameHarness game;
        game.CompleteTutorial();
        game.Settle();
        // Set by hand after settling, so that the request is treated as made online.
        game.gm().ctc->isCurrentlyOnline = true;
        SessionManager& s = game.ses();
        s.choco = 3;
        game.primaryAds().SetScript(
            {.answer = AdAnswer::Complete, .delaySeconds = 0, .videoSeconds = 3});
        game.gm().RewardedCode(1);
        game.StepFrames(2);
        ASSERT_TRUE(game.Shown(kPlayer));
        EXPECT_EQ(game.Label(kNetwork), "Primary network");
        EXPECT_EQ(game.Label(kCountdown), "Reward in 3");
        EXPECT_FLOAT_EQ(Duck(game), VideoAdWindow::kDuckDecibels);
        // After 1.1 of 3 seconds 1.9 are left, and the label says 2: the countdown rounds up.
        game.StepSeconds(1.1);
        EXPECT_EQ(game.Label(kCountdown), "Reward in 2");
        if (end == End::Closed) {
            ASSERT_TRUE(game.Click(kClose));
        }
        if (end == End::BackKey) game.Press(Key::Escape);
        // A watched video needs 3 s in all, and 1.1 + 2.1 = 3.2 passes that. The two early endings
        // get only 0.1 s, so the window must go without waiting for the video's end.
        game.StepSeconds(end == End::Watched ? 2.1 : 0.1);
        EXPECT_FALSE(game.Shown(kPlayer));
        EXPECT_FLOAT_EQ(Duck(game), 0);
        // Five more seconds give a late reward or rejection time to appear. Only the watched video
        // may raise the chocos from 3 to 4.
        game.StepSeconds(5);
        EXPECT_EQ(s.choco, end == End::Watched ? 4 : 3);
        EXPECT_FALSE(game.Shown(paths::ChocoRejection)) << "a skip says nothing";
    }
}

}  // namespace
}  // namespace velmora::test
