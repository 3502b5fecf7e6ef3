// Every rewarded video is asked for through one door: online it reaches the ad manager with its
// code, offline the feature that asked hears at once that no video came.
#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/services/AdManager.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

TEST(RewardedCode, RoutesByOnlineStateAndCode) {
    struct Case {
        bool online;
        int32_t code;
        bool reachesAdManager;
        const char* refusal;  // the window that says no video came; null: none
    };
    const Case cases[] = {
        {false, 1, false, paths::ChocoRejection},
        {false, 2, false, nullptr},
        {false, 3, false, paths::ReviveAdFail},
        {false, 4, false, nullptr},
        {true, 1, true, paths::ChocoRejection},
        {true, 2, true, nullptr},
        {true, 3, true, paths::ReviveAdFail},
        {true, 4, true, paths::DoubleOfferRejection},
        {true, 0, true, nullptr},
        {false, 7, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.online ? "online" : "offline") << ", code " << c.code);
        GameHarness game;
        game.CompleteTutorial();
        game.Settle();
        GameManager& gm = game.gm();
        gm.ctc->isCurrentlyOnline = c.online;
        gm.adMan->adCode = -1;
        gm.RewardedCode(c.code);
        game.StepFrames(1);
        EXPECT_EQ(gm.adMan->adCode, c.reachesAdManager ? c.code : -1);
        for (const char* w :
             {paths::ChocoRejection, paths::ReviveAdFail, paths::DoubleOfferRejection})
            EXPECT_EQ(game.Shown(w), c.refusal == w) << w;
    }
}

}  // namespace
}  // namespace velmora::test
