// The main menu of the title: Play in the middle (the hourly reward joins it below), and the
// bottom bar with a tile for each window of the menus: upgrades, wafers, quests, store, scores,
// settings and about. Both groups slide away when a run begins and come back with the boy.
#include "content/MenuContent.h"
#include "content/Clips.h"
#include "content/GameScreen.h"
#include "content/ScreenParts.h"
#include "content/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameManager.h"

namespace velmora {

namespace {

constexpr Vec2 kTileSize{240, 150};

// A tile of the bottom bar: a drawing of what the window holds over its name.
Button* Tile(UiKit& ui, GameObject* bar, const char* name, Vec2 pos, const char* label,
             const char* look, Color color, std::function<void()> onClick) {
    Button* b = ui.MakeButton(name, bar, pos, kTileSize, "", color, std::move(onClick));
    GameObject* go = b->gameObject();
    Image* icon = ui.Panel("Icon", go, {0, 24}, {72, 72}, palette::White);
    icon->shape = Shape::Look;
    icon->look = look;
    icon->raycastTarget = false;
    // Regular weight: in bold the longest name, UPGRADES, runs into the tile's rounded edges, and
    // a smaller size would not stay legible on a small phone.
    ui.Label("Label", go, {0, -44}, {kTileSize.x - 12, 54}, label, 40, palette::White);
    return b;
}

}  // namespace

void BuildMenu(UiKit& ui, ScreenParts& parts) {
    GameManager* gm = parts.gameManager;
    GameObject* canvas = parts.canvasObject;
    gm->storeAddress = parts.setup.storeAddress;

    GameObject* menu = ui.Fill("Menu", canvas);
    GameObject* buttons = ui.Node("Buttons", menu, kMenuButtonsHome, {700, 400}, Anchor::Bottom);
    ui.MakeButton(
        "PlayButton", buttons, {0, 0}, {560, 180}, "PLAY", palette::Mint,
        [gm] { gm->OnPlayButtonClick(); }, 96);
    auto* menuAnim = menu->AddComponent<Animator>();
    clips::SetUpSlidingBar(*menuAnim, "Buttons", kMenuButtonsHome, {0, -1500});
    gm->buttonAnim = menuAnim;

    GameObject* bottom = ui.Fill("BottomBar", canvas);
    GameObject* bar = ui.Node("Bar", bottom, kBottomBarHome, {1040, 320}, Anchor::Bottom);
    const float row1 = 78, row2 = -86;
    Tile(ui, bar, "UpgradesButton", {-390, row1}, "UPGRADES", "lightspeed", palette::Berry,
         [gm] { gm->UpgradesButtonClick(); });
    Tile(ui, bar, "WafersButton", {-130, row1}, "WAFERS", "waferwhole", palette::ChocoLight,
         [gm] { gm->WaferButtonClick(); });
    Tile(ui, bar, "QuestsButton", {130, row1}, "QUESTS", "heart", palette::Mint,
         [gm] { gm->QuestButtonClick(); });
    Tile(ui, bar, "StoreButton", {390, row1}, "STORE", "cupcake", palette::Cupcake,
         [gm] { gm->StoreButtonClick(); });
    Tile(ui, bar, "SocialButton", {-260, row2}, "SCORES", "shield", palette::Wapple,
         [gm] { gm->SocialButtonClick(); });
    Tile(ui, bar, "SettingsButton", {0, row2}, "SETTINGS", "magnet", palette::ChocoLight,
         [gm] { gm->SettingsButtonClick(); });
    Tile(ui, bar, "AboutButton", {260, row2}, "ABOUT", "choco", palette::Choco,
         [gm] { gm->AboutsButtonClick(); });
    auto* bottomAnim = bottom->AddComponent<Animator>();
    clips::SetUpSlidingBar(*bottomAnim, "Bar", kBottomBarHome, {0, -500});
    gm->buttomButtonAnim = bottomAnim;
}

}  // namespace velmora
