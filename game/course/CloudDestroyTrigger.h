#pragma once
// CloudDestroyTrigger: the far edge of the title sky. Anything that drifts into it is removed.
#include "engine/core/Component.h"

namespace velmora {

class CloudDestroyTrigger : public Component {
  public:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace velmora
