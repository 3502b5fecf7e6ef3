// GameManager: the one door every rewarded video is asked for through. Online, the request goes
// to the ad manager with its reward code; offline, it never reaches a network and the feature
// that asked hears at once that no video came.
#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/services/AdManager.h"
#include "game/services/RewardCode.h"

namespace velmora {

void GameManager::RewardedCode(int32_t code) {
    Log::Info("Ad requested. Code : {}", code);
    const ChocoTimeController* c = ctc.Get();
    if (c && c->isCurrentlyOnline) {
        if (AdManager* ads = adMan.Get()) ads->ShowRewardedAd(code);
        return;
    }
    switch (code) {
        case RewardCode::Revive:
            // The revive timer stops and fills up while the note is open, as for a video that
            // failed on a network; the note's OK starts the one timer again. Without this the
            // timer would run out behind the note and end the run the player is deciding on.
            ReviveWithAdStart();
            ReviveWithAdFail();
            break;
        case RewardCode::WheelSpin:
            // The wheel's own refusal comes with the wheel; its window is a stand-in today.
            Log::Info("No wheel spin offline");
            break;
        case RewardCode::Choco:
            BuyChocoWithAdFail();
            break;
        default:  // the doubled wapples simply stay undoubled
            break;
    }
}

}  // namespace velmora
