/*
 * Applies the chosen wafer to the shared material and marks its tile, both when the window opens
 * and when a tile is pressed. The session's activeWaferID is the one record of the choice: a press
 * changes and saves it, and SetNewSelection then reads it back. Closing runs on a delay, through
 * the handler the constructor registers under the name that Invoke uses.
 */
#include "game/screens/SelectionController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/flow/FlowNames.h"
#include "game/screens/AudioManager.h"
#include "game/services/GPGSIds.h"
#include "game/services/GameServicesManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

SelectionController::SelectionController() {
    Handle("KillSelectionWindow", [this] { KillSelectionWindow(); });
}

// Gives null for an id without a tile, so callers test the result before colouring it.
Image* SelectionController::Tile(int32_t id) const {
    if (id < 0 || id >= static_cast<int32_t>(waferSelections.size())) return nullptr;
    return waferSelections[static_cast<size_t>(id)];
}

void SelectionController::OnOpen() {
    if (!audioManager) audioManager = scene().Find<AudioManager>(true);
    if (!sesMan) sesMan = scene().Find<SessionManager>(true);
    if (!sesMan) return;
    Log::Info("{}", sesMan->activeWaferID);
    const auto& owned = sesMan->isWaferObtained;
    if (owned.size() > 14 && owned[10] && owned[14])
        GameServicesManager::UnlockAchievement(scene(), GPGSIds::achievement_collect_all_wafers);
    StartRoutine(SetNewSelection());
}

Routine SelectionController::SetNewSelection() {
    if (!sesMan) co_return;
    Log::Info("{}", sesMan->activeWaferID);
    ApplyLook(sesMan->activeWaferID);
    // The mark comes after the tiles have put on their own colours for this showing.
    co_await WaitForSeconds{0.01f};
    // The id is read again after the wait, so when two presses come close together both routines
    // mark the later choice.
    if (Image* tile = Tile(sesMan->activeWaferID)) tile->color = selectedWafer;
}

void SelectionController::ApplyLook(int32_t id) {
    if (!waferMaterial || id < 0 || id >= static_cast<int32_t>(waferColors.size())) return;
    waferMaterial->color = waferColors[static_cast<size_t>(id)];
    // Both values are written for plain wafers too, because the material is shared and would
    // otherwise keep the sheen of a metallic one: wafer 12 sets 0.5 and 1, wafer 11 sets both back
    // to 0.
    const bool metallic = id >= kFirstMetallic;
    waferMaterial->SetFloat("_Glossiness", metallic ? 0.5f : 0.0f);
    waferMaterial->SetFloat("_Metallic", metallic ? 1.0f : 0.0f);
}

void SelectionController::WaferPress(int32_t ID) {
    if (!sesMan) sesMan = scene().Find<SessionManager>(true);
    if (!sesMan) return;
    // Must come before the id changes, as the old tile is found through it.
    if (Image* old = Tile(sesMan->activeWaferID)) old->color = unselectedWafer;
    sesMan->activeWaferID = ID;
    sesMan->SavePlayer();
    // Presses in quick succession overlap rather than cut the click short.
    if (audioManager && audioManager->buttonClick)
        audioManager->buttonClick->PlayOneShot(audioManager->buttonClick->clip);
    StartRoutine(SetNewSelection());
}

// Changes only the material; the session's chosen id and the tiles stay as they are.
void SelectionController::SetDefaultWafer() {
    ApplyLook(0);
}

void SelectionController::BackButtonOnClick() {
    if (!audioManager) audioManager = scene().Find<AudioManager>(true);
    if (audioManager && audioManager->buttonClick) audioManager->buttonClick->Play();
    if (selectionAnim) selectionAnim->SetTrigger(triggers::Back);
    if (!sesMan) sesMan = scene().Find<SessionManager>(true);
    if (sesMan) sesMan->SetPowerUps();
    // The window stays active for 0.3 s after the Back trigger is set, since switching it off at
    // once would leave the animator no time to act on it.
    Invoke("KillSelectionWindow", 0.3f);
}

void SelectionController::KillSelectionWindow() {
    gameObject()->SetActive(false);
}

}  // namespace velmora
