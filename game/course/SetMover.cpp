#include "game/course/SetMover.h"

#include "engine/core/Scene.h"

namespace velmora {

void SetMover::ResetLevel() {
    scene().Destroy(gameObject());
}

}  // namespace velmora
