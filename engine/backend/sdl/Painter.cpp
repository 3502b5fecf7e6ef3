#include "engine/backend/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace velmora {

uint8_t ColorByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

void Painter::SetClip(const SDL_Rect* clip) {
    hasClip_ = clip != nullptr;
    if (clip) clip_ = *clip;
    SetDrawClip(clip);
}

void Painter::SetDrawClip(const SDL_Rect* clip) {
    hasDrawClip_ = clip != nullptr;
    if (clip) drawClip_ = *clip;
    recorder_.SetClip(clip);
}

void Painter::BeginBackdrop(int width, int height) {
    if (allowFlat_ && !hasCover_) backdrop_.Begin(width, height);
}

void Painter::EndBackdrop() {
    FlushBackdrop();
    backdrop_.End();
}

void Painter::FlushBackdrop() {
    if (!backdrop_.holdingFills()) return;
    // The held rows span the drawing area, whatever the clip is now.
    flushing_ = true;
    recorder_.SetClip(nullptr);
    backdrop_.TakeHeldFills([this](const SDL_Rect& r, Rgba8 c) { FillShown(r, c); });
    recorder_.SetClip(hasDrawClip_ ? &drawClip_ : nullptr);
    flushing_ = false;
}

SDL_Rect Painter::Reach(const SDL_FRect& d) const {
    // Rounded outwards, a pixel more on each side than the renderer can touch.
    SDL_Rect r{static_cast<int>(std::floor(d.x)) - 1, static_cast<int>(std::floor(d.y)) - 1,
               static_cast<int>(std::ceil(d.w)) + 3, static_cast<int>(std::ceil(d.h)) + 3};
    if (hasDrawClip_ && !SDL_IntersectRect(&r, &drawClip_, &r)) return SDL_Rect{0, 0, 0, 0};
    return r;
}

void Painter::Put(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst) {
    if (backdrop_.active() && !flushing_) {
        FlushBackdrop();
        backdrop_.Touched(Reach(dst));
    }
    recorder_.Copy(texture, src, dst);
}

void Painter::PutFill(const SDL_Rect& rect) {
    if (backdrop_.active() && !flushing_) {
        FlushBackdrop();
        SDL_Rect r = rect;
        if (!hasDrawClip_ || SDL_IntersectRect(&rect, &drawClip_, &r)) backdrop_.Touched(r);
    }
    recorder_.Fill(rect);
}

void Painter::PutFill(const SDL_FRect& rect) {
    if (backdrop_.active() && !flushing_) {
        FlushBackdrop();
        backdrop_.Touched(Reach(rect));
    }
    recorder_.Fill(rect);
}

void Painter::SetCover(const SDL_Rect* cover) {
    hasCover_ = cover != nullptr && cover->w > 0 && cover->h > 0;
    if (hasCover_) cover_ = *cover;
}

void Painter::LiftCover() {
    if (hasCover_) recorder_.WindowStarts(cover_);
    hasCover_ = false;
}

bool Painter::Covered(const SDL_FRect& d) const {
    if (!hasCover_) return false;
    // Whole pixels, as the renderer places a copy.
    const int x = static_cast<int>(d.x), y = static_cast<int>(d.y);
    const int right = x + static_cast<int>(d.w), bottom = y + static_cast<int>(d.h);
    return x >= cover_.x && y >= cover_.y && right <= cover_.x + cover_.w &&
           bottom <= cover_.y + cover_.h;
}

Rgba8 ToRgba8(Color c) {
    return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

void Painter::CopyMask(const ShapeCache::Drawable& d, const PixelBox& box, Rgba8 c, float fill) {
    const int tw = d.width, th = d.height;
    if (!d.tinted) {
        SDL_SetTextureColorMod(d.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(d.texture, c.a);
    }
    // The mask is made at the box's own size (and turn), so it is copied one to one.
    SDL_FRect dst{box.cx - tw * 0.5f, box.cy - th * 0.5f, static_cast<float>(tw),
                  static_cast<float>(th)};
    if (Covered(dst)) return;
    if (fill < 1) {
        int sw = static_cast<int>(std::lround(tw * Clamp01(fill)));
        if (sw <= 0) return;
        SDL_Rect src{0, 0, sw, th};
        dst.w = static_cast<float>(sw);
        Put(d.texture, &src, dst);
        return;
    }
    Put(d.texture, nullptr, dst);
}

void Painter::FillOpaque(const SDL_FRect& r, Rgba8 c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    if (!hasCover_) {
        PutFill(r);
        return;
    }
    // Whole pixels, as the renderer takes a fill, less the cover.
    const SDL_Rect whole{static_cast<int>(r.x), static_cast<int>(r.y),
                         std::max(static_cast<int>(r.w), 1), std::max(static_cast<int>(r.h), 1)};
    SDL_Rect pieces[4];
    const int n = Uncovered(whole, pieces);
    for (int i = 0; i < n; ++i) PutFill(pieces[i]);
}

void Painter::FillRect(const SDL_FRect& r, Rgba8 c) {
    // Whole pixels, as the renderer takes a fill.
    int x = static_cast<int>(r.x), y = static_cast<int>(r.y);
    int w = std::max(static_cast<int>(r.w), 1), h = std::max(static_cast<int>(r.h), 1);
    // Only the part that can show: a band wider than the drawing area (the backdrop reaches past
    // its sides) would otherwise get a strip as wide as itself.
    SDL_Rect whole{x, y, w, h}, area{}, shown{};
    SDL_RenderGetViewport(renderer_, &area);
    area.x = area.y = 0;
    if (hasClip_ && !SDL_IntersectRect(&area, &clip_, &area)) return;
    if (!SDL_IntersectRect(&whole, &area, &shown)) return;
    SDL_Rect pieces[4];
    const int n = Uncovered(shown, pieces);
    for (int i = 0; i < n; ++i) {
        // An opaque band across the whole backdrop is held back: a later one over the same rows
        // (a sky band over the background) leaves it unseen there.
        SDL_Rect drawn = pieces[i];
        if (c.a == 255 && backdrop_.active() &&
            (!hasDrawClip_ || SDL_IntersectRect(&pieces[i], &drawClip_, &drawn)) &&
            backdrop_.HoldFill(drawn, c))
            continue;
        FillShown(pieces[i], c);
    }
}

int Painter::Uncovered(const SDL_Rect& r, SDL_Rect out[4]) const {
    if (!hasCover_ || !SDL_HasIntersection(&r, &cover_)) {
        out[0] = r;
        return 1;
    }
    // The bands above and below the cover, and beside it.
    const SDL_Rect& k = cover_;
    const int top = r.y, bottom = r.y + r.h, left = r.x, right = r.x + r.w;
    const int coverTop = std::max(k.y, top), coverBottom = std::min(k.y + k.h, bottom);
    const int coverLeft = std::max(k.x, left), coverRight = std::min(k.x + k.w, right);
    const SDL_Rect pieces[4] = {
        {left, top, r.w, coverTop - top},
        {left, coverBottom, r.w, bottom - coverBottom},
        {left, coverTop, coverLeft - left, coverBottom - coverTop},
        {coverRight, coverTop, right - coverRight, coverBottom - coverTop},
    };
    int n = 0;
    for (const SDL_Rect& piece : pieces)
        if (piece.w > 0 && piece.h > 0) out[n++] = piece;
    return n;
}

void Painter::FillShown(const SDL_Rect& shown, Rgba8 c) {
    const int x = shown.x, y = shown.y, w = shown.w, h = shown.h;
    // The strip is a whole number of 64 columns and always its full height: the bands around a
    // window's panel change size in every frame of its entrance, and every band a few columns
    // narrower or a few rows shorter copies a part of the same strip.
    const int strip = kStripRows,
              across = std::min(kStripColumns, (std::min(w, kStripColumns) + 63) / 64 * 64);
    // A rectangle is a strip of its colour copied down it: the software renderer copies an
    // opaque strip at about a third of the cost of filling, and blends a see-through one at a
    // quarter of the cost of a blended fill.
    ShapeCache::Drawable d = shapes_.Get(Shape::Rect, across, strip, 0, 0, c);
    if (!d.texture) return;
    if (!d.tinted) {
        // Not baked yet (its colour is new to a strip drawn in another colour in the last frame:
        // the shade over the title's see-through bands, a fade): a fill. Opaque, without
        // blending; see-through, blended, which the software renderer does at a third of the cost
        // of copying the white strip tinted on the way.
        SDL_SetRenderDrawBlendMode(renderer_,
                                   c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        PutFill(shown);
        return;
    }
    if (c.a == 255)
        SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_NONE);  // every pixel of it is opaque
    for (int top = 0; top < h; top += strip)
        for (int left = 0; left < w; left += across) {
            int rows = std::min(strip, h - top), cols = std::min(across, w - left);
            SDL_Rect src{0, 0, cols, rows};
            Put(d.texture, &src,
                SDL_FRect{static_cast<float>(x + left), static_cast<float>(y + top),
                          static_cast<float>(cols), static_cast<float>(rows)});
        }
}

void Painter::DrawShape(Shape shape, const PixelBox& box, Color c, float angle, float cornerRadius,
                        bool flipX, float fill) {
    if (c.a <= 0.002f || box.w < 0.5f || box.h < 0.5f || fill <= 0) return;
    if (shape == Shape::Stripes || shape == Shape::Dots) {
        DrawPattern(shape, box, c, {}, {1, 1});
        return;
    }
    if (shape == Shape::Look) {
        DrawLook("", box, c, Color::White(), angle, flipX);
        return;
    }
    // Whole degrees: finer turns are not seen, and each one is a mask of its own.
    int degrees = static_cast<int>(std::lround(angle)) % 360;
    if (degrees < 0) degrees += 360;
    if (fill < 1) degrees = 0;  // bars are upright
    const Rgba8 c8 = ToRgba8(c);
    if (shape == Shape::Rect && degrees % 180 == 0) {
        float w = box.w * Clamp01(fill);
        FillRect({box.cx - box.w * 0.5f, box.cy - box.h * 0.5f, w, box.h}, c8);
        return;
    }
    int w = std::max(1, static_cast<int>(std::lround(box.w)));
    int h = std::max(1, static_cast<int>(std::lround(box.h)));
    int radius = static_cast<int>(std::lround(cornerRadius));
    if (shape == Shape::RoundedRect && degrees == 0 && fill >= 1 &&
        DrawPanel(box, w, h, radius, c8))
        return;
    ShapeCache::Drawable d = shapes_.Get(shape, w, h, radius, degrees, c8);
    if (d.texture) CopyMask(d, box, c8, fill);
}

bool Painter::DrawPanel(const PixelBox& box, int w, int h, int radius, Rgba8 c) {
    // A radius past half the smaller side is clamped by the mask to a half pixel the corners
    // cannot take.
    if (radius < 1 || 2 * radius > std::min(w, h) || static_cast<long>(w) * h < kPanelPixels)
        return false;
    const int r = radius;
    ShapeCache::Drawable corner = shapes_.Get(Shape::RoundedRect, 2 * r, 2 * r, r, 0, c);
    if (!corner.texture) return false;
    if (!corner.tinted) {
        SDL_SetTextureColorMod(corner.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(corner.texture, c.a);
    }
    // The same corner the whole mask would be copied to, and every piece whole pixels from it.
    const float left = box.cx - static_cast<float>(w) * 0.5f;
    const float top = box.cy - static_cast<float>(h) * 0.5f;
    auto at = [&](int x, int y, int pw, int ph) {
        return SDL_FRect{left + static_cast<float>(x), top + static_cast<float>(y),
                         static_cast<float>(pw), static_cast<float>(ph)};
    };
    const int quadrants[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& q : quadrants) {
        SDL_Rect src{q[0] * r, q[1] * r, r, r};
        SDL_FRect dst = at(q[0] * (w - r), q[1] * (h - r), r, r);
        if (!Covered(dst)) Put(corner.texture, &src, dst);
    }
    // Between the corners every pixel is covered whole: the bands above and below them, and the
    // full width between.
    const SDL_FRect bands[3] = {at(r, 0, w - 2 * r, r), at(0, r, w, h - 2 * r),
                                at(r, h - r, w - 2 * r, r)};
    for (const SDL_FRect& b : bands) {
        if (b.w < 1 || b.h < 1) continue;
        if (c.a == 255)
            FillOpaque(b, c);
        else
            FillRect(b, c);
    }
    return true;
}

bool Painter::PlaceParts(std::span<const LookPart> parts, const PixelBox& box, Color tint,
                         Color light, float angle, bool flipX) {
    parts_.clear();
    const float rad = angle * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    for (const LookPart& p : parts) {
        if (p.shape == Shape::Stripes || p.shape == Shape::Dots || p.shape == Shape::Look)
            return false;
        Color own = Color::Hex(p.rgb);
        Color c = (p.tint ? own * tint : own.WithAlpha(tint.a)) * light;
        float dx = (p.x - 0.5f) * box.w, dy = (0.5f - p.y) * box.h;
        if (flipX) dx = -dx;
        float rx = dx * cs + dy * sn, ry = -dx * sn + dy * cs;
        float pw = p.w * box.w, ph = p.h * box.h;
        if (c.a <= 0.002f || pw < 0.5f || ph < 0.5f) continue;  // not drawn one by one either
        float partAngle = (flipX ? -p.angle : p.angle) + angle;
        int degrees = static_cast<int>(std::lround(partAngle)) % 360;
        if (degrees < 0) degrees += 360;
        LookCache::Part placed;
        placed.shape = p.shape;
        placed.cx = rx;
        placed.cy = ry;
        placed.boxWidth = pw;
        placed.boxHeight = ph;
        placed.width = std::max(1, static_cast<int>(std::lround(pw)));
        placed.height = std::max(1, static_cast<int>(std::lround(ph)));
        placed.radius = p.shape == Shape::RoundedRect
                            ? static_cast<int>(std::lround(std::min(pw, ph) * p.radius))
                            : 0;
        // As the shape cache has it: a turn does not change a round circle.
        if ((p.shape == Shape::Circle || p.shape == Shape::Ring) && placed.width == placed.height)
            degrees = 0;
        placed.degrees = degrees;
        placed.color = ToRgba8(c);
        parts_.push_back(placed);
    }
    return true;
}

void Painter::DrawLook(std::string_view name, const PixelBox& box, Color tint, Color light,
                       float angle, bool flipX) {
    std::span<const LookPart> parts = FindLook(name);
    if (parts.empty()) {
        DrawShape(Shape::RoundedRect, box, tint * light, angle, std::min(box.w, box.h) * 0.2f,
                  flipX);
        return;
    }
    // Held still, the look is one composed picture.
    if (PlaceParts(parts, box, tint, light, angle, flipX)) {
        if (parts_.empty()) return;
        LookCache::Picture pic = looks_.Get(parts.data(), parts_);
        if (pic.texture) {
            SDL_FRect dst{box.cx + static_cast<float>(pic.left),
                          box.cy + static_cast<float>(pic.top), static_cast<float>(pic.width),
                          static_cast<float>(pic.height)};
            Put(pic.texture, nullptr, dst);
            return;
        }
    }
    const float rad = angle * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    for (const LookPart& p : parts) {
        Color own = Color::Hex(p.rgb);
        Color c = (p.tint ? own * tint : own.WithAlpha(tint.a)) * light;
        // Part offset from the look's centre in pixels (y down), mirrored and turned with it.
        float dx = (p.x - 0.5f) * box.w, dy = (0.5f - p.y) * box.h;
        if (flipX) dx = -dx;
        float rx = dx * cs + dy * sn, ry = -dx * sn + dy * cs;
        PixelBox pb{box.cx + rx, box.cy + ry, p.w * box.w, p.h * box.h};
        float partAngle = (flipX ? -p.angle : p.angle) + angle;
        DrawShape(p.shape, pb, c, partAngle, std::min(pb.w, pb.h) * p.radius, flipX);
    }
}

void Painter::DrawDot(const PixelBox& box, Color c) {
    if (box.w < 0.5f || box.h < 0.5f) return;
    const int w = std::max(1, static_cast<int>(std::lround(box.w)));
    const int h = std::max(1, static_cast<int>(std::lround(box.h)));
    const Rgba8 c8 = ToRgba8(c);
    ShapeCache::Drawable d = shapes_.Get(Shape::Circle, w, h, 0, 0, c8);
    if (!d.texture) return;
    // Where the renderer puts the copy: its corner cut to whole pixels (towards zero).
    const SDL_FRect dst{box.cx - static_cast<float>(d.width) * 0.5f,
                        box.cy - static_cast<float>(d.height) * 0.5f, static_cast<float>(d.width),
                        static_cast<float>(d.height)};
    const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
    SDL_Rect at{x, y, d.width, d.height};
    if (hasDrawClip_ && !SDL_IntersectRect(&at, &drawClip_, &at)) return;
    if (!d.tinted) {  // fading: tinted at the copy, as any shape
        CopyMask(d, box, c8, 1);
        return;
    }
    dotPieces_.clear();
    bool blended = false;
    backdrop_.Pieces(at, [&](const SDL_Rect& piece, bool flat, Rgba8 under) {
        blended = blended || !flat || dotPieces_.size() == dotPieces_.capacity();
        if (!blended) dotPieces_.push_back({piece, under});
    });
    if (blended) {
        // What it is blended over is drawn first; the pieces over one known colour are copied
        // opaque all the same.
        FlushBackdrop();
        backdrop_.Pieces(at, [&](const SDL_Rect& piece, bool flat, Rgba8 under) {
            SDL_Texture* t = flat ? shapes_.Over(Shape::Circle, w, h, 0, 0, c8, under) : nullptr;
            const SDL_Rect src{piece.x - x, piece.y - y, piece.w, piece.h};
            recorder_.Copy(t ? t : d.texture, &src, piece);
        });
        backdrop_.Touched(at);
        return;
    }
    // Wholly over known colours: the fills still held back leave the dot's pieces out.
    for (const DotPiece& p : dotPieces_) {
        SDL_Texture* t = shapes_.Over(Shape::Circle, w, h, 0, 0, c8, p.under);
        if (!t || !backdrop_.Keep(p.rect)) FlushBackdrop();
        const SDL_Rect src{p.rect.x - x, p.rect.y - y, p.rect.w, p.rect.h};
        recorder_.Copy(t ? t : d.texture, &src, p.rect);
    }
    backdrop_.Touched(at);
}

void Painter::DrawPattern(Shape pattern, const PixelBox& box, Color c, Vec2 offset, Vec2 scale) {
    if (c.a <= 0.002f || box.w < 1 || box.h < 1) return;
    SDL_Rect area{static_cast<int>(std::floor(box.cx - box.w * 0.5f)),
                  static_cast<int>(std::floor(box.cy - box.h * 0.5f)),
                  static_cast<int>(std::ceil(box.w)), static_cast<int>(std::ceil(box.h))};
    SDL_Rect clipped = area;
    if (hasClip_ && !SDL_IntersectRect(&area, &clip_, &clipped)) return;
    SetDrawClip(&clipped);
    const float left = box.cx - box.w * 0.5f, top = box.cy - box.h * 0.5f;
    if (pattern == Shape::Stripes) {
        // Horizontal bands, eight to the box at scale 1; a growing y offset moves them down.
        float bands = std::max(1.0f, std::round(8.0f * std::max(0.01f, scale.y)));
        float period = box.h / bands;
        float shift = std::fmod(offset.y * box.h, period);
        if (shift < 0) shift += period;
        const Rgba8 c8 = ToRgba8(c);
        for (float y = top - period + shift; y < top + box.h; y += period)
            FillRect({left, y, box.w, period * 0.5f}, c8);
    } else {
        // Staggered dots, six across at scale 1, in an even number of rows so the pattern wraps
        // without a seam when the offset passes a whole box.
        float cols = std::max(1.0f, std::round(6.0f * std::max(0.01f, scale.x)));
        float cellW = box.w / cols;
        float rows = std::max(2.0f, 2.0f * std::round(box.h / cellW * 0.5f));
        float cellH = box.h / rows;
        float sx = std::fmod(-offset.x * box.w, cellW), sy = std::fmod(offset.y * box.h, 2 * cellH);
        if (sx < 0) sx += cellW;
        if (sy < 0) sy += 2 * cellH;
        float d = 0.45f * std::min(cellW, cellH);
        int row = 0;
        for (float y = top - 2 * cellH + sy; y < top + box.h + cellH; y += cellH, ++row) {
            float stagger = (row % 2) ? cellW * 0.5f : 0.0f;
            for (float x = left - cellW + sx + stagger; x < left + box.w + cellW; x += cellW) {
                const PixelBox dot{x + cellW * 0.5f, y + cellH * 0.5f, d, d};
                // A dot wholly outside the pattern's box (most of the sky's, which reaches past
                // the screen) draws nothing.
                if (dot.cx + d < clipped.x || dot.cx - d > clipped.x + clipped.w ||
                    dot.cy + d < clipped.y || dot.cy - d > clipped.y + clipped.h)
                    continue;
                if (backdrop_.active())
                    DrawDot(dot, c);
                else
                    DrawShape(Shape::Circle, dot, c);
            }
        }
    }
    SetDrawClip(hasClip_ ? &clip_ : nullptr);
}

}  // namespace velmora
