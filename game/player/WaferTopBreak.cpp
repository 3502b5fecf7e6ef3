#include "game/player/WaferTopBreak.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleBurst.h"

namespace velmora {

void WaferTopBreak::OnEnable() {
    // Only a top that a hit broke off grows back; the wafer itself coming in is no regrowth.
    if (!broken_) return;
    broken_ = false;
    if (sparkles && sparkles->gameObject()->activeInHierarchy()) sparkles->Play();
}

void WaferTopBreak::OnDisable() {
    // Hiding the whole wafer (the title, a reload) is no break.
    if (gameObject()->activeSelf() || gameObject()->isDestroying()) return;
    broken_ = true;
    if (crumbs && crumbs->gameObject()->activeInHierarchy()) crumbs->Play();
}

}  // namespace velmora
