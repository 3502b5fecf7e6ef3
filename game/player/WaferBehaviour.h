#pragma once
// WaferBehaviour: the player's wafer on its five lanes. For now it offers what
// the run's flow needs: the slide back to the centre lane after a restart or a
// revive, and switching its collider back on; lane changes and controls come
// with the wafer work.
#include <array>

#include "engine/core/Component.h"

namespace velmora {

class BoxCollider2D;

class WaferBehaviour : public Component {
public:
  std::array<float, 5> lockedPositions{5.38f, 7.68f, 9.98f, 12.28f, 14.58f};
  int currentPos = 2;
  BoxCollider2D *waferCollider = nullptr; // among the wafer's children

  void MoveToCenter();
  void EnableCollider();

  WaferBehaviour();
  void Start() override;
};

} // namespace velmora
