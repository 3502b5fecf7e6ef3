// The new-wafer window: the earned wafer in its colour over a shower of sparkles (for the special
// wafers), the words, and the button that closes it.
#include "content/ScreenParts.h"
#include "content/windows/Celebration.h"
#include "content/windows/WindowClips.h"
#include "content/windows/WindowKit.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/session/NewWaferWindow.h"
#include "game/session/SessionManager.h"

namespace velmora {

void BuildNewWaferWindow(WindowKit& kit) {
    auto* w = kit.Make<NewWaferWindow>("NEW WAFER", {900, 1100});
    UiKit& ui = kit.ui;
    GameObject* p = WindowKit::PanelOf(w);
    w->sesMan = kit.ses;
    w->newWaferParticle = Celebration(ui, p, {0, 140});
    Image* wafer = ui.Panel("Wafer", p, {0, 140}, {340, 340}, palette::White);
    wafer->shape = Shape::Look;
    wafer->look = "wafertinted";
    wafer->raycastTarget = false;
    w->newWaferObject = wafer;
    w->newWaferText = ui.Label("Text", p, {0, -150}, {820, 180}, NewWaferWindow::kNewWaferText, 64);
    w->newWaferText->bold = true;
    SessionManager* ses = kit.ses;
    ui.MakeButton("Back", p, {0, -400}, {440, 140}, "GREAT!", palette::Mint,
                  [ses] { ses->NewWaferBack(); });
    auto* anim = w->gameObject()->AddComponent<Animator>();
    SetUpPanelPop(*anim);
    w->newWaferWindowAnim = anim;
}

}  // namespace velmora
