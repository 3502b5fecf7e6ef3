// The three ad managers on a screen of their own, with networks that answer from threads of
// their own as in the game: each network's answer reaches the row of its code once, in a frame,
// and a manager that goes while a network is still answering is never reached again. (This file
// is also one of the thread-sanitizer build's tests.)
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/services/AdManager.h"
#include "game/services/FallbackAdManager.h"
#include "game/services/OutsideServices.h"
#include "game/services/RewardRoutes.h"
#include "game/services/VideoAdsManager.h"
#include "platform/ads/LocalAdNetworks.h"

namespace velmora::test {
namespace {

struct ChocoRow : Component {
    int grants = 0, fails = 0, blockerUps = 0;
    bool blocked = false;
    void Start() override {
        auto* routes = scene().Find<RewardRoutes>();
        routes->Register<ChocoRow>(
            1, *this,
            {.grant = [](ChocoRow& r) { ++r.grants; }, .fail = [](ChocoRow& r) { ++r.fails; }});
        routes->SetBlocker<ChocoRow>(*this, [](ChocoRow& r, bool up) {
            r.blocked = up;
            if (up) ++r.blockerUps;
        });
    }
};

ScreenBuilder Screen(const LocalAdNetworks& ads) {
    return [ads](Scene& s) {
        auto* outside = s.CreateObject("OutsideServices")->AddComponent<OutsideServices>();
        outside->primaryAds = ads.primary;
        outside->videoAds = ads.video;
        outside->fallbackAds = ads.fallback;
        s.CreateObject("RewardRoutes")->AddComponent<RewardRoutes>();
        GameObject* services = s.CreateObject("Services");
        services->AddComponent<AdManager>();
        services->AddComponent<VideoAdsManager>();
        services->AddComponent<FallbackAdManager>();
        s.CreateObject("Chocos")->AddComponent<ChocoRow>();
    };
}

AdScript Quick(AdAnswer answer) {
    return {.answer = answer, .delaySeconds = 0.005, .videoSeconds = 0.02};
}

// Steps frames, letting the networks' threads run, until `done` or two seconds of real time.
template <class F>
bool Until(HeadlessRunner& run, F done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        run.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(AdManagersOnThreads, EachAnswerReachesTheRowOfItsCodeOnce) {
    struct Case {
        const char* name;
        AdAnswer primary, video;
        int grants, fails;
    } cases[] = {
        {"watched on the primary network", AdAnswer::Complete, AdAnswer::FailToLoad, 1, 0},
        {"watched on the video network", AdAnswer::FailToShow, AdAnswer::Complete, 1, 0},
        {"no video on either", AdAnswer::FailToLoad, AdAnswer::FailToShow, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalAdNetworks ads = MakeLocalAdNetworks(
            {Quick(c.primary), Quick(c.video), Quick(AdAnswer::Complete)}, AdDelivery::OwnThreads);
        HeadlessRunner run(Screen(ads));
        run.StepFrames(1);
        ChocoRow& row = *run.scene().Find<ChocoRow>();
        run.scene().Find<AdManager>()->ShowRewardedAd(1);
        EXPECT_TRUE(row.blocked);
        ASSERT_TRUE(Until(run, [&] { return row.grants + row.fails > 0; }));
        EXPECT_FALSE(row.blocked);
        run.StepSeconds(0.2);
        EXPECT_EQ(row.grants, c.grants);
        EXPECT_EQ(row.fails, c.fails);
    }
}

TEST(AdManagersOnThreads, AManagerThatGoesWhileTheNetworkAnswersIsNotReached) {
    LocalAdNetworks ads = MakeLocalAdNetworks(
        AdScripts::All({.answer = AdAnswer::Complete, .delaySeconds = 0, .videoSeconds = 0}),
        AdDelivery::OwnThreads);
    for (int i = 0; i < 20; ++i) {
        HeadlessRunner run(Screen(ads));
        run.StepFrames(1);
        run.scene().Find<AdManager>()->ShowRewardedAd(1);
        // The screen goes at once, its managers with it, while the network's thread answers.
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

}  // namespace
}  // namespace velmora::test
