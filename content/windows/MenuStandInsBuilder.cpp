// Windows of the menu whose content comes with later work. Each only says what it will hold and
// closes again with its button or the Back key, so every tile of the menu already leads
// somewhere: the store, for now. The daily
// reward's stand-in is a note that comes and goes by itself, since it opens without a press.
// Replace a row of the window table with the real builder and drop its function here.
#include "content/ScreenParts.h"
#include "content/windows/ComingSoon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/screens/DailyRewardsController.h"
#include "game/screens/StandInWindows.h"

namespace velmora {

void BuildStoreStandIn(WindowKit& kit) {
    MakeComingSoon(kit, "STORE", "The store opens soon:\ncupcakes for chocos\nand wapples.");
}

void BuildDailyRewardStandIn(WindowKit& kit) {
    // The container the menu shows each time it comes in; only its note is ever seen: a window
    // of the stack with no shade, which lets presses through.
    GameObject* container = kit.ui.Fill(kit.name, kit.layer);
    // Between the boy's ledge and Play, clear of the game's name.
    Image* note = kit.ui.Panel("Note", container, {0, -1060}, {900, 150},
                               palette::Choco.WithAlpha(0.9f), Anchor::Top);
    note->raycastTarget = false;
    note->cornerRadius = 50;
    Image* icon = kit.ui.Panel("Icon", note->gameObject(), {-370, 0}, {100, 100}, palette::White);
    icon->shape = Shape::Look;
    icon->look = "cupcake";
    icon->raycastTarget = false;
    kit.ui
        .Label("Text", note->gameObject(), {60, 0}, {760, 130},
               "DAILY REWARDS\na prize for every day is coming soon", 40, palette::Cream)
        ->raycastTarget = false;
    note->gameObject()->SetActive(false);
    container->AddComponent<DailyRewardsController>()->mainWindow =
        note->gameObject()->AddComponent<Window>();
    container->SetActive(false);
}

}  // namespace velmora
