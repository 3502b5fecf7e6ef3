// The penalty window for a moved device clock: the message (the window's first label, which the
// game writes) over a red wapple being cut, and the one button that accepts it.
#include "content/windows/WindowKit.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/flow/MenuPromptWindows.h"

namespace velmora {

void BuildPenaltyWindow(WindowKit& kit) {
    auto* w = kit.MakeBare<PenaltyWindow>();
    UiKit& ui = kit.ui;
    Image* panel = ui.Panel("Panel", w->gameObject(), {0, 0}, {900, 1280}, palette::Cream);
    panel->outline = palette::Berry;
    panel->outlineWidth = 10;
    panel->cornerRadius = 48;
    GameObject* p = panel->gameObject();
    // First among the window's labels: the game writes the penalty's message into it.
    ui.Label("Message", p, {0, -20}, {820, 620}, "", 46);
    Image* band = ui.Panel("TitleBand", p, {0, -30}, {820, 130}, palette::Berry, Anchor::Top);
    band->cornerRadius = 40;
    band->raycastTarget = false;
    ui.Label("Title", band->gameObject(), {0, 0}, {800, 130}, "FAIR PLAY", 72, palette::Cream);
    Image* wapple = ui.Panel("Wapple", p, {0, 390}, {150, 150}, palette::White);
    wapple->shape = Shape::Look;
    wapple->look = "wapple";
    wapple->raycastTarget = false;
    GameManager* gm = kit.gm;
    ui.MakeButton("OK", p, {0, -510}, {440, 140}, "OK", palette::Berry,
                  [gm] { gm->PenaltyConfirm(); });
}

}  // namespace velmora
