#include "game/player/WaferBehaviour.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "game/flow/GameManager.h"
#include "game/meta/quests/QuestStatLevels.h"
#include "game/screens/AudioManager.h"
#include "game/session/GameModes.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {
constexpr int32_t kCentre = 2;
constexpr int32_t kLastLane = 4;
}  // namespace

WaferBehaviour::WaferBehaviour() {
    // The names the flow's delayed calls, the lane ticks and the wafer's clips call.
    Handle("MoveToCenter", [this] { MoveToCenter(); });
    Handle("EnableCollider", [this] { EnableCollider(); });
    Handle("RightOneLane", [this] { RightOneLane(); });
    Handle("LeftOneLane", [this] { LeftOneLane(); });
    Handle("FromRight", [this] { FromRight(); });
    Handle("FromLeft", [this] { FromLeft(); });
    Handle("PlaySound", [this] { PlaySound(); });
    Handle("TurnOffCollider", [this] { TurnOffCollider(); });
    Handle("CheckRotation", [this] { CheckRotation(); });
}

void WaferBehaviour::Start() {
    audioManager = scene().Find<AudioManager>(true);
    sesMan = scene().Find<SessionManager>(true);
    gameManager = scene().Find<GameManager>(true);
    ResetTransparency();
    // A tenth of the width, truncated, as the phone's touch screen counts it.
    dragDistance = static_cast<float>(screen().width * 10 / 100);
    if (!waferCollider) waferCollider = gameObject()->GetComponentInChildren<BoxCollider2D>(true);
}

bool WaferBehaviour::Paused() const {
    return gameManager && gameManager->IsGamePaused();
}

void WaferBehaviour::Update() {
    // The controls come alive once the opening leaves the wafer exactly on the centre lane.
    if (!gameStart || Paused()) {
        if (transform()->position().x == lockedPositions[kCentre]) gameStart = true;
        return;
    }
    const Input& in = input();
    if (in.GetKeyDown(Key::Right)) {
        if (currentPos <= kLastLane - 1 && !movingState) MoveRight();
        return;
    }
    if (in.GetKeyDown(Key::Left)) {
        if (currentPos >= 1 && !movingState) MoveLeft();
        return;
    }
    // Two fingers on the glass steer nothing.
    if (in.touchCount() == 1) ReadTouch();
}

void WaferBehaviour::ReadTouch() {
    const Touch& touch = input().GetTouch(0);
    // A press on a widget (the pause button) is for the widget, not a steer.
    if (scene().ui().IsFingerOnUi(touch.fingerId)) return;
    const Vec3 at{touch.position.x, touch.position.y, 0};
    const bool tapMode = sesMan && IsTapControl(sesMan->controlMode);
    if (tapMode) {
        // Only the first frame of a touch counts; a long press is one tap.
        if (touch.phase != TouchPhase::Began || movingState) return;
        const float half = static_cast<float>(screen().width / 2);
        if (at.x < half && currentPos >= 1)
            MoveLeft();
        else if (at.x > half && currentPos <= kLastLane - 1)
            MoveRight();
        return;
    }
    switch (touch.phase) {
        case TouchPhase::Began:
            fp = lp = at;
            break;
        case TouchPhase::Moved:
            lp = at;
            break;
        case TouchPhase::Ended:
            lp = at;
            // Only the horizontal travel of the swipe counts.
            if (std::fabs(lp.x - fp.x) > dragDistance && !movingState) {
                if (lp.x > fp.x) {
                    if (currentPos <= kLastLane - 1) MoveRight();
                } else if (currentPos >= 1) {
                    MoveLeft();
                }
            }
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled:
            break;
    }
}

void WaferBehaviour::MoveRight() {
    movingState = true;
    if (audioManager && audioManager->buttonClick)
        audioManager->buttonClick->PlayOneShot(audioManager->buttonClick->clip);
    InvokeRepeating("RightOneLane", 0, intervalDuration);
}

void WaferBehaviour::MoveLeft() {
    movingState = true;
    if (audioManager && audioManager->buttonClick)
        audioManager->buttonClick->PlayOneShot(audioManager->buttonClick->clip);
    InvokeRepeating("LeftOneLane", 0, intervalDuration);
}

void WaferBehaviour::SetX(float x) {
    Vec3 p = transform()->position();
    p.x = x;
    transform()->SetPosition(p);
}

// Each tick tests before it steps, so the wafer reaches its lane on the tick after the one that
// meets or passes it, and then sits exactly on the lane.
void WaferBehaviour::RightOneLane() {
    if (currentPos >= kLastLane) {  // a slide to the centre took over the lane in between
        CancelInvoke("RightOneLane");
        movingState = false;
        return;
    }
    const float target = lockedPositions[static_cast<size_t>(currentPos + 1)];
    if (transform()->position().x >= target) {
        currentPos += 1;
        Log::Info("{}", currentPos);
        SetX(lockedPositions[static_cast<size_t>(currentPos)]);
        movingState = false;
        CancelInvoke("RightOneLane");
        return;
    }
    SetX(transform()->position().x + interval);
}

void WaferBehaviour::LeftOneLane() {
    if (currentPos <= 0) {
        CancelInvoke("LeftOneLane");
        movingState = false;
        return;
    }
    const float target = lockedPositions[static_cast<size_t>(currentPos - 1)];
    if (transform()->position().x <= target) {
        currentPos -= 1;
        Log::Info("{}", currentPos);
        SetX(lockedPositions[static_cast<size_t>(currentPos)]);
        movingState = false;
        CancelInvoke("LeftOneLane");
        return;
    }
    SetX(transform()->position().x - interval);
}

void WaferBehaviour::MoveToCenter() {
    // A slide to the centre overrides a lane change under way.
    CancelInvoke("RightOneLane");
    CancelInvoke("LeftOneLane");
    movingState = true;
    const float x = transform()->position().x;
    const float centre = lockedPositions[kCentre];
    if (x > centre) {
        InvokeRepeating("FromRight", 0, intervalDuration);
    } else if (x < centre) {
        InvokeRepeating("FromLeft", 0, intervalDuration);
    } else {
        movingState = false;
        currentPos = kCentre;
        Log::Info("{}", currentPos);
    }
}

void WaferBehaviour::FromRight() {
    const float centre = lockedPositions[kCentre];
    if (transform()->position().x <= centre) {
        SetX(centre);
        movingState = false;
        currentPos = kCentre;
        CancelInvoke("FromRight");
        Log::Info("{}", currentPos);
        return;
    }
    SetX(transform()->position().x - hitInterval);
}

void WaferBehaviour::FromLeft() {
    const float centre = lockedPositions[kCentre];
    if (transform()->position().x >= centre) {
        SetX(centre);
        movingState = false;
        currentPos = kCentre;
        CancelInvoke("FromLeft");
        Log::Info("{}", currentPos);
        return;
    }
    SetX(transform()->position().x + hitInterval);
}

void WaferBehaviour::EnableCollider() {
    if (!waferCollider) waferCollider = gameObject()->GetComponentInChildren<BoxCollider2D>(true);
    if (waferCollider) waferCollider->SetEnabled(true);
}

void WaferBehaviour::TurnOffCollider() {
    if (waferCollider) waferCollider->SetEnabled(false);
}

void WaferBehaviour::PlaySound() {
    if (audioManager && audioManager->throwShort) audioManager->throwShort->Play();
    TurnOffCollider();
}

void WaferBehaviour::CheckRotation() {
    if (Paused()) return;
    const float q = transform()->rotation().x;
    transform()->SetEulerAngles({q - 0.001f, 90, 90});
}

void WaferBehaviour::AddAlpha(float amount) {
    for (auto& m : waferMats)
        if (m) m->color.a += amount;
}

void WaferBehaviour::TemporaryInvisible() {
    TurnOffCollider();
    AddAlpha(-transparency);
    Log::Info("Transparency Completed");
    StartRoutine(UndoStealthMode());
}

Routine WaferBehaviour::UndoStealthMode() {
    co_await WaitForSeconds{2};
    if (waferCollider) waferCollider->SetEnabled(true);
    for (;;) {
        bool opaque = false;
        for (size_t i = 0; i < waferMats.size() && i < 3; ++i)
            if (waferMats[i] && waferMats[i]->color.a > 1) opaque = true;
        if (opaque) {
            ResetTransparency();
            co_return;
        }
        // The fade holds while paused, except under the restart countdown.
        if (!Paused() || (gameManager && gameManager->isGameRestarting))
            AddAlpha(opaqueReturnSpeed);
        co_await WaitForSeconds{0.1f};
    }
}

void WaferBehaviour::ResetTransparency() {
    for (auto& m : waferMats)
        if (m) m->color.a = 1;
    // The crash quest of level 24 times from the moment the wafer is whole to the eye again;
    // level 26 keeps the moment as well.
    if (sesMan && QuestStatLevels::waferOpaqueTime.Has(sesMan->gameMultiplier))
        sesMan->referenceTime = static_cast<float>(time().time);
}

}  // namespace velmora
