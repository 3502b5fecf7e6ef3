// The refusal note over the no-choco window: no cupcake to pay with, or no video.
#include "content/windows/WindowKit.h"
#include "game/flow/GameManager.h"
#include "game/flow/NoteWindow.h"

namespace velmora {

void BuildChocoRejection(WindowKit& kit) {
    auto* w = kit.Make<NoteWindow>("NO CHOCO", {860, 640});
    GameObject* r = WindowKit::PanelOf(w);
    GameManager* gm = kit.gm;
    gm->chocoRejectionText = kit.ui.Label("Message", r, {0, 60}, {760, 220}, "", 52);
    w->confirm = [gm] { gm->CancelRejection(); };
    kit.ui.MakeButton("OK", r, {0, -180}, {400, 140}, "OK", palette::Mint, w->confirm);
    gm->rejectionWindow = w;
}

}  // namespace velmora
