#pragma once
// Set39GatesDecider: the gate set, four rows of sticks across the course. When the set is
// placed each row opens one gap, chosen at random and on its own, so two rows may open the same
// lane.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace velmora {

class Set39GatesDecider : public Component {
  public:
    // The sticks of each row, left to right; at least five each. They belong to this set.
    std::vector<GameObject*> sticks0, sticks1, sticks2, sticks3;
    // The stick hidden in each row.
    std::array<int32_t, 4> randomNum{};

    // The gaps are opened as the set is placed, before it is ever drawn.
    void Awake() override;
};

}  // namespace velmora
