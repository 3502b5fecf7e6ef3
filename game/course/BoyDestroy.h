#pragma once
// BoyDestroy: the boy of the title screen and the opening he plays. His clips call these handlers
// by name: he eats the wafer when it is tapped, and on Play he throws it down the course while
// the camera follows, a ray of light swells, a burst of crumbs flies off him, and the thrown
// wafer hands over to the player's wafer. He also fades the scene's light in at the title.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class Animator;
class AudioManager;
class GameManager;
class GameObject;
class Light;
struct Template;

class BoyDestroy : public Component {
  public:
    const Template* boyParticles = nullptr;  // the burst released when the light stops
    GameObject* initialWafer = nullptr;      // the wafer he throws, hidden at the hand-over
    GameObject* continuousWafer = nullptr;   // the player's wafer, shown at the hand-over
    GameObject* mainCamera = nullptr;        // the object tagged "MainCamera"
    Vec3 offset;                             // from the boy to where the burst is placed
    Vec3 curPosition;                        // the boy's position when the light stopped
    Vec3 mainCamPos{10, -45, -10};           // where the camera's throw clip ends
    Light* main = nullptr;                   // the scene light the opening swells
    float increaseRate = 0.05f;              // intensity added per swell step
    float decreaseRate = 0.05f;              // intensity taken per fade-down step
    Animator* camAnim = nullptr;
    AudioManager* audioManager = nullptr;
    GameManager* gameManager = nullptr;

    BoyDestroy();
    void Start() override;
    void Update() override;

    void PlayCrunchSound();
    void PlayHeavenSound();
    void PlayThrowSound();
    void LightRay();
    void StopLight();
    void StartEndless();
    void FollowCamStart();
    void ButtonSwitchCall();

  private:
    void IncreaseIntensity();
    void DecreaseIntensity();
    void CallReverseOffset();
};

}  // namespace velmora
