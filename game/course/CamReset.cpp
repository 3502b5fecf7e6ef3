#include "game/course/CamReset.h"

#include "engine/core/GameObject.h"

namespace velmora {

CamReset::CamReset() {
    Handle("CheckPosition", [this] { CheckPosition(); });
}

void CamReset::CheckPosition() {
    Vec3 p = transform()->position();
    if (Vec3::Distance(p, defaultPosition) <= 0.00001f) return;
    offset_x = p.x - defaultPosition.x;
    offset_y = p.y - defaultPosition.y;
    StartRoutine(CorrectPosition());
}

Routine CamReset::CorrectPosition() {
    // Only a sideways displacement is corrected; the test is made before each step.
    const float dx = offset_x, dy = offset_y;
    if (dx == 0) co_return;
    while (dx > 0 ? transform()->position().x > defaultPosition.x
                  : transform()->position().x < defaultPosition.x) {
        transform()->SetPosition(transform()->position() - Vec3(dx / 10, dy / 10, 0));
        co_await WaitForSeconds{0.1f};
    }
}

}  // namespace velmora
