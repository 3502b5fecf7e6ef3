#pragma once
// WaferTopBreak: sits on the wafer's top layer. When a hit breaks the top off (the layer itself
// is hidden, not the whole wafer), a shower of crumbs flies from where it was, so the player sees
// the moment a life is lost; when the lost top grows back, sparkles burst from it, so the
// player sees the life come back.
#include "engine/core/Component.h"

namespace velmora {

class ParticleBurst;

class WaferTopBreak : public Component {
  public:
    ParticleBurst* crumbs = nullptr;    // on a sibling, so it stays shown when the top goes
    ParticleBurst* sparkles = nullptr;  // on a sibling as well
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool broken_ = false;  // the top went with a hit, not with the whole wafer
};

}  // namespace velmora
