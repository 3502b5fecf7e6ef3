#pragma once
// Looks: the composite pictures of the game's objects, each a few basic shapes, so every object
// can be told apart at a glance without any image files. A sprite or image with Shape::Look and
// one of these names is drawn from its parts; an unknown name falls back to a rounded rectangle.
//
// Names: cloud, boy, wafer, wafertop, waferwhole, wafercrack, chip, cookie, donut, stick, watermelon, wapple, wapplex3, cupcake,
// magnet, shield, doubler, lightspeed, choco, heart, wheel, gift, trophy, lock, star.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Shape.h"

namespace velmora {

struct LookPart {
    Shape shape;
    float x, y, w, h;  // centre and size, as fractions of the sprite's box, y up
    uint32_t rgb;      // the part's own colour
    // Tinted parts take the sprite's colour on top of their own (a wafer of another colour);
    // the others keep theirs and only follow the sprite's alpha and the light.
    bool tint = false;
    float angle = 0;      // degrees, counter-clockwise
    float radius = 0.2f;  // RoundedRect corner, as a fraction of the part's smaller side
};

// The parts of a look in drawing order; empty when the name is unknown.
std::span<const LookPart> FindLook(std::string_view name);
// Every look's name, for the demo and for checks.
std::span<const std::string_view> LookNames();

}  // namespace velmora
