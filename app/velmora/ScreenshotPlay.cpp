#include "app/velmora/ScreenshotPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace velmora {

namespace {

// Presses the button at the path if it is on screen; true when it was.
bool Press(Scene& scene, const char* path) {
    GameObject* go = scene.FindByPath(path);
    if (!go || !go->activeInHierarchy()) return false;
    auto* button = go->GetComponent<Button>();
    if (!button || !button->interactable) return false;
    button->Click();
    return true;
}

}  // namespace

void ScreenshotPlay::AfterFrame(Scene& scene) {
    if (!playPressed_) {
        if (scene.clock().realtimeSinceStartup >= kPlayAt)
            playPressed_ = Press(scene, "Canvas/Menu/Buttons/PlayButton");
        return;
    }
    if (!tutorialSkipped_)
        tutorialSkipped_ = Press(scene, "Canvas/Windows/TutorialWindow/Panel/Skip");
}

}  // namespace velmora
