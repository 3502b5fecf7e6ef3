#include "engine/backend/sdl/ShapeCache.h"

#include <algorithm>

#include "engine/backend/sdl/ShapeRaster.h"

namespace velmora {

namespace {
constexpr int kMaxSide = 4096;
constexpr size_t kKeepWhenBelow = 256;  // a small cache of masks is never trimmed
constexpr long kIdleFrames = 300;
}  // namespace

ShapeCache::~ShapeCache() {
    for (auto& [key, m] : masks_)
        if (m.white) SDL_DestroyTexture(m.white);
    for (auto& [key, t] : tinted_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

ShapeCache::Mask_* ShapeCache::Find(Shape shape, int& w, int& h, int radius, int degrees,
                                    uint64_t& key) {
    if (w <= 0 || h <= 0) return nullptr;
    w = std::min(w, kMaxSide);
    h = std::min(h, kMaxSide);
    radius = std::clamp(radius, 0, 4095);
    degrees %= 360;
    if (degrees < 0) degrees += 360;
    // The corner radius only matters to rounded rectangles, a turn not at all to a round circle.
    if (shape != Shape::RoundedRect) radius = 0;
    if ((shape == Shape::Circle || shape == Shape::Ring) && w == h) degrees = 0;
    key = (static_cast<uint64_t>(shape) << 50) | (static_cast<uint64_t>(degrees) << 41) |
          (static_cast<uint64_t>(w) << 28) | (static_cast<uint64_t>(h) << 15) |
          static_cast<uint64_t>(radius);
    auto [it, added] = masks_.try_emplace(key);
    Mask_& m = it->second;
    m.lastUsed = frame_;
    if (added) {
        RasterShape(shape, w, h, static_cast<float>(radius), static_cast<float>(degrees), m.width,
                    m.height, m.coverage);
        ++rasterizations_;
    }
    if (m.width <= 0 || m.height <= 0) return nullptr;
    return &m;
}

SDL_Texture* ShapeCache::MakeTexture(const Mask_& m, Rgba8 c) {
    pixels_.resize(m.coverage.size());
    const uint32_t rgb = c.Packed() & 0x00FFFFFFu;
    // The alpha the renderer's tint would give: coverage times the colour's alpha, truncated.
    for (size_t i = 0; i < m.coverage.size(); ++i)
        pixels_[i] = ((static_cast<uint32_t>(m.coverage[i]) * c.a / 255u) << 24) | rgb;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, m.width, m.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels_.data(), m.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* ShapeCache::White(Mask_& m) {
    m.whiteUsed = frame_;
    if (!m.white) m.white = MakeTexture(m, Rgba8{});
    return m.white;
}

bool ShapeCache::HeldSteady(const TintKey& key) {
    Sighting& s = sightings_[TintHash()(key) & (sightings_.size() - 1)];
    if (!(s.key == key) || s.last < frame_ - 1) {
        s.key = key;
        s.first = frame_;
    }
    s.last = frame_;
    return frame_ - s.first >= kSteadyFrames;
}

SDL_Texture* ShapeCache::Mask(Shape shape, int w, int h, int radius, int degrees) {
    uint64_t key = 0;
    Mask_* m = Find(shape, w, h, radius, degrees, key);
    return m ? White(*m) : nullptr;
}

ShapeCache::Drawable ShapeCache::Get(Shape shape, int w, int h, int radius, int degrees,
                                     Rgba8 color) {
    uint64_t key = 0;
    Mask_* m = Find(shape, w, h, radius, degrees, key);
    if (!m) return {};
    const TintKey tk{key, color.Packed()};
    auto it = tinted_.find(tk);
    // The colour holds still, so it is worth a texture.
    if (it == tinted_.end() && HeldSteady(tk)) {
        if (SDL_Texture* t = MakeTexture(*m, color))
            it = tinted_.emplace(tk, Tinted{t, frame_}).first;
    }
    if (it != tinted_.end()) {
        it->second.lastUsed = frame_;
        return {it->second.texture, true, m->width, m->height};
    }
    return {White(*m), false, m->width, m->height};
}

void ShapeCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = tinted_.begin(); it != tinted_.end();) {
        if (frame_ - it->second.lastUsed > kIdleFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = tinted_.erase(it);
        } else {
            ++it;
        }
    }
    const bool trim = masks_.size() >= kKeepWhenBelow;
    for (auto it = masks_.begin(); it != masks_.end();) {
        Mask_& m = it->second;
        if (m.white && frame_ - m.whiteUsed > kIdleFrames) {
            SDL_DestroyTexture(m.white);
            m.white = nullptr;
        }
        if (trim && frame_ - m.lastUsed > kIdleFrames)
            it = masks_.erase(it);
        else
            ++it;
    }
}

}  // namespace velmora
