#pragma once
// The player record as JSON, for support and for players who edit their own file: one flat
// object, member names as keys in file order; date-times as {"ticks": N, "kind": K} (K: 0
// unspecified, 1 UTC, 2 local); durations as {"ticks": N}; floats as numbers or "NaN",
// "Infinity", "-Infinity"; an absent string or array as null.
#include <optional>
#include <string>
#include <string_view>

#include "game/persistence/Save.h"

namespace velmora {

// Floats are printed with the fewest digits that read back to the same value. A version string
// that is not valid UTF-8 is shown with replacement characters.
std::string SaveToJson(const Save& save);

struct SaveJsonResult {
    std::optional<Save> save;  // set when the text is a complete, valid record
    std::string error;         // otherwise what is wrong
};

// Strict: every member must be present exactly once, nothing else may be, and every value must
// have its member's type and range.
SaveJsonResult SaveFromJson(std::string_view text);

}  // namespace velmora
