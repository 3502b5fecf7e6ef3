/*
 * Shifts its object along x by scrollSpeed times the frame time, keeping y and z.
 */
#include "game/course/ScrollingClouds.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

namespace velmora {

void ScrollingClouds::Update() {
    Vec3 p = transform()->position();
    newPos = Vec3(p.x + scrollSpeed * time().deltaTime, p.y, p.z);
    transform()->SetPosition(newPos);
}

}  // namespace velmora
