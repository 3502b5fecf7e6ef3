/*
 * Deactivates its own object when the "Inactive" call, registered in the constructor, arrives.
 */
#include "game/course/LightSpeedBackground.h"

#include "engine/core/GameObject.h"

namespace velmora {

LightSpeedBackground::LightSpeedBackground() {
    Handle("Inactive", [this] { Inactive(); });
}

void LightSpeedBackground::Inactive() {
    gameObject()->SetActive(false);
}

}  // namespace velmora
