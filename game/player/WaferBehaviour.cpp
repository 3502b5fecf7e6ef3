#include "game/player/WaferBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace velmora {

WaferBehaviour::WaferBehaviour() {
  Handle("MoveToCenter", [this] { MoveToCenter(); });
}

void WaferBehaviour::Start() {
  if (!waferCollider)
    waferCollider = gameObject()->GetComponentInChildren<BoxCollider2D>(true);
}

void WaferBehaviour::MoveToCenter() {
  Vec3 p = transform()->position();
  p.x = lockedPositions[2];
  transform()->SetPosition(p);
  currentPos = 2;
}

void WaferBehaviour::EnableCollider() {
  if (!waferCollider)
    Start();
  if (waferCollider)
    waferCollider->SetEnabled(true);
}

} // namespace velmora
