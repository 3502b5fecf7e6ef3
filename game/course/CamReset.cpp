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
    // A correction still under way is not stopped; both then move the camera.
    StartRoutine(CorrectPosition());
}

Routine CamReset::CorrectPosition() {
    // The side is chosen once; each step takes the latest displacement, so a newer check
    // steers the older correction too. A purely vertical displacement is left alone.
    const bool fromRight = offset_x > 0;
    if (offset_x == 0) co_return;
    auto off = [&] {
        const float x = transform()->position().x;
        return fromRight ? x > defaultPosition.x : x < defaultPosition.x;
    };
    while (off()) {
        transform()->SetPosition(transform()->position() - Vec3(offset_x / 10, offset_y / 10, 0));
        co_await WaitForSeconds{0.1f};
    }
}

}  // namespace velmora
