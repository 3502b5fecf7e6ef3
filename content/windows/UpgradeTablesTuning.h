#pragma once
// Reads the [upgrades] section of the tuning file: the five cost tables and five increase tables.
#include "content/TuningReader.h"
#include "game/meta/upgrades/UpgradeTables.h"

namespace velmora {

// Costs must be positive whole wapples; increases are the shown percentages, not below 0.
void ReadUpgradeTables(TuningReader& r, UpgradeTables& out);

}  // namespace velmora
