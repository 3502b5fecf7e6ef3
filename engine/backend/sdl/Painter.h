#pragma once
// Painter: puts shapes, looks and patterns on the renderer. World and interface drawing both go
// through it; positions are window-free drawing-area pixels with y down (SDL's way), colours are
// final (light and alpha already applied) except for looks, whose parts mix their own colours.
#include <SDL.h>

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/FlatBackdrop.h"
#include "engine/backend/sdl/FrameRecorder.h"
#include "engine/backend/sdl/LookCache.h"
#include "engine/backend/sdl/Looks.h"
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
    // Copies and fills go through `recorder` (the backend's, which keeps a frame's calls until
    // it is complete); without one the painter has its own, which draws each call at once.
    Painter(SDL_Renderer* renderer, ShapeCache& shapes, FrameRecorder* recorder = nullptr)
        : renderer_(renderer),
          shapes_(shapes),
          ownRecorder_(recorder ? nullptr : std::make_unique<FrameRecorder>(renderer)),
          recorder_(recorder ? *recorder : *ownRecorder_),
          looks_(renderer) {
        parts_.reserve(32);
        dotPieces_.reserve(32);
        looks_.SetRecorder(recorder);
    }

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
    // An opaque rectangle that will be drawn over whatever is drawn now (a window's panel): until
    // cleared, fills leave it out and shapes wholly inside it are not drawn.
    void SetCover(const SDL_Rect* cover);
    const SDL_Rect* cover() const { return hasCover_ ? &cover_ : nullptr; }
    // The cover's own panel is reached: from here on everything is drawn, and what is drawn
    // inside the cover depends on nothing drawn before (the recorder is told so).
    void LiftCover();

    // The world's backdrop is drawn between these two calls, on a drawing area `width` x
    // `height` pixels: while no window's panel covers the world, full-width opaque fills are held
    // back until something else is drawn and the sky's dots are copied opaque where they lie over
    // rows of one known colour (FlatBackdrop). The picture is the same either way.
    void BeginBackdrop(int width, int height);
    void EndBackdrop();
    // Off: the backdrop is drawn call by call (to compare pictures in checks).
    void AllowFlatBackdrop(bool allow) { allowFlat_ = allow; }

    SDL_Renderer* renderer() const { return renderer_; }
    FrameRecorder& recorder() { return recorder_; }
    // A texture as it is (a label), its top left corner at `dst`'s.
    void CopyTexture(SDL_Texture* texture, const SDL_FRect& dst) { Put(texture, nullptr, dst); }
    LookCache& looks() { return looks_; }
    // Called once a frame, after it is shown.
    void EndFrame() { looks_.EndFrame(); }

  private:
    // Every copy and fill goes through these: the backdrop's held fills are drawn first, and what
    // the call may touch is no longer known to be flat.
    void Put(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst);
    void PutFill(const SDL_Rect& rect);
    void PutFill(const SDL_FRect& rect);
    // Draws the backdrop's held fills.
    void FlushBackdrop();
    // The renderer's clip for the calls from here (the painter's own, or a pattern's box).
    void SetDrawClip(const SDL_Rect* clip);
    // The whole pixels a copy or fill to `dst` may touch, inside the clip.
    SDL_Rect Reach(const SDL_FRect& dst) const;
    // One of the sky's dots: copied opaque, from the dot blended over the colour under it, where
    // that colour is known.
    void DrawDot(const PixelBox& box, Color color);
    // Rows of the strip a see-through rectangle is copied from.
    static constexpr int kStripRows = 32, kStripColumns = 2048;
    // Rounded rectangles this large (in pixels) are drawn as four corners and the straight
    // parts between them.
    static constexpr long kPanelPixels = 4096;
    void CopyMask(const ShapeCache::Drawable& d, const PixelBox& box, Rgba8 color, float fill);
    // A rectangle in one colour, as the renderer would fill it.
    void FillRect(const SDL_FRect& r, Rgba8 color);
    // An opaque rectangle filled without blending, and without a texture of its own.
    void FillOpaque(const SDL_FRect& r, Rgba8 color);
    // FillRect of a rectangle already cut to what can show (whole pixels).
    void FillShown(const SDL_Rect& r, Rgba8 color);
    // The parts of `r` outside the cover (r itself when there is none): how many, at most four.
    int Uncovered(const SDL_Rect& r, SDL_Rect out[4]) const;
    // Whether a copy to `dst` would land wholly under the cover.
    bool Covered(const SDL_FRect& dst) const;
    // A large upright rounded rectangle w x h pixels: only its corners are a mask (one 2r x 2r
    // mask serves all four); the rest is filled, opaque without blending. The picture is the
    // same pixel for pixel as the whole mask's. False when it is not such a rectangle.
    bool DrawPanel(const PixelBox& box, int w, int h, int radius, Rgba8 color);

    // The look's parts as the painter would draw them one by one; false when one of them is not
    // a basic shape (nothing to compose).
    bool PlaceParts(std::span<const LookPart> parts, const PixelBox& box, Color tint, Color light,
                    float angle, bool flipX);

    SDL_Renderer* renderer_;
    ShapeCache& shapes_;
    std::unique_ptr<FrameRecorder> ownRecorder_;
    FrameRecorder& recorder_;
    LookCache looks_;
    std::vector<LookCache::Part> parts_;
    SDL_Rect clip_{};
    bool hasClip_ = false;
    SDL_Rect cover_{};
    bool hasCover_ = false;
    SDL_Rect drawClip_{};
    bool hasDrawClip_ = false;
    FlatBackdrop backdrop_;
    struct DotPiece {
        SDL_Rect rect;
        Rgba8 under;
    };
    std::vector<DotPiece> dotPieces_;  // a dot's pieces, all over known colours
    bool allowFlat_ = true, flushing_ = false;
};

uint8_t ColorByte(float v);
Rgba8 ToRgba8(Color c);

}  // namespace velmora
