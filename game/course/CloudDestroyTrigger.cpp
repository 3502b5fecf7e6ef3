/*
 * Destroys the owner of each collider that enters, with no tag or layer check.
 */
#include "game/course/CloudDestroyTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"

namespace velmora {

void CloudDestroyTrigger::OnTriggerEnter2D(Collider2D& other) {
    scene().Destroy(other.gameObject());
}

}  // namespace velmora
