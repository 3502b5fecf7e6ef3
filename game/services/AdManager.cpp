/*
 * Carries a reward code from request to payout across two threads. ShowRewardedAd stores the code
 * in adCode and starts a countdown and, while the primary network has not failed, a routine that
 * loads and shows an ad. The ad's handlers reach the manager through target_; those for failure
 * and reward leave atomic flags behind. Update takes the flags on the main loop, first moving a
 * failed request to the video network, then letting PayOut grant an earned reward.
 */
#include "game/services/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/services/FallbackAdManager.h"
#include "game/services/OutsideServices.h"
#include "game/services/PendingFlag.h"
#include "game/services/RewardCode.h"
#include "game/services/RewardRoutes.h"
#include "game/services/VideoAdsManager.h"
#include "platform/ads/PrimaryAdClient.h"

namespace velmora {

namespace {

constexpr const char* kCheckInitialization = "CheckInitialization";
constexpr float kCheckSeconds = 60;
constexpr int32_t kTimeoutSeconds = 5;

bool IsRewardCode(int32_t code) {
    // Also guards the index into isVideoFinished, which has five slots: codes 1 to 4 pass, 0 and 5
    // do not.
    return code >= RewardCode::Choco && code <= RewardCode::DoubleWapples;
}

}  // namespace

AdManager::AdManager() : target_(this) {}

void AdManager::Awake() {
    // A copy that is turned away stops here, before it reads the accounts or binds the network.
    if (!scene().KeepSingle(*this)) return;
    if (auto* outside = scene().Find<OutsideServices>(true)) {
        appID = outside->adAccounts.appID;
        wheelID = outside->adAccounts.wheelID;
        testDevice = outside->adAccounts.testDevice;
    }
    if (PrimaryAdClient* n = Network()) n->Initialize(appID);
}

void AdManager::Start() {
    SetReferences();
    InvokeRepeating(kCheckInitialization, 0, kCheckSeconds, [this] { CheckInitialization(); });
}

void AdManager::OnDestroy() {
    // The network's thread may still answer: from here on its handlers reach nothing.
    target_.Release();
    // Tests network_ instead of calling Network(), which could look the client up and bind it
    // again during teardown.
    if (network_) network_->BindMainLoop(nullptr);
}

PrimaryAdClient* AdManager::Network() {
    // Only a client that was found is kept. While the scene has none, network_ stays null and the
    // next call searches again.
    if (!network_)
        network_ = OutsideServices::BoundAdNetwork(scene(), &OutsideServices::primaryAds);
    return network_.get();
}

void AdManager::SetReferences() {
    routes = scene().Find<RewardRoutes>(true);
    videoAdsManager = scene().Find<VideoAdsManager>(true);
    fallbackAdManager = scene().Find<FallbackAdManager>(true);
}

void AdManager::CheckInitialization() {
    if (PrimaryAdClient* n = Network()) n->Initialize(appID);
}

void AdManager::ShowRewardedAd(int32_t adCode_) {
    adCode = adCode_;
    // The manager outlives the screen's table, so the Ref can be empty after a return to the title
    // and has to be looked up anew.
    if (!routes) SetReferences();
    // The revive timer stops and fills up while the video is on its way.
    if (RewardRoutes* r = routes.Get()) r->Request(adCode_);
    // One countdown a request: a new request counts its own five seconds.
    StopRoutine(timeout_);
    timeout_ = StartRoutine(TimeoutCountdown());
    // The countdown is already running at this point, so it covers requests sent to the fallback
    // network too.
    if (primaryAdFailed) {
        if (FallbackAdManager* f = fallbackAdManager.Get()) f->ShowRewardedAd(adCode_);
        return;
    }
    StopRoutine(load_);
    load_ = StartRoutine(LoadRewardedAd());
}

Routine AdManager::TimeoutCountdown() {
    // Restarts the count for this request; the loop then waits one second five times, counting 0
    // to 5.
    timeoutSeconds = 0;
    while (timeoutSeconds < kTimeoutSeconds) {
        co_await WaitForSeconds{1};
        ++timeoutSeconds;
    }
    // No answer came in time (or none that pays): the player gets the screen back.
    StopRoutine(load_);
    if (RewardRoutes* r = routes.Get()) r->ShowBlocker(false);
}

Routine AdManager::LoadRewardedAd() {
    SetReferences();
    PrimaryAdClient* network = Network();
    // Without a network the blocker is not raised by this routine, and the request simply ends
    // with the countdown.
    if (!network) co_return;
    rewardedAd = network->CreateRewardedAd(wheelID);
    // The handlers belong to the ad itself, so capturing a shared pointer in them could keep the
    // ad alive through its own subscription.
    std::weak_ptr<RewardedAd> ad = rewardedAd;
    // The copy shares its state with target_, so Release in OnDestroy also cuts off handlers that
    // were subscribed earlier.
    OffLoopTarget<AdManager> t = target_;
    rewardedAd->Subscribe({
        .loaded =
            [t, ad] {
                if (auto a = ad.lock()) t.With([&](AdManager& m) { m.HandleRewardedAdLoaded(*a); });
            },
        .failedToLoad =
            [t](const std::string& message) {
                t.With([&](AdManager& m) { m.HandleRewardedAdFailedToLoad(message); });
            },
        .opening = [t] { t.With([](AdManager& m) { m.HandleRewardedAdOpening(); }); },
        .failedToShow =
            [t](const std::string& message) {
                t.With([&](AdManager& m) { m.HandleRewardedAdFailedToShow(message); });
            },
        .userEarnedReward = [t] { t.With([](AdManager& m) { m.HandleUserEarnedReward(); }); },
        .closed = [t] { t.With([](AdManager& m) { m.HandleRewardedAdClosed(); }); },
    });
    // Kept for this step: an inline network may answer inside the load, and a load that fails
    // may be followed by the next request's new ad before this routine resumes.
    std::shared_ptr<RewardedAd> loading = rewardedAd;
    loading->LoadAd(AdRequest{testDevice});
    if (RewardRoutes* r = routes.Get()) r->ShowBlocker(true);
    co_await NextFrame{};
    // Asked again by the loaded event; a show before the video has loaded does nothing.
    loading->Show();
}

void AdManager::HandleRewardedAdLoaded(RewardedAd& loaded) {
    Log::Info("HandleRewardedAdLoaded event received");
    loaded.Show();
}

void AdManager::HandleRewardedAdFailedToLoad(const std::string& message) {
    Log::Info("HandleRewardedAdFailedToLoad event received with message: {}", message);
    PrimaryFailed();
}

void AdManager::HandleRewardedAdOpening() {
    Log::Info("HandleRewardedAdOpening event received");
}

void AdManager::HandleRewardedAdFailedToShow(const std::string& message) {
    Log::Info("HandleRewardedAdFailedToShow event received with message: {}", message);
    PrimaryFailed();
}

void AdManager::HandleRewardedAdClosed() {
    Log::Info("HandleRewardedAdClosed event received");
}

void AdManager::HandleUserEarnedReward() {
    Log::Info("Reward Earned!");
    // Reads the atomic once, so the range check and the index use the same value even if the main
    // loop stores a new code in between.
    const int32_t code = adCode;
    if (IsRewardCode(code)) isVideoFinished[static_cast<size_t>(code)] = true;
}

void AdManager::PrimaryFailed() {
    // Nothing in this class sets this back to false. The flag below moves only the request that
    // failed; later ones take the fallback branch in ShowRewardedAd.
    primaryAdFailed = true;
    movesToVideo_ = true;
}

void AdManager::ClearBlocker() {
    if (RewardRoutes* r = routes.Get()) r->ShowBlocker(false);
    StopRoutine(timeout_);
}

void AdManager::Update() {
    // Two failures raised before the same frame merge into one move, since the flag holds no
    // count.
    if (TakePending(movesToVideo_))
        if (VideoAdsManager* v = videoAdsManager.Get()) v->ShowRewardedAd(adCode);
    PayOut();
}

void AdManager::PayOut() {
    // The return after a grant limits this to one reward a frame. If flags 2 and 4 are both up, 2
    // pays now and 4 stays raised for the next frame.
    for (int32_t code = RewardCode::Choco; code <= RewardCode::DoubleWapples; ++code) {
        if (!TakePending(isVideoFinished[static_cast<size_t>(code)])) continue;
        Log::Info("Code {} Rewarded", code);
        ClearBlocker();
        if (!routes) SetReferences();
        if (RewardRoutes* r = routes.Get()) r->Grant(code);
        return;
    }
}

}  // namespace velmora
