#pragma once
// WappleTransfer: the receiver on the wapple icon of the top bar. The little wapples that fly
// up while the run's wapples count into the balance disappear when they reach it.
#include "engine/core/Component.h"

namespace velmora {

class WappleTransfer : public Component {
  public:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace velmora
