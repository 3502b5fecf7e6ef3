#include "game/course/CloudSpawnTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"

namespace velmora {

void CloudSpawnTrigger::OnTriggerExit2D(Collider2D& other) {
    const GameObject& leaving = *other.gameObject();
    // A cloud removed inside the zone (the run start clears them all) has not drifted out.
    if (leaving.isDestroying()) return;
    int layer = leaving.CompareTag("CloudMid")     ? 0
                : leaving.CompareTag("CloudFront") ? 1
                : leaving.CompareTag("CloudBack")  ? 2
                                                   : -1;
    if (layer < 0) return;
    if (const Template* t = Clouds[static_cast<size_t>(layer)]) scene().Instantiate(*t, cloudStart);
}

}  // namespace velmora
