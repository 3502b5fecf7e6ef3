#include "game/player/WaferCollider.h"

namespace velmora {

void WaferCollider::RestartGame() { lives = 2; }

} // namespace velmora
