/*
 * Fills the cost and increase tables of `out` from the tuning reader. A local list pairs each key
 * with the table it fills, so one loop reads them all the same way, and the values are checked
 * only once their read has succeeded.
 */
#include "content/windows/UpgradeTablesTuning.h"

#include <algorithm>

namespace velmora {

void ReadUpgradeTables(TuningReader& r, UpgradeTables& out) {
    struct Row {
        const char* costs;
        UpgradeTables::Costs* costTable;
        const char* increase;
        UpgradeTables::Increases* increaseTable;
    } rows[] = {
        {"shieldCosts", &out.shieldCosts, "shieldIncrease", &out.shieldIncrease},
        {"magnetCosts", &out.magnetCosts, "magnetIncrease", &out.magnetIncrease},
        {"doubleCosts", &out.doubleCosts, "doubleIncrease", &out.doubleIncrease},
        {"superspeedCosts", &out.superspeedCosts, "superspeedIncrease", &out.superspeedIncrease},
        {"rareWapplesCosts", &out.rareWapplesCosts, "rareWapplesIncrease",
         &out.rareWapplesIncrease},
    };
    for (const Row& row : rows) {
        // The price check waits for a true result from Wholes and names the table's own key, so a
        // 0 among the shield's costs is reported under "shieldCosts". An empty table passes it, as
        // all_of holds for no elements.
        if (r.Wholes("upgrades", row.costs, *row.costTable, 0, 1000000)) {
            const auto& c = *row.costTable;
            r.Require(std::all_of(c.begin(), c.end(), [](int32_t v) { return v > 0; }), "upgrades",
                      row.costs, "must be prices above 0");
        }
        if (r.Wholes("upgrades", row.increase, *row.increaseTable, 0, 1000)) {
            const auto& c = *row.increaseTable;
            r.Require(std::all_of(c.begin(), c.end(), [](int32_t v) { return v >= 0; }), "upgrades",
                      row.increase, "must be percentages not below 0");
        }
    }
}

}  // namespace velmora
