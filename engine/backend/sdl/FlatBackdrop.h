#pragma once
// FlatBackdrop: what the painter knows of the pixels under the world while its backdrop is drawn.
// The backdrop is the camera's background and the sky's bands, each an opaque fill from one side
// of the drawing area to the other, and then the sky's dots, see-through discs over them. While
// it is drawn, each row of the drawing area that one such fill covered is known to be that one
// colour, except where something has been drawn over it since.
//
// That knowledge saves pixels twice over. A full-width opaque fill is held back until something
// see-through is drawn, so a row filled twice (the background under a band) is copied once, in
// its last colour. And a see-through disc over rows of known colour is copied opaque, from a
// picture of the disc already blended over that colour: the software renderer copies an opaque
// pixel at about a fifth of the cost of blending it, and the picture is blended by the same
// blitter, so the window's pixels come out the same. The held rows are then copied around the
// opaque discs, not under them.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/backend/sdl/ShapeCache.h"

namespace velmora {

class FlatBackdrop {
  public:
    FlatBackdrop() {
        touched_.reserve(kMaxRects);
        kept_.reserve(kMaxRects);
    }

    // The drawing area is `width` x `height` pixels and nothing of it is known yet.
    void Begin(int width, int height);
    // Nothing more is known (the rows held back must have been taken first).
    void End();
    bool active() const { return active_; }

    // An opaque fill of `rect` (whole pixels, as drawn) in colour `c`: held back and true when it
    // spans the drawing area from side to side; false when it must be drawn now.
    bool HoldFill(const SDL_Rect& rect, Rgba8 c);
    bool holdingFills() const { return holding_; }
    // The fills held back, as rectangles of one colour each, for the caller to draw: the rows
    // from top to bottom, each run of one colour once, less what opaque pieces drawn over them
    // before (`Keep`) will show there. They count as drawn from here.
    template <typename Fill>
    void TakeHeldFills(Fill&& fill);

    // Something other than a held fill was drawn over `rect` (or may have been: a rectangle
    // larger than what was drawn only loses a little of what is known).
    void Touched(const SDL_Rect& rect);
    // An opaque piece of a flat rectangle is drawn over `piece` before the fills held under it:
    // they leave it out. False when that cannot be remembered: then the held fills must be drawn
    // before the piece.
    bool Keep(const SDL_Rect& piece);

    // `rect` cut into pieces that each either lie over rows of one known colour (drawn or held)
    // with nothing drawn over them since (`flat` true, that colour in `under`) or not; every pixel
    // of `rect` inside the drawing area is in exactly one piece.
    template <typename Piece>
    void Pieces(const SDL_Rect& rect, Piece&& piece) const;

  private:
    static constexpr size_t kMaxRects = 96;  // touched and kept rectangles remembered at most
    // Each row: whether its colour is known, and whether its fill is held back.
    static constexpr uint8_t kKnown = 1, kHeld = 2;
    bool Known(int y) const { return (rows_[static_cast<size_t>(y)] & kKnown) != 0; }
    bool Held(int y) const { return (rows_[static_cast<size_t>(y)] & kHeld) != 0; }
    // The row's colour is no longer known (its held fill, if any, is still drawn).
    void Forget(int y) { rows_[static_cast<size_t>(y)] &= static_cast<uint8_t>(~kKnown); }
    // Where the run of rows from `y` (inside the area and `rect`) stops being alike: a change of
    // colour or knowledge, or a touched rectangle beginning or ending.
    int RunEnd(int y, int bottom) const;
    // The rows from `top` to `bottom` are filled again: what `rects` say of them is over. False
    // when a rectangle cut in two finds no room for its second half.
    static bool CutRows(std::vector<SDL_Rect>& rects, int top, int bottom);
    // The held rows from `top` to `bottom` (of one colour), less the kept pieces.
    template <typename Fill>
    void FillAround(int top, int bottom, Rgba8 c, Fill& fill) const;

    bool active_ = false, holding_ = false;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> rows_;
    std::vector<Rgba8> colours_;
    std::vector<SDL_Rect> touched_, kept_;
};

template <typename Fill>
void FlatBackdrop::TakeHeldFills(Fill&& fill) {
    if (!holding_) return;
    holding_ = false;
    for (int y = 0; y < height_;) {
        if (!Held(y)) {
            ++y;
            continue;
        }
        const Rgba8 c = colours_[static_cast<size_t>(y)];
        int end = y;
        while (end < height_ && Held(end) && colours_[static_cast<size_t>(end)] == c)
            rows_[static_cast<size_t>(end++)] &= static_cast<uint8_t>(~kHeld);
        FillAround(y, end, c, fill);
        y = end;
    }
    kept_.clear();
}

template <typename Fill>
void FlatBackdrop::FillAround(int top, int bottom, Rgba8 c, Fill& fill) const {
    for (int y = top; y < bottom;) {
        // Bands between the kept pieces' tops and bottoms: each piece covers a band whole or not.
        int end = bottom;
        for (const SDL_Rect& k : kept_) {
            if (k.y > y && k.y < end) end = k.y;
            if (k.y + k.h > y && k.y + k.h < end) end = k.y + k.h;
        }
        // Left to right, the gaps between the pieces over the band.
        int x = 0;
        while (x < width_) {
            int coveredTo = x, nextLeft = width_;
            for (const SDL_Rect& k : kept_) {
                if (k.y > y || k.y + k.h < end || k.x + k.w <= x) continue;
                if (k.x <= x)
                    coveredTo = std::max(coveredTo, k.x + k.w);
                else
                    nextLeft = std::min(nextLeft, k.x);
            }
            if (coveredTo > x) {
                x = coveredTo;
                continue;
            }
            fill(SDL_Rect{x, y, nextLeft - x, end - y}, c);
            x = nextLeft;
        }
        y = end;
    }
}

template <typename Piece>
void FlatBackdrop::Pieces(const SDL_Rect& rect, Piece&& piece) const {
    const SDL_Rect area{0, 0, width_, height_};
    SDL_Rect r{};
    if (!SDL_IntersectRect(&rect, &area, &r)) return;
    const int right = r.x + r.w, bottom = r.y + r.h;
    for (int y = r.y; y < bottom;) {
        const int end = RunEnd(y, bottom);
        if (!active_ || !Known(y)) {
            piece(SDL_Rect{r.x, y, r.w, end - y}, false, Rgba8{});
            y = end;
            continue;
        }
        const Rgba8 under = colours_[static_cast<size_t>(y)];
        // Across the band, left to right: flat up to the next touched rectangle that covers the
        // band's rows, not flat over it (and over any that overlap it).
        int x = r.x;
        while (x < right) {
            int nextLeft = right, coveredTo = x;
            for (const SDL_Rect& t : touched_) {
                if (t.y > y || t.y + t.h < end || t.x + t.w <= x || t.x >= right) continue;
                if (t.x <= x)
                    coveredTo = std::max(coveredTo, t.x + t.w);
                else
                    nextLeft = std::min(nextLeft, t.x);
            }
            if (coveredTo > x) {
                // Touched from x on: as far as the touched rectangles reach without a gap.
                bool grew = true;
                while (grew) {
                    grew = false;
                    for (const SDL_Rect& t : touched_)
                        if (t.y <= y && t.y + t.h >= end && t.x <= coveredTo &&
                            t.x + t.w > coveredTo) {
                            coveredTo = t.x + t.w;
                            grew = true;
                        }
                }
                coveredTo = std::min(coveredTo, right);
                piece(SDL_Rect{x, y, coveredTo - x, end - y}, false, Rgba8{});
                x = coveredTo;
            } else {
                piece(SDL_Rect{x, y, nextLeft - x, end - y}, true, under);
                x = nextLeft;
            }
        }
        y = end;
    }
}

}  // namespace velmora
