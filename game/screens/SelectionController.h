#pragma once
// SelectionController: the wafer collection window. One tile per wafer (WaferSelectEach): owned
// wafers in their colour and selectable, missing ones dark and inert, the chosen one marked.
// Choosing a wafer recolours the material the player's wafer is drawn with, so the running wafer
// wears it; wafers 12 to 14 are metallic (a glossy sheen on the wafer).
//
// The chosen look is applied when the window is shown, when a tile is pressed, at the very first
// start (SetDefaultWafer) and, for a returning player, at every start of the app once the record
// is read (ApplyLook, from SessionManager::Start), so the wafer chosen in an earlier session is
// the one on the title.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/flow/Window.h"

namespace velmora {

class Animator;
class AudioManager;
class Image;
class SessionManager;

class SelectionController : public Window {
  public:
    static constexpr int32_t kWafers = 15;
    static constexpr int32_t kFirstMetallic = 12;

    SessionManager* sesMan = nullptr;
    std::vector<Image*> waferSelections;  // the tiles' images, by wafer id
    std::vector<Color> waferColors;       // one colour per wafer, by wafer id
    // Tile colours (8 bits a channel): an owned wafer, a wafer not owned (also its picture),
    // the chosen wafer.
    Color unselectedWafer = Color::Hex(0xFFFFFF);  // 255, 255, 255
    Color unobtainedWafer = Color::Hex(0x323232);  // 50, 50, 50
    Color selectedWafer = Color::Hex(0xFF0000);    // 255, 0, 0
    AudioManager* audioManager = nullptr;
    Animator* selectionAnim = nullptr;
    MaterialPtr waferMaterial;  // shared by the player's wafer sprites

    SelectionController();

    void WaferPress(int32_t ID);
    void BackButtonOnClick();
    Routine SetNewSelection();
    void SetDefaultWafer();
    void KillSelectionWindow();
    // Gives the wafer material the look of wafer `id`: its colour, and the metallic sheen of
    // wafers 12 to 14.
    void ApplyLook(int32_t id);

    void Back() override { BackButtonOnClick(); }

  protected:
    void OnOpen() override;

  private:
    Image* Tile(int32_t id) const;
};

}  // namespace velmora
