#include "engine/backend/sdl/FlatBackdrop.h"

#include <algorithm>

namespace velmora {

void FlatBackdrop::Begin(int width, int height) {
    active_ = width > 0 && height > 0;
    holding_ = false;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    rows_.assign(static_cast<size_t>(height_), 0);
    colours_.resize(static_cast<size_t>(height_));
    touched_.clear();
    kept_.clear();
}

void FlatBackdrop::End() {
    active_ = false;
    holding_ = false;
    touched_.clear();
    kept_.clear();
}

bool FlatBackdrop::CutRows(std::vector<SDL_Rect>& rects, int top, int bottom) {
    for (size_t i = 0; i < rects.size();) {
        SDL_Rect& t = rects[i];
        if (t.y >= bottom || t.y + t.h <= top) {
            ++i;
            continue;
        }
        const SDL_Rect above{t.x, t.y, t.w, top - t.y}, below{t.x, bottom, t.w, t.y + t.h - bottom};
        if (above.h > 0 && below.h > 0) {
            if (rects.size() >= kMaxRects) return false;
            t = above;
            rects.push_back(below);
            ++i;
        } else if (above.h > 0 || below.h > 0) {
            t = above.h > 0 ? above : below;
            ++i;
        } else {
            t = rects.back();
            rects.pop_back();
        }
    }
    return true;
}

bool FlatBackdrop::HoldFill(const SDL_Rect& rect, Rgba8 c) {
    if (!active_ || c.a != 255 || rect.x > 0 || rect.x + rect.w < width_ || rect.h <= 0)
        return false;
    const int top = std::max(rect.y, 0), bottom = std::min(rect.y + rect.h, height_);
    if (top >= bottom) return true;  // nothing of it shows
    // The fill comes after everything drawn so far: what it covers of the kept pieces and the
    // touched rectangles is its colour. A kept piece it would cut in two with no room for the
    // second half would be filled over: then the fill is drawn now instead.
    size_t split = 0;
    for (const SDL_Rect& k : kept_) split += k.y < top && k.y + k.h > bottom;
    if (kept_.size() + split > kMaxRects) return false;
    CutRows(kept_, top, bottom);
    if (!CutRows(touched_, top, bottom)) {
        // No room to remember all of a touched rectangle: its rows are no longer known.
        for (const SDL_Rect& t : touched_)
            if (t.y < top && t.y + t.h > bottom)
                for (int y = t.y; y < t.y + t.h; ++y) Forget(y);
    }
    for (int y = top; y < bottom; ++y) {
        rows_[static_cast<size_t>(y)] = kKnown | kHeld;
        colours_[static_cast<size_t>(y)] = c;
    }
    holding_ = true;
    return true;
}

bool FlatBackdrop::Keep(const SDL_Rect& piece) {
    if (!holding_) return true;
    if (kept_.size() >= kMaxRects) return false;
    kept_.push_back(piece);
    return true;
}

void FlatBackdrop::Touched(const SDL_Rect& rect) {
    if (!active_) return;
    const SDL_Rect area{0, 0, width_, height_};
    SDL_Rect r{};
    if (!SDL_IntersectRect(&rect, &area, &r)) return;
    for (const SDL_Rect& t : touched_)
        if (t.x <= r.x && t.y <= r.y && t.x + t.w >= r.x + r.w && t.y + t.h >= r.y + r.h) return;
    if (touched_.size() < kMaxRects) {
        touched_.push_back(r);
        return;
    }
    for (int y = r.y; y < r.y + r.h; ++y) Forget(y);
}

int FlatBackdrop::RunEnd(int y, int bottom) const {
    const bool known = Known(y);
    const Rgba8 c = colours_[static_cast<size_t>(y)];
    int end = y + 1;
    while (end < bottom && Known(end) == known &&
           (!known || colours_[static_cast<size_t>(end)] == c))
        ++end;
    if (!known) return end;
    for (const SDL_Rect& t : touched_) {
        if (t.y > y && t.y < end) end = t.y;
        if (t.y + t.h > y && t.y + t.h < end) end = t.y + t.h;
    }
    return end;
}

}  // namespace velmora
