// The no-choco window that Play and Restart open when no choco is left: buy one with a cupcake
// or a video, or go back. Its own dimming layer, DarkBackground, gives way to the shade of the
// refusal note while that is open.
#include "content/windows/WindowKit.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/flow/RunWindows.h"
#include "game/services/RewardCode.h"

namespace velmora {

void BuildNoChocoWindow(WindowKit& kit) {
    auto* w = kit.MakeBare<NoChocoWindow>("DarkBackground");
    GameObject* root = w->gameObject();
    GameManager* gm = kit.gm;
    UiKit& ui = kit.ui;
    gm->darkBackground = root->FindChild("DarkBackground");

    const Vec2 size{860, 1040};
    Image* panel = ui.Panel("Panel", root, {0, 0}, size, palette::Cream);
    panel->outline = palette::Choco;
    panel->outlineWidth = 10;
    panel->cornerRadius = 48;
    GameObject* p = panel->gameObject();
    Image* band =
        ui.Panel("TitleBand", p, {0, -30}, {size.x - 80, 130}, palette::ChocoLight, Anchor::Top);
    band->cornerRadius = 40;
    band->raycastTarget = false;
    ui.Label("Title", band->gameObject(), {0, 0}, {size.x - 100, 130}, "OUT OF CHOCOS", 72,
             palette::Cream);

    Image* choco = ui.Panel("ChocoIcon", p, {0, 250}, {130, 130}, palette::ChocoLight);
    choco->raycastTarget = false;
    ui.Label("Message", p, {0, 100}, {760, 140}, "A choco comes back\nevery five minutes.", 48);
    // Wide enough that the longest label keeps clear of its button's rounded ends.
    ui.MakeButton(
        "Cupcake", p, {0, -70}, {740, 150}, "1 CUPCAKE = 1 CHOCO", palette::Cupcake,
        [gm] { gm->BuyChocoWithCupcake(); }, 46);
    ui.MakeButton(
        "Video", p, {0, -240}, {740, 150}, "WATCH VIDEO", palette::Mint,
        [gm] { gm->RewardedCode(RewardCode::Choco); }, 46);
    ui.MakeButton("Back", p, {0, -410}, {440, 140}, "BACK", palette::Berry,
                  [gm] { gm->ChocoBuyBack(); });
}

}  // namespace velmora
