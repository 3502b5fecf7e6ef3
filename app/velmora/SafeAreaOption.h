#pragma once
// `--safe-area x,y,w,h`: the part of the window the game is told is safe from notches and
// rounded corners, in pixels from the lower-left corner, to rehearse a phone's notch on the
// desktop.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace velmora {

// The rectangle, or nothing when the text is not four numbers with a positive width and height.
std::optional<Rect> ParseSafeArea(const std::string& text);

}  // namespace velmora
