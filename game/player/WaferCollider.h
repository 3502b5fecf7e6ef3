#pragma once
// WaferCollider: the wafer's touch with the course's obstacles. During light-speed nothing
// happens; the shield takes a hit when it is up; a first hit costs the top layer (one of the two
// lives), which grows back after 45 s of unpaused play under a glow of the main light; a hit
// with one life left is defeat. It also switches the shield on and off and counts crashes for
// the quests.
#include <cstdint>

#include "engine/core/Component.h"

namespace velmora {

class Animator;
class AudioManager;
class BoxCollider2D;
class GameManager;
class GameObject;
class Light;
class SessionManager;
class WaferBehaviour;

class WaferCollider : public Component {
  public:
    float waferLife = 2;  // 2: the whole wafer; 1: the top layer is lost
    Light* mainLight = nullptr;
    GameObject* waferTop = nullptr;
    WaferBehaviour* waferBehaviour = nullptr;
    bool isLightIncreasing = false;
    bool isRecoveryDone = false;  // the glow is over; the light comes back up to 1
    Animator* cameraAnim = nullptr;
    Animator* waferAnim = nullptr;
    float recoveryTime = 45;  // seconds of unpaused play before a lost life grows back
    float intendedIntensity = 1.6f;
    float intervalUp = 0.05f;
    float intervalDown = 0.05f;
    float startingIntensity = 1;
    float timeElapsed = 0;
    BoxCollider2D* waferCollider = nullptr;
    Animator* shieldAnim = nullptr;  // "ShieldOn", "ShieldOff"
    GameManager* gameManager = nullptr;
    SessionManager* sesMan = nullptr;
    AudioManager* audioManager = nullptr;

    WaferCollider();
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void ShieldOn(bool state);
    void UndoShield();
    void LightAdjustment();
    // The whole wafer again, for a new run or at the end of a revive.
    void RestartGame();

    static bool IsObstacle(const GameObject& object);

  private:
    bool Paused() const;
    void CountCrash(const GameObject& obstacle);
    void Defeat();
};

}  // namespace velmora
