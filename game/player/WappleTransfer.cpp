/*
 * Destroys objects tagged "WappleTransfer" when they enter this object's trigger; anything else
 * passes through untouched.
 */
#include "game/player/WappleTransfer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"

namespace velmora {

void WappleTransfer::OnTriggerEnter2D(Collider2D& other) {
    if (other.gameObject()->CompareTag("WappleTransfer")) scene().Destroy(other.gameObject());
}

}  // namespace velmora
