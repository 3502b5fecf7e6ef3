#include "game/course/CameraShake.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/course/CamReset.h"

namespace velmora {

CameraShake::CameraShake() {
    Handle("ShakeCamera", [this] { ShakeCamera(); });
}

void CameraShake::ShakeCamera() {
    // Home is where the camera corrector keeps the camera, so a shake that starts while an
    // earlier one is under way still ends in place.
    Vec3 home = transform()->position();
    if (auto* reset = GetComponent<CamReset>()) home = reset->defaultPosition;
    if (shaking_) StopRoutine(routine_);
    routine_ = StartRoutine(Shake(home));
}

Routine CameraShake::Shake(Vec3 home) {
    shaking_ = true;
    // Left and right, up and down, each swing smaller than the last.
    static constexpr std::array<Vec2, 7> kSteps{
        {{1, 1}, {-0.9f, -0.6f}, {0.7f, 0.4f}, {-0.5f, -0.3f}, {0.3f, 0.2f}, {-0.15f, 0}, {0, 0}}};
    for (Vec2 s : kSteps) {
        transform()->SetPosition(home + Vec3(s.x * amplitude.x, s.y * amplitude.y, 0));
        co_await WaitForSeconds{stepSeconds};
    }
    transform()->SetPosition(home);
    shaking_ = false;
}

}  // namespace velmora
