#pragma once
// Text: a label. "\n" breaks lines. Backends rasterise it again only when text, size or colour change.
#include <string>

#include "engine/ui/Graphic.h"

namespace velmora {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    int fontSize = 48;  // canvas units
    TextAlign alignment = TextAlign::MiddleCenter;
    bool bold = false;
    // A drop shadow under the glyphs, drawn with them: none while its colour is clear. The
    // offset is in canvas units, x right and y up, like positions.
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0, 0};
};

}  // namespace velmora
