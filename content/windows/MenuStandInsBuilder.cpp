// The menu's window whose content comes with later work: the daily reward's stand-in, a note
// that comes and goes by itself, since it opens without a press. Replace its row of the window
// table with the real builder and drop its function here.
#include "content/ScreenParts.h"
#include "content/windows/WindowKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/Window.h"
#include "game/screens/DailyRewardsController.h"
#include "game/screens/SafeInset.h"

namespace velmora {

void BuildDailyRewardStandIn(WindowKit& kit) {
    // The container the menu shows each time it comes in; only its note is ever seen: a window
    // of the stack with no shade, which lets presses through.
    GameObject* container = kit.ui.Fill(kit.name, kit.layer);
    // A sign on the front of the boy's ledge, under his feet: held to the top edge, it comes down
    // with the scenery by a notch's depth, and there is room for it above Play at every notch.
    Image* note = kit.ui.Panel("Note", container, {0, -880}, {900, 110},
                               palette::Choco.WithAlpha(0.9f), Anchor::Top);
    note->gameObject()->AddComponent<SafeInset>();
    note->raycastTarget = false;
    note->cornerRadius = 50;
    Image* icon = kit.ui.Panel("Icon", note->gameObject(), {-370, 0}, {90, 90}, palette::White);
    icon->shape = Shape::Look;
    icon->look = "cupcake";
    icon->raycastTarget = false;
    kit.ui
        .Label("Text", note->gameObject(), {60, 0}, {760, 100},
               "DAILY REWARDS\na prize for every day is coming soon", 40, palette::Cream)
        ->raycastTarget = false;
    note->gameObject()->SetActive(false);
    container->AddComponent<DailyRewardsController>()->mainWindow =
        note->gameObject()->AddComponent<Window>();
    container->SetActive(false);
}

}  // namespace velmora
