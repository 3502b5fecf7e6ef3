#pragma once
// PngFile: writes a picture as a PNG file (8-bit RGB, rows filtered "none", deflated by zlib).
// Captures are the game's only pictures, so a small writer serves instead of an image library
// loaded, with its many codecs, at every start.
#include <cstdint>
#include <string>

namespace velmora {

// `rgb` is `height` rows of `width` pixels, three bytes each, `pitch` bytes apart, top row first.
// False when the file cannot be written.
bool WritePng(const std::string& path, const uint8_t* rgb, int width, int height, int pitch);

}  // namespace velmora
