// MagicWheelController: the swipe that spins the wheel and the spin itself. A swipe to the right
// across the swipe area sets the speed; the prize is drawn at once, and the spin's whole turn is
// the drawn stop angle plus a number of full turns that grows with the speed. The spin then runs
// in three phases of its progress: steady up to 0.3, braking down to the slow speed up to 0.9
// (the braking is set so that it reaches the slow speed just there), and the last tenth braking
// towards a crawl, so the wheel creeps onto its stop angle as a real wheel does.
#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/flow/WindowStack.h"
#include "game/meta/quests/QuestStatLevels.h"
#include "game/meta/wheel/FingerTrail.h"
#include "game/meta/wheel/MagicWheelController.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {
// The slowest the last phase lets the wheel creep.
constexpr float kCrawlSpeed = 0.3f;
// Progress of the spin a tick at speed 1.
constexpr float kProgressPerSpeed = 1.0f / 2500.0f;
}  // namespace

bool MagicWheelController::InSwipeArea(Vec3 p) const {
    return minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY;
}

void MagicWheelController::ReadSwipe() {
    if (input().touchCount() != 1 || isWheelSpinning || !isSpinAvailable) return;
    // A pop-up over the wheel (the prize, a refusal) takes the finger: no spin from under it.
    if (!stack_) stack_ = scene().Find<WindowStack>(true);
    if (WindowStack* s = stack_.Get(); s && s->Top() != this) return;
    const Touch& touch = input().GetTouch(0);
    const Vec3 at{touch.position.x, touch.position.y, 0};
    if (FingerTrail* t = trailRenderer.Get()) t->MoveTo(touch.position);
    const float now = static_cast<float>(scene().clock().time);
    // Only a touch that began while the wheel was waiting for a swipe is one: the press of the
    // button that bought the spin lifts after the spin has come, and must not spin the wheel
    // from the last swipe's points.
    if (touch.phase != TouchPhase::Began && !swipeBegun_) return;
    switch (touch.phase) {
        case TouchPhase::Began:
            swipeBegun_ = true;
            fp = at;
            Log::Info("({:.1f}, {:.1f}, {:.1f})", fp.x, fp.y, fp.z);
            if (InSwipeArea(fp)) {
                touchTime = now;
                lp = at;
            } else {
                Log::Error("Out of bounds");
            }
            break;
        case TouchPhase::Moved:
            newlp = at;
            Log::Info("({:.1f}, {:.1f}, {:.1f})", newlp.x, newlp.y, newlp.z);
            if (!InSwipeArea(fp)) break;
            if (InSwipeArea(newlp)) {
                lp = newlp;
            } else {
                Log::Error("Moving Out of bounds");
                touchEndTime = now;
                CheckSwipeSpeed();
            }
            break;
        case TouchPhase::Ended:
            swipeBegun_ = false;
            if (InSwipeArea(lp) && InSwipeArea(fp)) {
                lp = at;
                touchEndTime = now;
                CheckSwipeSpeed();
            } else {
                Log::Error("Out of bounds on Ending");
                Log::Info("{} Out of {} {}", lp.x, minX, maxX);
            }
            break;
        default:
            break;
    }
}

void MagicWheelController::CheckSwipeSpeed() {
    if (!(lp.x > fp.x)) return;  // only a swipe to the right turns the wheel
    isWheelSpinning = true;
    swipeBegun_ = false;
    // A swipe within one frame has taken no time: it counts as the fastest.
    const float seconds = touchEndTime - touchTime;
    speed =
        seconds > 0 ? (lp.x - fp.x) / seconds : maxspeed / std::max(speedToAngleMultiplier, 1e-6f);
    Log::Info("First Speed {}", speed);
    speed *= speedToAngleMultiplier;
    Log::Info("Multiplied Speed {}", speed);
    if (speed < minspeed)
        speed = minspeed;
    else if (speed > maxspeed)
        speed = maxspeed;
    Log::Info("Final Speed {}", speed);
    speedReduction = (maxSlowingDownSpeed * maxSlowingDownSpeed - speed * speed) / -3000.0f;
    const int32_t thirds = static_cast<int32_t>(std::floor(speed / 3.0f));
    Log::Info("{}", thirds * thirds);
    DecideTarget();
    const int32_t turns = (thirds * thirds + 2) / 3;  // rounded up
    destinationDegree += 360.0f * static_cast<float>(turns);
    currentPos = 0;
    isSlowingDown = true;
    Play(&AudioManager::wheelSpin);
    InvokeRepeating(kSpinStep, 0, kStepSeconds, [this] { SpinStep(); });
    if (sesMan && QuestStatLevels::spinCount.Has(sesMan->gameMultiplier)) sesMan->spinCount += 1;
}

void MagicWheelController::SpinStep() {
    if (speed <= 0 || currentPos >= 1) {
        ShowConfirmation();
        return;
    }
    if (currentPos >= 0.9f) {
        if (isSlowingDown) {
            speed = maxSlowingDownSpeed;
            isSlowingDown = false;
        }
        if (speed - finalSpeedReduction > kCrawlSpeed) speed -= finalSpeedReduction;
    } else if (currentPos >= 0.3f && speed > maxSlowingDownSpeed) {
        speed -= speedReduction;
    }
    currentPos += speed * kProgressPerSpeed;
    SetRotation(destinationDegree * std::clamp(currentPos, 0.0f, 1.0f));
}

void MagicWheelController::SetRotation(float degrees) {
    if (GameObject* w = magicWheel.Get()) w->transform()->SetLocalEulerAngles({0, 0, degrees});
    rotation_ = degrees;
}

float MagicWheelController::WheelRotation() const {
    return rotation_;
}

}  // namespace velmora
