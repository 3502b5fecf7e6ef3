// SessionManager: the level achievements sent at each start and level-up, and the wafers earned
// (the new-wafer window and the all-wafers achievement).
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/flow/FlowNames.h"
#include "game/screens/AudioManager.h"
#include "game/screens/SelectionController.h"
#include "game/services/GPGSIds.h"
#include "game/services/GameServicesManager.h"
#include "game/session/NewWaferWindow.h"
#include "game/session/SessionManager.h"

namespace velmora {

void SessionManager::UnlockAchievements() {
    // Every level achievement up to the current level is sent again at each start; level 1
    // alone is sent by the first start-up.
    if (gameMultiplier < 2 || gameMultiplier > 30) return;
    for (int level = 1; level <= gameMultiplier; ++level)
        GameServicesManager::UnlockAchievement(scene(), GPGSIds::achievement_reached_level(level));
}

void SessionManager::NewWafer(int32_t id) {
    if (id < 0 || id >= static_cast<int32_t>(isWaferObtained.size())) return;
    isWaferObtained[static_cast<size_t>(id)] = true;
    if (!audioManager) audioManager = scene().Find<AudioManager>(true);
    if (!selCon) selCon = scene().Find<SelectionController>(true);
    if (auto* w = dynamic_cast<NewWaferWindow*>(newWaferWindow.Get())) {
        Color color = Color::White();
        if (selCon && static_cast<size_t>(id) < selCon->waferColors.size())
            color = selCon->waferColors[static_cast<size_t>(id)];
        w->Show(color, id >= 11);
    }
    if (audioManager && audioManager->heavenly) audioManager->heavenly->Play();
    // Owning the last ordinary wafer and the last special one means owning them all.
    if (isWaferObtained.size() > 14 && isWaferObtained[10] && isWaferObtained[14])
        GameServicesManager::UnlockAchievement(scene(), GPGSIds::achievement_collect_all_wafers);
}

void SessionManager::NewWaferBack() {
    StartRoutine(WaferBackRoutine());
}

Routine SessionManager::WaferBackRoutine() {
    auto* w = dynamic_cast<NewWaferWindow*>(newWaferWindow.Get());
    if (w && w->newWaferWindowAnim) w->newWaferWindowAnim->SetTrigger(triggers::Back);
    if (!audioManager) audioManager = scene().Find<AudioManager>(true);
    if (audioManager && audioManager->buttonClick) audioManager->buttonClick->Play();
    co_await WaitForSeconds{0.3f};
    if (Window* window = newWaferWindow.Get()) window->Close();
}

}  // namespace velmora
