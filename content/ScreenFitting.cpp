#include "content/ScreenFitting.h"

#include "content/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/screens/ButtonBehaviour.h"
#include "game/screens/SafeArea.h"
#include "game/screens/SafeInset.h"

namespace velmora {

void AddButtonFeedback(Scene& scene) {
    for (Button* b : scene.FindAll<Button>(true))
        if (!b->GetComponent<ButtonBehaviour>()) b->gameObject()->AddComponent<ButtonBehaviour>();
}

void KeepInsideSafeArea(ScreenParts& parts) {
    for (const char* name : {"Title", "Menu", "BottomBar"})
        if (GameObject* panel = parts.canvasObject->FindChild(name))
            panel->AddComponent<SafeArea>();
    // The widgets held to the top edge: the balances, and the run's pause button and power-ups.
    // The score panel stays where it is: moved down by a deep notch it would cover the wafer,
    // which rides at a fixed height of the course.
    for (const char* name : {"TopBar", "PauseButton", "PowerUps"})
        if (GameObject* widget = parts.canvasObject->FindChild(name))
            widget->AddComponent<SafeInset>();
}

}  // namespace velmora
