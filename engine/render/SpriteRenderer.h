#pragma once
// SpriteRenderer: how an object of the world looks. Backends draw it centred on the object's
// position, sized by `size` times the object's scale, in sorting order.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Shape.h"

namespace velmora {

class SpriteRenderer : public Component {
public:
    Shape shape = Shape::Rect;
    std::string look;  // for Shape::Look
    Vec2 size{1, 1};   // world units
    Color color = Color::White();
    MaterialPtr material;  // optional; its colour multiplies `color`
    int sortingOrder = 0;
    std::string label;  // optional short text drawn on the sprite (a glyph on a pickup)

    Color FinalColor() const { return material ? color * material->color : color; }
};

}  // namespace velmora
