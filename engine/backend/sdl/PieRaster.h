#pragma once
// PieRaster: a disc of equal slices in their colours, turned, as straight (not premultiplied)
// ARGB pixels with anti-aliased edges, dividers and rim. Knows nothing of SDL, so the picture can
// be checked without a window.
//
// A turning wheel is painted every frame, so the painter keeps, for its size, each pixel's
// distance from the middle and direction: a new turn then only shifts the directions, with no
// trigonometry per pixel, and the pixels outside the disc are never visited.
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

class PieRaster {
  public:
    // `slices` are ARGB, the first centred on the top and the rest clockwise; `out` gets size x
    // size pixels, row 0 at the top.
    void Paint(int size, std::span<const uint32_t> slices, const PieStyle& style,
               std::vector<uint32_t>& out);

  private:
    void Measure(int size);
    struct Row {
        int from = 0, to = 0;  // the columns the disc covers in this row
    };
    int size_ = 0;
    std::vector<Row> rows_;
    std::vector<float> radius_;     // pixels from the middle
    std::vector<float> direction_;  // degrees clockwise from the top, 0..360
    struct Rgbaf {
        float a, r, g, b;
    };
    std::vector<Rgbaf> colours_;
    // Each slice's colour at each whole radius (its shine), packed: the inside of a slice, away
    // from every edge, is a lookup.
    std::vector<uint32_t> plain_;
    // The lines the slices meet on, and a row's runs of columns near them.
    struct Line {
        float cos, sin;
    };
    struct Run {
        int from, to;
    };
    std::vector<Line> lines_;
    std::vector<Run> near_;
};

// The same, once (for checks).
void RasterPie(int size, std::span<const uint32_t> slices, const PieStyle& style,
               std::vector<uint32_t>& out);

}  // namespace velmora
