#include "engine/backend/sdl/ShapeCache.h"

#include <algorithm>

#include "engine/backend/sdl/ShapeRaster.h"

namespace velmora {

namespace {
constexpr int kMaxSide = 4096;
constexpr size_t kKeepWhenBelow = 256;  // a small cache is never trimmed
constexpr long kIdleFrames = 300;
}  // namespace

ShapeCache::~ShapeCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* ShapeCache::Get(Shape shape, int w, int h, int radius, int degrees) {
    if (w <= 0 || h <= 0) return nullptr;
    w = std::min(w, kMaxSide);
    h = std::min(h, kMaxSide);
    radius = std::clamp(radius, 0, 4095);
    degrees %= 360;
    if (degrees < 0) degrees += 360;
    // The corner radius only matters to rounded rectangles, a turn not at all to a round circle.
    if (shape != Shape::RoundedRect) radius = 0;
    if ((shape == Shape::Circle || shape == Shape::Ring) && w == h) degrees = 0;
    uint64_t key = (static_cast<uint64_t>(shape) << 50) | (static_cast<uint64_t>(degrees) << 41) |
                   (static_cast<uint64_t>(w) << 28) | (static_cast<uint64_t>(h) << 15) |
                   static_cast<uint64_t>(radius);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    int tw = 0, th = 0;
    RasterShape(shape, w, h, static_cast<float>(radius), static_cast<float>(degrees), tw, th,
                mask_);
    if (tw <= 0 || th <= 0) return nullptr;
    pixels_.resize(mask_.size());
    for (size_t i = 0; i < mask_.size(); ++i)
        pixels_[i] = (static_cast<uint32_t>(mask_[i]) << 24) | 0x00FFFFFFu;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tw, th);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels_.data(), tw * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    ++rasterizations_;
    entries_.emplace(key, Entry{t, frame_});
    return t;
}

void ShapeCache::EndFrame() {
    ++frame_;
    if (entries_.size() < kKeepWhenBelow || frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kIdleFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace velmora
