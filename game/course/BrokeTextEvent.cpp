/*
 * Registers a handler by name that deactivates the object this component sits on.
 */
#include "game/course/BrokeTextEvent.h"

#include "engine/core/GameObject.h"

namespace velmora {

BrokeTextEvent::BrokeTextEvent() {
    Handle("SetInactive", [this] { SetInactive(); });
}

void BrokeTextEvent::SetInactive() {
    gameObject()->SetActive(false);
}

}  // namespace velmora
