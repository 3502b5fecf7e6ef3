// GameManager: the one door every rewarded video is asked for through, and the rows of the
// reward table it owns. Online, the request goes to the ad manager with its reward code; offline,
// it never reaches a network and the feature that asked hears at once that no video came.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/services/AdManager.h"
#include "game/services/RewardCode.h"
#include "game/services/RewardRoutes.h"

namespace velmora {

void GameManager::RegisterRewardRoutes() {
    rewardRoutes = scene().Find<RewardRoutes>(true);
    RewardRoutes* routes = rewardRoutes.Get();
    if (!routes) return;
    routes->Register<GameManager>(RewardCode::Choco, *this,
                                  {.grant = [](GameManager& gm) { gm.BuyChocoSuccess(); },
                                   .fail = [](GameManager& gm) { gm.BuyChocoWithAdFail(); }});
    // The revive timer stops and fills up while a video is on its way, or while the note that
    // none came is open offline; the note's OK starts the one timer again. Without this the
    // timer would run out behind the note and end the run the player is deciding on.
    routes->Register<GameManager>(RewardCode::Revive, *this,
                                  {.onRequest = [](GameManager& gm) { gm.ReviveWithAdStart(); },
                                   .grant = [](GameManager& gm) { gm.Revive(true); },
                                   .fail = [](GameManager& gm) { gm.ReviveWithAdFail(); }});
}

void GameManager::RewardedCode(int32_t code) {
    Log::Info("Ad requested. Code : {}", code);
    const ChocoTimeController* c = ctc.Get();
    if (c && c->isCurrentlyOnline) {
        if (AdManager* ads = adMan.Get()) ads->ShowRewardedAd(code);
        return;
    }
    if (RewardRoutes* routes = rewardRoutes.Get()) routes->AnswerOffline(code);
}

}  // namespace velmora
