// The developer's tools on the title, only with the developer's aids: buttons that top the chocos and
// cupcakes up, try the reminders, cancel them and log a wheel request, and the diagnostics labels
// of the energy bookkeeping. The course's own debug inputs sit just below them.
#include "content/DeveloperContent.h"

#include "content/ScreenParts.h"
#include "content/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/screens/TestScript.h"

namespace velmora {

void BuildDeveloperTools(Scene& scene, ScreenParts& parts) {
    UiKit ui(scene);
    GameManager* gm = parts.gameManager;
    const Color faint = palette::Ink.WithAlpha(0.35f);
    // The buttons on the right, the diagnostics on the left above the course's inputs.
    GameObject* tools =
        ui.Node("DeveloperTools", parts.canvasObject, {-16, -960}, {380, 260}, Anchor::TopRight);
    struct Row {
        const char* name;
        const char* label;
        void (GameManager::*op)();
    };
    const Row rows[] = {
        {"RefillChoco", "+20 each", &GameManager::RefillChocoOnClick},
        {"NotificationTest", "reminder", &GameManager::NotificationTest},
        {"CancelAllNotif", "no reminders", &GameManager::CancelAllNotifTest},
        {"OpenWheel", "wheel", &GameManager::OpenWheel},
    };
    float y = 198;
    for (const Row& r : rows) {
        auto op = r.op;
        ui.MakeButton(
            r.name, tools, {0, y}, {380, 58}, r.label, faint, [gm, op] { (gm->*op)(); }, 40,
            Anchor::BottomLeft);
        y -= 62;
    }
    GameObject* labels =
        ui.Node("Diagnostics", parts.canvasObject, {16, 1040}, {520, 230}, Anchor::BottomLeft);
    auto* test = labels->AddComponent<TestScript>();
    const char* names[] = {"AppStart", "AppEnd", "LastOnline", "ChocoTimer", "ChocoSlider"};
    y = 184;
    for (size_t i = 0; i < test->testIndicators.size(); ++i) {
        Text* t =
            ui.Label(names[i], labels, {0, y}, {520, 44}, "", 40, palette::Cream.WithAlpha(0.6f),
                     Anchor::BottomLeft, TextAlign::LowerLeft);
        t->raycastTarget = false;
        test->testIndicators[i] = t;
        y -= 46;
    }
    labels->SetActive(scene.application().developerAids);
    tools->SetActive(scene.application().developerAids);
}

}  // namespace velmora
