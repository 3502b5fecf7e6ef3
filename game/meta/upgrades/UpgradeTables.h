#pragma once
// The price and the shown gain of every upgrade step of the five power-ups, as the tuning file
// gives them. Costs: entry n is the price of the step from level n to n + 1 (n = 0..4).
// Increases: entry n − 1 is the percentage by which the step from level n to n + 1 raises the
// power-up's effect (n = 1..4).
#include <array>
#include <cstdint>

namespace velmora {

struct UpgradeTables {
    using Costs = std::array<int32_t, 5>;
    using Increases = std::array<int32_t, 4>;
    Costs shieldCosts{}, magnetCosts{}, doubleCosts{}, superspeedCosts{}, rareWapplesCosts{};
    Increases shieldIncrease{}, magnetIncrease{}, doubleIncrease{}, superspeedIncrease{},
        rareWapplesIncrease{};
};

}  // namespace velmora
