#include "content/GameScreen.h"

#include "engine/render/Camera.h"

namespace velmora {

ScreenBuilder MakeGameScreen(const GameSetup& /*setup*/) {
    return [](Scene& scene) {
        auto* cam = scene.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
    };
}

}  // namespace velmora
