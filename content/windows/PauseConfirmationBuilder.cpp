// The pause menu's "are you sure": yes goes on to the restart or the title, no back to the
// pause window.
#include "content/windows/WindowKit.h"
#include "game/flow/GameManager.h"
#include "game/flow/RunWindows.h"

namespace velmora {

void BuildPauseConfirmation(WindowKit& kit) {
    auto* w = kit.Make<PauseConfirmationWindow>("ARE YOU SURE?", {860, 640});
    GameObject* c = WindowKit::PanelOf(w);
    GameManager* gm = kit.gm;
    kit.ui.Label("Message", c, {0, 70}, {760, 200}, "This run will be lost.", 52);
    kit.ui.MakeButton("Yes", c, {-180, -170}, {300, 140}, "YES", palette::Berry,
                      [gm] { gm->PauseConfirmationYes(); });
    kit.ui.MakeButton("No", c, {180, -170}, {300, 140}, "NO", palette::Mint,
                      [gm] { gm->PauseConfirmationNo(); });
}

}  // namespace velmora
