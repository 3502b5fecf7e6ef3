#include "game/meta/ChocoTimeController.h"

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/meta/DeviceClock.h"
#include "game/session/Saturating.h"
#include "game/session/SessionManager.h"

namespace velmora {

void ChocoTimeController::SetReferences() {
    gameManager = scene().Find<GameManager>(true);
    sesMan = scene().Find<SessionManager>(true);
}

void ChocoTimeController::Start() {
    StartRoutine(StartUp());
}

Routine ChocoTimeController::StartUp() {
    SetReferences();
    // Like the check against the time server, the catch-up comes a moment after the screen
    // starts, once the player's record has been loaded.
    co_await WaitForSeconds{0.1f};
    CatchUpEnergy();
    isGameInitialized = true;
}

void ChocoTimeController::CatchUpEnergy() {
    if (!sesMan) return;
    auto* clock = scene().Find<DeviceClock>(true);
    DateTime now = clock ? clock->UtcNow() : DateTime::UtcNow();
    // A first start, whose last check is "never", gets the largest count and so a full bar.
    int32_t elapsed = (now - sesMan->appStart).WholeSeconds();
    int32_t refills = elapsed / 300;
    sesMan->choco = SaturatingAdd(SaturatingAdd(sesMan->cachedChocoAmount, refills),
                                  -sesMan->offlineGameplayAmount);
    sesMan->ChocoTextMatch();
    sesMan->offlineGameplayAmount = 0;
    chocoTimerValue = elapsed - 300 * refills + sesMan->cachedChocoSliderValue;
    if (chocoTimerValue >= 301) {
        sesMan->ChocoAdjust(1);
        chocoTimerValue -= 300;
    }
    if (sesMan->choco >= sesMan->maxChoco) {
        chocoTimerValue = 0;
        sesMan->ChocoAdjust(0);
    } else if (sesMan->choco < -100000) {
        sesMan->choco = sesMan->maxChoco;
        sesMan->ChocoTextMatch();
    }
    sesMan->cachedChocoAmount = sesMan->choco;
    sesMan->cachedChocoSliderValue = chocoTimerValue;
    sesMan->appStart = now;
    sesMan->SavePlayer();
}

}  // namespace velmora
