#pragma once
// FlatBackdrop: what the painter knows of the pixels under the world while its backdrop is drawn.
// The backdrop is the camera's background and the sky's bands, each an opaque fill from one side
// of the drawing area to the other, and then the sky's dots, see-through discs over them. While
// it is drawn, each row of the drawing area that one such fill covered is known to be that one
// colour, except where something has been drawn over it since.
//
// That knowledge saves pixels twice over. A full-width opaque fill is held back until something
// else is drawn, so a row filled twice (the background under a band) is copied once, in its last
// colour. And a see-through disc over rows of known colour is copied opaque, from a picture of
// the disc already blended over that colour: the software renderer copies an opaque pixel at
// about a fifth of the cost of blending it, and the picture is blended by the same blitter, so
// the window's pixels come out the same.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/ShapeCache.h"

namespace velmora {

class FlatBackdrop {
  public:
    FlatBackdrop() { touched_.reserve(kMaxTouched); }

    // The drawing area is `width` x `height` pixels and nothing of it is known yet.
    void Begin(int width, int height);
    // Nothing more is known (the rows held back must have been taken first).
    void End();
    bool active() const { return active_; }

    // An opaque fill of `rect` (whole pixels, as drawn) in colour `c`: held back and true when it
    // spans the drawing area from side to side; false when it must be drawn now.
    bool HoldFill(const SDL_Rect& rect, Rgba8 c);
    bool holdingFills() const { return holding_; }
    // The fills held back, as rectangles of one colour each (the rows from top to bottom, each
    // run of one colour once), for the caller to draw; they count as drawn from here.
    template <typename Fill>
    void TakeHeldFills(Fill&& fill);

    // Something other than a held fill or a flat piece was drawn over `rect` (or may have been:
    // a rectangle larger than what was drawn only loses a little of what is known).
    void Touched(const SDL_Rect& rect);

    // `rect` cut into pieces that each either lie over rows of one known colour with nothing
    // drawn over them (`flat` true, that colour in `under`) or not; every pixel of `rect` inside
    // the drawing area is in exactly one piece.
    template <typename Piece>
    void Pieces(const SDL_Rect& rect, Piece&& piece) const;

  private:
    static constexpr size_t kMaxTouched = 64;  // past that, nothing more is known
    enum class Row : uint8_t { Unknown, Held, Drawn };
    // Where the run of rows from `y` (inside the area and `rect`) stops being alike: a change of
    // colour or state, or a touched rectangle beginning or ending.
    int RunEnd(int y, int bottom) const;

    bool active_ = false, holding_ = false;
    int width_ = 0, height_ = 0;
    std::vector<Row> rows_;
    std::vector<Rgba8> colours_;
    std::vector<SDL_Rect> touched_;
};

template <typename Fill>
void FlatBackdrop::TakeHeldFills(Fill&& fill) {
    if (!holding_) return;
    holding_ = false;
    for (int y = 0; y < height_;) {
        if (rows_[static_cast<size_t>(y)] != Row::Held) {
            ++y;
            continue;
        }
        const Rgba8 c = colours_[static_cast<size_t>(y)];
        int end = y;
        while (end < height_ && rows_[static_cast<size_t>(end)] == Row::Held &&
               colours_[static_cast<size_t>(end)] == c)
            rows_[static_cast<size_t>(end++)] = Row::Drawn;
        fill(SDL_Rect{0, y, width_, end - y}, c);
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
        const SDL_Rect band{r.x, y, r.w, end - y};
        if (!active_ || rows_[static_cast<size_t>(y)] != Row::Drawn) {
            piece(band, false, Rgba8{});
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
