#pragma once
// WaferCollider: the wafer's contacts with the course. For now it only keeps
// the lives and rearms the wafer for a new run or a revive; crashes and the
// shield come with the collision work.
#include <cstdint>

#include "engine/core/Component.h"

namespace velmora {

class WaferCollider : public Component {
public:
  int32_t lives = 2;

  // Rearms the wafer: full lives, collisions on.
  void RestartGame();
};

} // namespace velmora
