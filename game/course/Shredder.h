#pragma once
// Shredder: the removal zone above the visible course. Whatever of a rising set reaches it is
// destroyed; the title clouds pass it untouched. A set that has lost its contents this way
// removes itself (SetMover).
#include "engine/core/Component.h"

namespace velmora {

class Shredder : public Component {
  public:
    void OnTriggerEnter2D(Collider2D& other) override;

    // True for the tags of the three cloud layers of the title.
    static bool IsCloud(const GameObject& object);
};

}  // namespace velmora
