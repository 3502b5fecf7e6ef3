// The note over the revive prompt when its video failed; OK gives the prompt its full time.
#include "content/windows/WindowKit.h"
#include "game/flow/GameManager.h"
#include "game/flow/NoteWindow.h"

namespace velmora {

void BuildReviveAdFail(WindowKit& kit) {
    auto* w = kit.Make<NoteWindow>("NO VIDEO", {860, 640});
    GameObject* f = WindowKit::PanelOf(w);
    GameManager* gm = kit.gm;
    gm->reviveFailText = kit.ui.Label("Message", f, {0, 60}, {760, 220}, "", 52);
    w->confirm = [gm] { gm->AdFailButtonClick(); };
    kit.ui.MakeButton("OK", f, {0, -180}, {400, 140}, "OK", palette::Mint, w->confirm);
    gm->reviveAdFailWindow = w;
}

}  // namespace velmora
