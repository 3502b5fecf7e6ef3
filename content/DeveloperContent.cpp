// The developer's tools on the title, in development builds only: buttons that top the chocos and
// cupcakes up, try the reminders, cancel them and log a wheel request, and the diagnostics labels
// of the energy bookkeeping. The course's own debug inputs sit just below them.
#include "content/DeveloperContent.h"

#include "content/ScreenParts.h"
#include "content/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/screens/TestScript.h"

namespace velmora {

namespace {

#ifdef NDEBUG
constexpr bool kDeveloperBuild = false;
#else
constexpr bool kDeveloperBuild = true;
#endif

}  // namespace

void BuildDeveloperTools(Scene& scene, ScreenParts& parts) {
    UiKit ui(scene);
    GameManager* gm = parts.gameManager;
    const Color faint = palette::Ink.WithAlpha(0.35f);
    GameObject* tools =
        ui.Node("DeveloperTools", parts.canvasObject, {16, 1040}, {520, 480}, Anchor::BottomLeft);
    struct Row {
        const char* name;
        const char* label;
        void (GameManager::*op)();
    };
    const Row rows[] = {
        {"RefillChoco", "+20 chocos, cupcakes", &GameManager::RefillChocoOnClick},
        {"NotificationTest", "test reminder", &GameManager::NotificationTest},
        {"CancelAllNotif", "cancel reminders", &GameManager::CancelAllNotifTest},
        {"OpenWheel", "wheel request", &GameManager::OpenWheel},
    };
    float y = 420;
    for (const Row& r : rows) {
        auto op = r.op;
        ui.MakeButton(
            r.name, tools, {0, y}, {360, 58}, r.label, faint, [gm, op] { (gm->*op)(); }, 40,
            Anchor::BottomLeft);
        y -= 62;
    }
    auto* test = tools->AddComponent<TestScript>();
    const char* names[] = {"AppStart", "AppEnd", "LastOnline", "ChocoTimer", "ChocoSlider"};
    for (size_t i = 0; i < test->testIndicators.size(); ++i) {
        Text* t = ui.Label(names[i], tools, {0, y}, {520, 44}, "", 40,
                           palette::Cream.WithAlpha(0.6f), Anchor::BottomLeft,
                           TextAlign::LowerLeft);
        t->raycastTarget = false;
        test->testIndicators[i] = t;
        y -= 46;
    }
    tools->SetActive(kDeveloperBuild);
}

}  // namespace velmora
