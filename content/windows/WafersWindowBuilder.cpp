// The wafer collection: fifteen tiles in five rows of three, each with the wafer in its colour
// (the metallic ones with a glint), and the back button. The window is the SelectionController;
// each tile carries its WaferSelectEach.
#include <string>

#include "content/ScreenParts.h"
#include "content/windows/WaferColors.h"
#include "content/windows/WindowClips.h"
#include "content/windows/WindowKit.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/SelectionController.h"
#include "game/screens/WaferSelectEach.h"

namespace velmora {

namespace {

constexpr Vec2 kTile{270, 220};
constexpr float kColumnStep = 290, kRowStep = 240, kTopRow = 490;

Image* Decoration(UiKit& ui, const char* name, GameObject* parent, Vec2 pos, Vec2 size, Color color,
                  Shape shape) {
    Image* img = ui.Panel(name, parent, pos, size, color);
    img->shape = shape;
    img->raycastTarget = false;
    return img;
}

// The glint of a metallic wafer on its tile: a bright streak over the wafer's upper half and a
// small star of light at its edge.
void Glint(UiKit& ui, GameObject* wafer) {
    Image* streak = Decoration(ui, "Sheen", wafer, {-12, 30}, {110, 26},
                               Color::White().WithAlpha(0.65f), Shape::Capsule);
    streak->cornerRadius = 13;
    Image* star = Decoration(ui, "Glint", wafer, {52, 52}, {46, 46}, Color::White(), Shape::Look);
    star->look = "star";
}

}  // namespace

void BuildWafersWindow(WindowKit& kit) {
    auto* w = kit.Make<SelectionController>("WAFERS", {980, 1640});
    w->waferMaterial = kit.parts.waferMaterial;
    w->waferColors = WaferColors();
    w->sesMan = kit.ses;
    w->audioManager = kit.parts.audioManager;
    auto* anim = w->gameObject()->AddComponent<Animator>();
    SetUpPanelPop(*anim);
    w->selectionAnim = anim;

    UiKit& ui = kit.ui;
    GameObject* p = WindowKit::PanelOf(w);
    GameObject* tiles = ui.Node("Tiles", p, {0, -10}, {900, 1220});
    for (int32_t id = 0; id < SelectionController::kWafers; ++id) {
        const Vec2 at{(static_cast<float>(id % 3) - 1) * kColumnStep,
                      kTopRow - static_cast<float>(id / 3) * kRowStep};
        Button* b = ui.MakeButton("Wafer" + std::to_string(id), tiles, at, kTile, "",
                                  w->unselectedWafer, [w, id] { w->WaferPress(id); });
        Image* tile = b->GetComponent<Image>();
        tile->cornerRadius = 36;
        Image* wafer = Decoration(ui, "Wafer", b->gameObject(), {0, 0}, {170, 170},
                                  w->waferColors[static_cast<size_t>(id)], Shape::Look);
        wafer->look = "wafertinted";
        if (id >= SelectionController::kFirstMetallic) Glint(ui, wafer->gameObject());
        auto* each = b->gameObject()->AddComponent<WaferSelectEach>();
        each->ID = id;
        each->childWafer = wafer;
        each->selCon = w;
        each->sesMan = kit.ses;
        w->waferSelections.push_back(tile);
    }
    ui.MakeButton("Back", p, {0, -700}, {440, 140}, "BACK", palette::ChocoLight,
                  [w] { w->BackButtonOnClick(); });
}

}  // namespace velmora
