// What a rewarded video pays is one table, filled by the controllers as they start: a watched
// video grants its code's reward, a failed one answers with the feature's refusal, a skipped one
// does neither, and the surviving ad manager pays the screen that is up when the answer comes.
// (A primary video that fails moves to the video network, which fails too unless told else.)
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/services/AdManager.h"
#include "game/services/RewardRoutes.h"
#include "game/session/SessionManager.h"
#include "platform/ads/LocalAdNetworks.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

AdScript Answering(AdAnswer answer) {
    return {.answer = answer, .delaySeconds = 0, .videoSeconds = 1};
}

void GoOnline(GameHarness& game) {
    game.CompleteTutorial();
    game.Settle();
    game.gm().ctc->isCurrentlyOnline = true;
}

TEST(RewardRoutes, EachOutcomeOfAVideoPaysOrRefusesByItsCode) {
    struct Case {
        int32_t code;
        AdAnswer outcome;
        int32_t chocos, wapples;  // what the balances gain
        const char* refusal;      // the note shown; null: none
    };
    const Case cases[] = {
        {1, AdAnswer::Complete, 1, 0, nullptr},
        {1, AdAnswer::Skip, 0, 0, nullptr},
        {1, AdAnswer::FailToLoad, 0, 0, paths::ChocoRejection},
        {1, AdAnswer::FailToShow, 0, 0, paths::ChocoRejection},
        {4, AdAnswer::Complete, 0, 50, nullptr},
        {4, AdAnswer::Skip, 0, 0, nullptr},
        {4, AdAnswer::FailToLoad, 0, 0, paths::DoubleOfferRejection},
        {0, AdAnswer::Complete, 0, 0, nullptr},    // not a reward: plays, pays nothing
        {2, AdAnswer::FailToLoad, 0, 0, nullptr},  // the wheel's row comes with the wheel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "code " << c.code << ", outcome " << AdAnswerWord(c.outcome));
        GameHarness game;
        GoOnline(game);
        SessionManager& s = game.ses();
        s.choco = 3;
        s.wapplesEarned = 50;
        const int32_t chocos = s.choco, wapples = s.totalWapples;
        game.primaryAds().SetScript(Answering(c.outcome));
        game.gm().RewardedCode(c.code);
        game.StepSeconds(1.5);
        EXPECT_EQ(game.primaryAds().adsCreated(), 1);
        EXPECT_EQ(s.choco - chocos, c.chocos);
        EXPECT_EQ(s.totalWapples - wapples, c.wapples);
        for (const char* w : {paths::ChocoRejection, paths::DoubleOfferRejection})
            EXPECT_EQ(game.Shown(w), c.refusal == w) << w;
    }
}

TEST(RewardRoutes, AWatchedReviveVideoRevivesAndAFailedOneLeavesThePromptsTimerFull) {
    for (AdAnswer outcome : {AdAnswer::Complete, AdAnswer::FailToLoad}) {
        SCOPED_TRACE(AdAnswerWord(outcome));
        GameHarness game;
        ASSERT_TRUE(game.StartRunOnClearCourse());
        GameManager& gm = game.gm();
        gm.ctc->isCurrentlyOnline = true;
        gm.PromptRevive();
        game.StepFrames(1);
        ASSERT_TRUE(game.Shown(paths::Revive));
        game.primaryAds().SetScript(Answering(outcome));
        ASSERT_TRUE(game.Click(paths::ReviveVideo));
        game.StepSeconds(1.2);  // the video is a second long
        if (outcome == AdAnswer::Complete) {
            EXPECT_FALSE(game.Shown(paths::Revive));
            EXPECT_EQ(game.Label(paths::CountdownText), "GRAVITY RESUMES IN\n3");
        } else {
            EXPECT_TRUE(game.Shown(paths::ReviveAdFail));
            EXPECT_FLOAT_EQ(gm.reviveSlider->value(), gm.reviveSlider->maxValue);
        }
    }
}

TEST(RewardRoutes, AnAnswerThatComesAfterAReturnToTheTitlePaysTheNewScreen) {
    GameHarness game;
    GoOnline(game);
    AdManager* ads = game.gm().adMan.Get();
    game.primaryAds().SetScript(Answering(AdAnswer::NoAnswer));
    game.gm().RewardedCode(1);

    game.scene().Reload();
    game.Settle();
    ASSERT_EQ(game.gm().adMan.Get(), ads) << "the ad manager outlives the screen";
    SessionManager& s = game.ses();
    s.choco = 3;
    const int32_t chocos = s.choco;
    ads->isVideoFinished[1] = true;  // the network's thread says so, late
    game.StepFrames(1);
    EXPECT_EQ(s.choco, chocos + 1);

    // And the new screen's own requests are paid by its rows.
    game.gm().ctc->isCurrentlyOnline = true;
    game.primaryAds().SetScript(Answering(AdAnswer::Complete));
    game.gm().RewardedCode(1);
    game.StepSeconds(1.5);
    EXPECT_EQ(s.choco, chocos + 2);
}

// The table on its own: a row whose controller has gone does nothing, and only codes 1 to 4
// have rows.
struct Owner : Component {
    int grants = 0, fails = 0, requests = 0;
};

TEST(RewardRoutes, ARowWhoseControllerHasGoneDoesNothing) {
    HeadlessRunner run([](Scene& s) {
        s.CreateObject("Routes")->AddComponent<RewardRoutes>();
        s.CreateObject("Owner")->AddComponent<Owner>();
    });
    RewardRoutes& routes = *run.scene().Find<RewardRoutes>();
    Owner& owner = *run.scene().Find<Owner>();
    for (int32_t code : {0, 1, 4, 5})
        routes.Register<Owner>(code, owner,
                               {.onRequest = [](Owner& o) { ++o.requests; },
                                .grant = [](Owner& o) { ++o.grants; },
                                .fail = [](Owner& o) { ++o.fails; },
                                .failsOffline = code != 4});
    EXPECT_FALSE(routes.Has(0));
    EXPECT_FALSE(routes.Has(5));
    routes.Grant(1);
    routes.Fail(4);
    routes.AnswerOffline(1);  // asks and fails at once
    routes.AnswerOffline(4);  // says nothing offline
    routes.Grant(5);
    EXPECT_EQ(owner.grants, 1);
    EXPECT_EQ(owner.fails, 2);
    EXPECT_EQ(owner.requests, 1);

    Ref<Owner> gone(&owner);
    run.scene().Destroy(owner.gameObject());
    run.StepFrames(1);
    ASSERT_FALSE(gone);
    EXPECT_TRUE(routes.Has(1));
    routes.Grant(1);  // reaches nothing, and does not crash
    routes.AnswerOffline(1);
}

}  // namespace
}  // namespace velmora::test
