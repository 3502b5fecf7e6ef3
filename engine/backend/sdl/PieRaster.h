#pragma once
// PieRaster: a disc of equal slices in their colours, turned, as straight (not premultiplied)
// ARGB pixels with anti-aliased edges, dividers and rim. Knows nothing of SDL, so the picture can
// be checked without a window.
#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

struct PieStyle {
    float angle = 0;       // degrees counter-clockwise
    uint32_t divider = 0;  // ARGB; alpha 0: none
    float dividerPixels = 0;
    uint32_t rim = 0;  // ARGB; alpha 0: none
    float rimPixels = 0;
    float shine = 0;  // 0..1, how much lighter the middle is
};

// `slices` are ARGB, the first centred on the top and the rest clockwise; `out` gets size x size
// pixels, row 0 at the top.
void RasterPie(int size, std::span<const uint32_t> slices, const PieStyle& style,
               std::vector<uint32_t>& out);

}  // namespace velmora
