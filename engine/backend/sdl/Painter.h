#pragma once
// Painter: puts shapes, looks and patterns on the renderer. World and interface drawing both go
// through it; positions are window-free drawing-area pixels with y down (SDL's way), colours are
// final (light and alpha already applied) except for looks, whose parts mix their own colours.
#include <SDL.h>

#include <string_view>

#include "engine/backend/sdl/ShapeCache.h"
#include "engine/core/Math.h"
#include "engine/render/Shape.h"

namespace velmora {

// An axis-aligned box by its centre, in drawing-area pixels, y down.
struct PixelBox {
    float cx, cy, w, h;
};

class Painter {
  public:
    Painter(SDL_Renderer* renderer, ShapeCache& shapes) : renderer_(renderer), shapes_(shapes) {}

    // A basic shape. `angle` is counter-clockwise degrees, `fill` keeps the left part only (bars).
    // Every basic shape is the same mirrored, so `flipX` only matters to looks.
    void DrawShape(Shape shape, const PixelBox& box, Color color, float angle = 0,
                   float cornerRadius = 0, bool flipX = false, float fill = 1);
    // A composite look: `tint` colours its tinted parts and fades all of them; `light` darkens all.
    // Unknown names draw a rounded rectangle in the tint.
    void DrawLook(std::string_view name, const PixelBox& box, Color tint, Color light,
                  float angle = 0, bool flipX = false);
    // Stripes or dots filling the box, scrolled by a texture offset in units of the box's size.
    void DrawPattern(Shape pattern, const PixelBox& box, Color color, Vec2 offset, Vec2 scale);

    // Drawing is clipped to this rectangle (drawing-area pixels) until cleared.
    void SetClip(const SDL_Rect* clip);
    const SDL_Rect* clip() const { return hasClip_ ? &clip_ : nullptr; }

    SDL_Renderer* renderer() const { return renderer_; }

  private:
    // Rows of the strip a see-through rectangle is copied from.
    static constexpr int kStripRows = 32, kStripColumns = 2048;
    void CopyMask(const ShapeCache::Drawable& d, const PixelBox& box, Rgba8 color, float fill);
    // A rectangle in one colour, as the renderer would fill it.
    void FillRect(const SDL_FRect& r, Rgba8 color);

    SDL_Renderer* renderer_;
    ShapeCache& shapes_;
    SDL_Rect clip_{};
    bool hasClip_ = false;
};

uint8_t ColorByte(float v);
Rgba8 ToRgba8(Color c);

}  // namespace velmora
