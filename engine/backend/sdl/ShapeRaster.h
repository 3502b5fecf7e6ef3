#pragma once
// ShapeRaster: the basic shapes as anti-aliased coverage masks, computed on the CPU once per size
// and kept as textures by the shape cache. Knows nothing of SDL, so the shapes can be checked
// without a window.
#include <cstdint>
#include <vector>

#include "engine/render/Shape.h"

namespace velmora {

// Coverage 0..255 for each pixel of a width x height mask, row 0 at the top. `cornerRadius` (in
// pixels) rounds RoundedRect; a Ring's band is a fifth of its smaller side. Patterns and looks
// are not masks: they come out as a full rectangle.
void RasterShape(Shape shape, int width, int height, float cornerRadius, std::vector<uint8_t>& out);

// The same shape turned counter-clockwise by `angle` degrees, in a mask just large enough to
// hold it (its size comes back in outWidth and outHeight), centred where the shape's centre is.
void RasterShape(Shape shape, int width, int height, float cornerRadius, float angle, int& outWidth,
                 int& outHeight, std::vector<uint8_t>& out);

// The size of the mask a turned shape needs.
void TurnedSize(int width, int height, float angle, int& outWidth, int& outHeight);

// Thickness of a ring's band for a ring of that size, in pixels.
float RingThickness(int width, int height);

// `buffer` resized to `size`, with room for a quarter more when it must grow: a shape growing a
// little every frame (a pickup coming up, the magnet's field opening) fits its next sizes into
// the buffer of the last one without an allocation each.
template <typename T>
void Grow(std::vector<T>& buffer, size_t size) {
    if (buffer.capacity() < size) buffer.reserve(size + size / 4);
    buffer.resize(size);
}

}  // namespace velmora
