#pragma once
// BoyDestroy: the boy of the title screen. His clips call these handlers by name: he eats the
// wafer when it is tapped and throws it down the course on Play, and the camera follows the
// throw. For now the opening is plain: the light swell and the particle burst come with the
// opening work.
#include "engine/core/Component.h"

namespace velmora {

class Animator;
class AudioManager;
class GameManager;
class GameObject;

class BoyDestroy : public Component {
  public:
    GameObject* initialWafer = nullptr;     // the wafer he holds, hidden at the hand-over
    GameObject* continuousWafer = nullptr;  // the player's wafer, shown at the hand-over
    GameObject* mainCamera = nullptr;
    Animator* camAnim = nullptr;

    void PlayCrunchSound();
    void PlayHeavenSound();
    void PlayThrowSound();
    void StartEndless();
    void FollowCamStart();
    void ButtonSwitchCall();

    BoyDestroy();
    void Start() override;

  private:
    AudioManager* audioManager = nullptr;
    GameManager* gameManager = nullptr;
};

}  // namespace velmora
