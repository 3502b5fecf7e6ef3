/*
 * Destroys the object of a collider that enters the trigger, unless that object itself carries one
 * of three cloud tags; its parents are not looked at.
 */
#include "game/course/Shredder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"

namespace velmora {

bool Shredder::IsCloud(const GameObject& object) {
    return object.CompareTag("CloudFront") || object.CompareTag("CloudMid") ||
           object.CompareTag("CloudBack");
}

void Shredder::OnTriggerEnter2D(Collider2D& other) {
    GameObject* entering = other.gameObject();
    if (!IsCloud(*entering)) scene().Destroy(entering);
}

}  // namespace velmora
