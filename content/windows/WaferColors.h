#pragma once
// The colours of the fifteen wafers, by wafer id: 0 to 10 the ordinary ones, 11 to 14 the
// special ones (12 to 14 metallic). Each is told apart from the others at a glance, on a light
// tile and on the dark course, and none is so dark that the wafer's pattern is lost.
#include <vector>

#include "engine/core/Math.h"

namespace velmora {

std::vector<Color> WaferColors();

}  // namespace velmora
