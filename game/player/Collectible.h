#pragma once
// Collectible: one component with two roles, chosen by its object's tag. On a spawn point of a
// course set it waits until the wafer comes near and then decides, once, what appears there: a
// wapple or a triple wapple, rarely a cupcake, or one of the four power-ups. On a pickup it
// credits wapples or a cupcake or starts a power-up when the wafer touches it, and it is pulled
// towards the wafer while the magnet (or light-speed) is on.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class Animator;
class AudioManager;
class BoxCollider2D;
class GameObject;
class SessionManager;
struct Template;

class Collectible : public Component {
  public:
    Animator* collectibleAnim = nullptr;  // "Collected"
    SessionManager* sesMan = nullptr;
    AudioManager* audioManager = nullptr;
    // What a spawn point can bring into the course.
    const Template* wapplex3 = nullptr;
    const Template* wapple = nullptr;
    const Template* cupcake = nullptr;
    const Template* shield = nullptr;
    const Template* magnet = nullptr;
    const Template* doubler = nullptr;
    const Template* superspeed = nullptr;
    // The course set that wapples and cupcakes are placed under; the set this spawn point
    // belongs to when left unset.
    GameObject* set = nullptr;
    bool isSpawnPoint = false;
    bool isDecidingWapple = false, isDecidingCupcake = false, isDecidingPowerup = false;
    float requiredDistancePowerup =
        12;  // world units from the wafer at which a spawn point decides
    float distanceForPowerup = 0;
    Ref<GameObject> wafer;  // the object tagged "Wafer"
    Ref<BoxCollider2D> waferBoxCollider;
    bool pulled = false;      // the magnet has caught this pickup
    float magnetPos = 0.05f;  // share of the way to the wafer per frame; grows by 4 a second
    float distanceToWafer = 0;

    Collectible();
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void DecideWapple();
    void DecideCupcake();
    void DecidePowerup();
    void CheckDistanceToWafer();
    void WappleSound();
    void DestroyCollectible();

  private:
    void DecideWhenNear();
    void MagnetPull();
    void Collect();
    void CollectPowerup();
    GameObject* Create(const Template* pickup, GameObject* parent);
    float DistanceToWafer() const;

    bool checking_ = false;  // a CheckDistanceToWafer call repeats for this pickup
};

}  // namespace velmora
