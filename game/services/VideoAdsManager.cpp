/*
 * Plays rewarded videos and turns the ad client's callbacks into rewards or refusals on the main
 * loop. A request stores its reward code and shows the placement; the callbacks then raise atomic
 * flags indexed by that code, and Update consumes the flags and calls the reward table. Awake has
 * to copy the account settings before Start hands them to the client. The listener reaches the
 * manager through a shared target, which OnDestroy releases.
 */
#include "game/services/VideoAdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/services/AdManager.h"
#include "game/services/OutsideServices.h"
#include "game/services/PendingFlag.h"
#include "game/services/RewardCode.h"
#include "game/services/RewardRoutes.h"
#include "platform/ads/VideoAdClient.h"

namespace velmora {

namespace {

constexpr const char* kCheckInitialization = "CheckInitialization";
constexpr float kCheckSeconds = 60;

}  // namespace

VideoAdsManager::VideoAdsManager() : target_(this) {}

void VideoAdsManager::Awake() {
    // When this returns false the account settings are not read, and the fields keep their
    // defaults.
    if (!scene().KeepSingle(*this)) return;
    if (auto* outside = scene().Find<OutsideServices>(true)) {
        gameID = outside->adAccounts.gameID;
        testMode = outside->adAccounts.testMode;
        myPlacementId = outside->adAccounts.placementId;
    }
}

void VideoAdsManager::Start() {
    adMan = scene().Find<AdManager>(true);
    SetReferences();
    if (VideoAdClient* n = Network()) {
        // The lambdas capture a copy of the target and not `this`, so a callback arriving after
        // OnDestroy goes through the released target instead of a dangling pointer.
        OffLoopTarget<VideoAdsManager> t = target_;
        n->AddListener({
            .ready =
                [t](const std::string& p) {
                    t.With([&](VideoAdsManager& m) { m.OnVideoReady(p); });
                },
            .error =
                [t](const std::string& e) {
                    t.With([&](VideoAdsManager& m) { m.OnVideoError(e); });
                },
            .start =
                [t](const std::string& p) {
                    t.With([&](VideoAdsManager& m) { m.OnVideoStart(p); });
                },
            .finish =
                [t](const std::string& p, ShowResult r) {
                    t.With([&](VideoAdsManager& m) { m.OnVideoFinish(p, r); });
                },
        });
        // Initialisation comes after AddListener, so callbacks it causes already have a listener.
        n->Initialize(gameID, testMode);
    }
    InvokeRepeating(kCheckInitialization, 0, kCheckSeconds, [this] { CheckInitialization(); });
}

void VideoAdsManager::OnDestroy() {
    target_.Release();
    // Tests the cached pointer directly, because Network() could look the client up again during
    // teardown.
    if (network_) network_->BindMainLoop(nullptr);
}

// Looks the client up on first use and keeps a shared owner, so the raw pointer returned stays
// valid while network_ holds it. A null result is not remembered: the next call looks again.
VideoAdClient* VideoAdsManager::Network() {
    if (!network_) network_ = OutsideServices::BoundAdNetwork(scene(), &OutsideServices::videoAds);
    return network_.get();
}

void VideoAdsManager::SetReferences() {
    if (!adMan) adMan = scene().Find<AdManager>(true);
    routes = scene().Find<RewardRoutes>(true);
}

void VideoAdsManager::CheckInitialization() {
    VideoAdClient* n = Network();
    if (n && !n->IsInitialized()) n->Initialize(gameID, testMode);
}

void VideoAdsManager::ShowRewardedAd(int32_t id) {
    Log::Info("Video ad requested. Code : {}", id);
    VideoAdClient* n = Network();
    if (!n) return;
    if (!n->IsInitialized()) n->Initialize(gameID, testMode);
    Log::Info("Video network initialised: {}", n->IsInitialized());
    // Stored before Show, because the callbacks carry no reward code and read it from here.
    rewardId = id;
    n->Show(myPlacementId);
}

void VideoAdsManager::Flag(std::array<std::atomic<bool>, 5>& flags) {
    // Read once, so the range check and the index use the same value even if another request
    // changes rewardId meanwhile. Codes outside the range raise no flag.
    const int32_t code = rewardId;
    if (code >= RewardCode::Choco && code <= RewardCode::DoubleWapples)
        flags[static_cast<size_t>(code)] = true;
}

void VideoAdsManager::OnVideoFinish(const std::string& /*placementId*/, ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            Log::Warn("The ad did not finish due to an error");
            Flag(isVideoFailed);
            break;
        case ShowResult::Skipped:
            Log::Warn("Not rewarded");
            break;
        case ShowResult::Finished:
            Log::Info("Rewarded");
            Flag(isVideoFinished);
            // Kept apart from the reward flags, so the save is requested even when Flag drops the
            // code.
            savePending_ = true;
            break;
    }
}

void VideoAdsManager::OnVideoError(const std::string& /*message*/) {
    Flag(isVideoFailed);
}

void VideoAdsManager::OnVideoStart(const std::string& /*placementId*/) {
    Log::Info("Rewarded Ad Started");
    Log::Info("{}", rewardId.load());
}

void VideoAdsManager::OnVideoReady(const std::string& /*placementId*/) {}

void VideoAdsManager::ClearBlocker() {
    if (AdManager* a = adMan.Get())
        a->ClearBlocker();
    else if (RewardRoutes* r = routes.Get())
        r->ShowBlocker(false);
}

void VideoAdsManager::CallRevive() {
    if (RewardRoutes* r = routes.Get()) r->Grant(RewardCode::Revive);
}

// Scans upwards and takes one code per call. If two codes are set in the same array, the lower is
// answered in this frame and the higher in the next.
int32_t VideoAdsManager::TakeFirst(std::array<std::atomic<bool>, 5>& flags) {
    for (int32_t code = RewardCode::Choco; code <= RewardCode::DoubleWapples; ++code)
        if (TakePending(flags[static_cast<size_t>(code)])) return code;
    return 0;
}

void VideoAdsManager::Update() {
    if (TakePending(savePending_))
        if (RewardRoutes* r = routes.Get()) r->SavePlayer();
    // A success and a failure of different codes are both answered in the same frame.
    if (const int32_t code = TakeFirst(isVideoFinished)) {
        Log::Info("Code {} Rewarded", code);
        ClearBlocker();
        if (code == RewardCode::Revive)
            CallRevive();
        else if (RewardRoutes* r = routes.Get())
            r->Grant(code);
    }
    if (const int32_t code = TakeFirst(isVideoFailed)) {
        Log::Info("Code {} Failed", code);
        ClearBlocker();
        if (RewardRoutes* r = routes.Get()) r->Fail(code);
    }
}

}  // namespace velmora
