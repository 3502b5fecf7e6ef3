#pragma once
// WaferBehaviour: the player's wafer on its five lanes. It turns taps, swipes and the arrow keys
// into lane changes, slides the wafer back to the centre lane after a hit, a restart or a
// revive, and makes the wafer see-through and untouchable for a moment after a hit.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace velmora {

class AudioManager;
class BoxCollider2D;
class GameManager;
class SessionManager;

class WaferBehaviour : public Component {
  public:
    // Where the current touch began and where it was last seen, in pixels (z = 0).
    Vec3 fp, lp;
    // Least horizontal travel in pixels that makes a swipe: a tenth of the screen width.
    float dragDistance = 0;
    float interval = 0.23f;           // x step of a lane change per tick
    float intervalDuration = 0.01f;   // seconds between ticks of a lane change or a slide
    float hitInterval = 0.1f;         // x step per tick of the slide to the centre
    float transparency = 0.6f;        // alpha taken off each wafer material after a hit
    float opaqueReturnSpeed = 0.05f;  // alpha given back per 0.1 s while fading back in
    std::array<float, 5> lockedPositions{5.38f, 7.68f, 9.98f, 12.28f, 14.58f};
    std::vector<MaterialPtr> waferMats;      // at least three
    BoxCollider2D* waferCollider = nullptr;  // among the wafer's children

    AudioManager* audioManager = nullptr;
    GameManager* gameManager = nullptr;
    SessionManager* sesMan = nullptr;

    bool gameStart = false;    // the controls are live
    bool movingState = false;  // a lane change or a slide is under way; input is dropped
    int32_t currentPos = 2;    // the lane the wafer is on, 0..4

    WaferBehaviour();
    void Start() override;
    void Update() override;

    // After a hit, a restart or a revive.
    void MoveToCenter();
    void EnableCollider();
    // The see-through phase after a hit: 2 s untouchable, then the fade back.
    void TemporaryInvisible();
    void ResetTransparency();

    void MoveLeft();
    void MoveRight();
    void LeftOneLane();
    void RightOneLane();
    void FromLeft();
    void FromRight();

    // Called by the wafer's clips.
    void PlaySound();
    void TurnOffCollider();
    void CheckRotation();

  private:
    bool Paused() const;
    void ReadTouch();
    void SetX(float x);
    void AddAlpha(float amount);
    Routine UndoStealthMode();
};

}  // namespace velmora
