#include "engine/backend/sdl/FlatBackdrop.h"

#include <algorithm>

namespace velmora {

void FlatBackdrop::Begin(int width, int height) {
    active_ = width > 0 && height > 0;
    holding_ = false;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    rows_.assign(static_cast<size_t>(height_), Row::Unknown);
    colours_.resize(static_cast<size_t>(height_));
    touched_.clear();
}

void FlatBackdrop::End() {
    active_ = false;
    holding_ = false;
    touched_.clear();
}

bool FlatBackdrop::HoldFill(const SDL_Rect& rect, Rgba8 c) {
    if (!active_ || c.a != 255 || rect.x > 0 || rect.x + rect.w < width_ || rect.h <= 0)
        return false;
    const int top = std::max(rect.y, 0), bottom = std::min(rect.y + rect.h, height_);
    if (top >= bottom) return true;  // nothing of it shows
    for (int y = top; y < bottom; ++y) {
        rows_[static_cast<size_t>(y)] = Row::Held;
        colours_[static_cast<size_t>(y)] = c;
    }
    holding_ = true;
    // The fill is drawn after everything touched so far: what it covers of them is its colour.
    for (size_t i = 0; i < touched_.size();) {
        SDL_Rect& t = touched_[i];
        if (t.y >= bottom || t.y + t.h <= top) {
            ++i;
            continue;
        }
        const SDL_Rect above{t.x, t.y, t.w, top - t.y}, below{t.x, bottom, t.w, t.y + t.h - bottom};
        if (above.h > 0 && below.h > 0) {
            t = above;
            if (touched_.size() < kMaxTouched) {
                touched_.push_back(below);
            } else {
                // No room to remember it: those rows are not known any more.
                for (int y = below.y; y < below.y + below.h; ++y)
                    if (rows_[static_cast<size_t>(y)] == Row::Drawn)
                        rows_[static_cast<size_t>(y)] = Row::Unknown;
            }
            ++i;
        } else if (above.h > 0 || below.h > 0) {
            t = above.h > 0 ? above : below;
            ++i;
        } else {
            t = touched_.back();
            touched_.pop_back();
        }
    }
    return true;
}

void FlatBackdrop::Touched(const SDL_Rect& rect) {
    if (!active_) return;
    const SDL_Rect area{0, 0, width_, height_};
    SDL_Rect r{};
    if (!SDL_IntersectRect(&rect, &area, &r)) return;
    for (const SDL_Rect& t : touched_)
        if (t.x <= r.x && t.y <= r.y && t.x + t.w >= r.x + r.w && t.y + t.h >= r.y + r.h) return;
    if (touched_.size() < kMaxTouched) {
        touched_.push_back(r);
        return;
    }
    for (int y = r.y; y < r.y + r.h; ++y)
        if (rows_[static_cast<size_t>(y)] == Row::Drawn)
            rows_[static_cast<size_t>(y)] = Row::Unknown;
}

int FlatBackdrop::RunEnd(int y, int bottom) const {
    const Row state = rows_[static_cast<size_t>(y)];
    const Rgba8 c = colours_[static_cast<size_t>(y)];
    int end = y + 1;
    while (end < bottom && rows_[static_cast<size_t>(end)] == state &&
           (state != Row::Drawn || colours_[static_cast<size_t>(end)] == c))
        ++end;
    if (state != Row::Drawn) return end;
    for (const SDL_Rect& t : touched_) {
        if (t.y > y && t.y < end) end = t.y;
        if (t.y + t.h > y && t.y + t.h < end) end = t.y + t.h;
    }
    return end;
}

}  // namespace velmora
