#pragma once
// PieChart: a disc cut into equal slices, each in its own colour (a prize wheel, a chart). The
// first slice is centred on the disc's top and the others follow clockwise. Unlike the other
// pictures of the interface, which keep upright while their parents turn, the disc turns with
// its object's rotation as a whole. The graphic's colour tints every slice.
#include <vector>

#include "engine/ui/Graphic.h"

namespace velmora {

class PieChart : public Graphic {
  public:
    std::vector<Color> slices;
    // Lines between the slices and a band round the edge, in canvas units (0: none).
    Color divider = Color::Clear();
    float dividerWidth = 0;
    Color rim = Color::Clear();
    float rimWidth = 0;
    // How much lighter the middle is than the edge, 0..1: a little depth for a flat disc.
    float shine = 0;
};

}  // namespace velmora
