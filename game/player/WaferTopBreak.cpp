#include "game/player/WaferTopBreak.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleBurst.h"

namespace velmora {

void WaferTopBreak::OnDisable() {
    // Hiding the whole wafer (the title, a reload) is no break.
    if (gameObject()->activeSelf() || gameObject()->isDestroying()) return;
    if (crumbs && crumbs->gameObject()->activeInHierarchy()) crumbs->Play();
}

}  // namespace velmora
