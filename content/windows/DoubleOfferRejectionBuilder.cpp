// The note over the result window when the double-wapples video could not be shown.
#include "content/windows/WindowKit.h"
#include "game/flow/NoteWindow.h"
#include "game/session/SessionManager.h"

namespace velmora {

void BuildDoubleOfferRejection(WindowKit& kit) {
    auto* w = kit.Make<NoteWindow>("NO VIDEO", {860, 640});
    GameObject* r = WindowKit::PanelOf(w);
    SessionManager* ses = kit.ses;
    kit.ui.Label("Message", r, {0, 60}, {760, 220}, "Video unavailable!\nYou might be offline", 52);
    w->confirm = [ses] { ses->DoubleOfferRejectionWindowConfirm(); };
    kit.ui.MakeButton("Confirm", r, {0, -180}, {400, 140}, "OK", palette::Mint, w->confirm);
    ses->doubleOfferRejection = w;
}

}  // namespace velmora
