// The upgrades window: a row per power-up (icon, name, level bar, what the next level brings, and
// the button with its price), the back button, and the confirmation and rejection pop-ups.
#include <memory>
#include <string>

#include "content/ScreenParts.h"
#include "content/UiKit.h"
#include "content/windows/WindowClips.h"
#include "content/windows/WindowKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/meta/upgrades/UpgradePopUp.h"
#include "game/meta/upgrades/UpgradeTables.h"
#include "game/meta/upgrades/UpgradesController.h"

namespace velmora {

namespace {

constexpr Vec2 kPanelSize{980, 1640};

struct RowLook {
    const char* name;  // object name and shown name
    const char* title;
    const char* look;
    Color color;
};

// By type − 1; the colours of the pickups on the course.
const RowLook kRows[] = {
    {"Shield", "SHIELD", "shield", Color::Hex(0x7FE0FF)},
    {"Magnet", "MAGNET", "magnet", Color::Hex(0xE0483E)},
    {"Doubler", "DOUBLER", "doubler", Color::Hex(0x4CC9A6)},
    {"LightSpeed", "LIGHT-SPEED", "lightspeed", Color::Hex(0x5AB4FF)},
    {"RareWapples", "RARE WAPPLES", "wapplex3", Color::Hex(0xB36BFF)},
};

// The widgets of a row that the controller keeps hold of. UpgradeRow makes the two labels with
// empty text, and BuildUpgradesWindow stores all three in the controller's fields.
struct RowParts {
    Text* description;
    Text* price;
    Slider* bar;
};

// Lays out one power-up's row on the panel. `type` must be 1 to 5, because it indexes kRows
// unchecked. The button's callback takes `uc` and `type` by value, since it is called long after
// this function has returned.
RowParts UpgradeRow(UiKit& ui, GameObject* panel, int32_t type, UpgradesController* uc) {
    const RowLook& look = kRows[type - 1];
    // The rows run downwards around the panel's centre: type 1 sits at 500, type 3 at 0 and type 5
    // at -500. A step of 250 leaves a gap of 20 between cards 230 high.
    const float y = 500.0f - 250.0f * static_cast<float>(type - 1);
    GameObject* row = ui.Node(look.name, panel, {0, y}, {900, 230});
    Image* card = ui.Panel("Card", row, {0, 0}, {900, 230}, palette::White.WithAlpha(0.55f));
    card->raycastTarget = false;

    Image* icon = ui.Panel("Icon", row, {-370, 35}, {130, 130}, look.color);
    icon->shape = Shape::Look;
    icon->look = look.look;
    icon->raycastTarget = false;

    ui.Label("Name", row, {-80, 75}, {420, 64}, look.title, 46, palette::Choco, Anchor::Center,
             TextAlign::MiddleLeft)
        ->bold = true;
    GameObject* barObject = ui.Node("Bar", row, {-90, 15}, {400, 36});
    auto* bar = barObject->AddComponent<Slider>();
    // The slider only shows the level, so it takes no input and has no handle.
    bar->interactable = false;
    bar->showHandle = false;
    bar->fillColor = look.color;
    bar->backgroundColor = palette::ChocoLight.WithAlpha(0.35f);
    // What the next level brings, across the whole row.
    Text* description = ui.Label("Description", row, {0, -75}, {860, 64}, "", 40, palette::Ink);

    // Wide enough for "Fully Upgraded" once the power-up is at its top level.
    Button* buy = ui.MakeButton("Buy", row, {280, 35}, {320, 140}, "", palette::Wapple,
                                [uc, type] { uc->ShowConfirmation(type); });
    // The wapple picture and the price are children of the button, stacked above and below its
    // centre in place of its own empty caption. The picture is no raycast target, so a press on it
    // goes to the button.
    Image* wapple = ui.Panel("Wapple", buy->gameObject(), {0, 34}, {52, 52}, palette::White);
    wapple->shape = Shape::Look;
    wapple->look = "wapple";
    wapple->raycastTarget = false;
    Text* price = ui.Label("Price", buy->gameObject(), {0, -28}, {316, 60}, "", 40, palette::White);
    return {description, price, bar};
}

// A pop-up over the window, on the stack as a window of its own.
UpgradePopUp* PopUp(WindowKit& kit, const char* name, const char* title, UpgradesController* uc,
                    Text*& message) {
    // The title and an empty message label come ready from the kit. `message` is a reference to
    // one of the controller's own text fields, so the assignment below wires that label straight
    // into the controller.
    auto [w, text] = kit.MakePopUp<UpgradePopUp>(name, title);
    w->upgrades = uc;
    message = text;
    return w;
}

}  // namespace

void BuildUpgradesWindow(WindowKit& kit) {
    UiKit& ui = kit.ui;
    auto* uc = kit.Make<UpgradesController>("UPGRADES", kPanelSize);
    GameObject* p = WindowKit::PanelOf(uc);
    GameObject* w = uc->gameObject();
    uc->SetTables(kit.parts.tuning.upgrades);

    // Pointers to the controller's fields, in the order of kRows. This list and the two after it
    // are indexed by type - 1, so all of them must keep that order, or one power-up's price or
    // level would appear in another's row.
    Text* UpgradesController::*descriptions[] = {
        &UpgradesController::shieldDescription, &UpgradesController::magnetDescription,
        &UpgradesController::doubleDescription, &UpgradesController::superspeedDescription,
        &UpgradesController::rareWapplesDescription};
    Text* UpgradesController::*prices[] = {
        &UpgradesController::shieldPrice, &UpgradesController::magnetPrice,
        &UpgradesController::doublePrice, &UpgradesController::superspeedPrice,
        &UpgradesController::rareWapplesPrice};
    Slider* UpgradesController::*bars[] = {
        &UpgradesController::shieldSlider, &UpgradesController::magnetSlider,
        &UpgradesController::doubleSlider, &UpgradesController::superspeedSlider,
        &UpgradesController::rareWapplesSlider};
    // Types count from 1 while the lists count from 0: type 2, the magnet, uses kRows[1],
    // magnetDescription, magnetPrice and magnetSlider. A new power-up needs an entry in kRows, in
    // each list and in this bound.
    for (int32_t type = 1; type <= 5; ++type) {
        RowParts row = UpgradeRow(ui, p, type, uc);
        uc->*descriptions[type - 1] = row.description;
        uc->*prices[type - 1] = row.price;
        uc->*bars[type - 1] = row.bar;
    }
    ui.MakeButton("Back", p, {0, -700}, {440, 140}, "BACK", palette::Berry,
                  [uc] { uc->BackButtonOnClick(); });
    p->AddComponent<CanvasGroup>();  // so the "Back" clip fades the whole panel
    // The Animator belongs on the window's object, not on the panel, because the clips look up
    // "Panel" as a child of the object they animate.
    SetUpPanelPop(*w->AddComponent<Animator>());

    // The last argument is filled by the call: afterwards uc->confirmationText is the pop-up's
    // message label.
    UpgradePopUp* confirm = PopUp(kit, "UpgradeConfirmation", "UPGRADE", uc, uc->confirmationText);
    GameObject* c = WindowKit::PanelOf(confirm);
    ui.MakeButton("Confirm", c, {-180, -230}, {300, 140}, "YES", palette::Mint,
                  [uc] { uc->UpgradeConfirmed(); });
    // "NO" here and "OK" on the rejection both call CancelUpgrade, so that one method has to serve
    // whichever of the two pop-ups is open.
    ui.MakeButton("Cancel", c, {180, -230}, {300, 140}, "NO", palette::Berry,
                  [uc] { uc->CancelUpgrade(); });
    uc->confirmationWindow = confirm->gameObject();

    UpgradePopUp* reject = PopUp(kit, "UpgradeRejection", "SORRY", uc, uc->rejectionText);
    ui.MakeButton("OK", WindowKit::PanelOf(reject), {0, -230}, {400, 140}, "OK", palette::Mint,
                  [uc] { uc->CancelUpgrade(); });
    // The controller is given the pop-up's whole object, not its panel, so the shade belongs to
    // what it holds.
    uc->upgradeRejectWindow = reject->gameObject();
}

}  // namespace velmora
