#pragma once
#include <string>

#include "engine/render/Shape.h"
#include "engine/ui/Graphic.h"

namespace velmora {

class Image : public Graphic {
public:
    Shape shape = Shape::RoundedRect;
    std::string look;            // for Shape::Look
    float cornerRadius = 24;     // canvas units, for rounded shapes
    float fillAmount = 1;        // 0..1, filled from the left (bars)
    Color outline = Color::Clear();
    float outlineWidth = 0;
};

}  // namespace velmora
