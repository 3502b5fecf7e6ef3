/*
 * Keeps a streaming texture per owner pointer and returns it while a hash of size, rounded turn,
 * slices and style matches. Otherwise Get rasterises into one shared pixel buffer and uploads
 * that. Get stamps entries with the frame counter EndFrame advances, which is how idle ones age
 * out.
 */
#include "engine/backend/sdl/PieCache.h"

#include <cmath>

#include "engine/backend/sdl/HashMix.h"

namespace velmora {

namespace {

constexpr long kUnusedFrames = 180;
// The turn is painted in steps this fine (degrees): finer than a pixel at the rim of any wheel
// that fits on a phone's screen.
constexpr float kTurnStep = 0.05f;

uint64_t Mix(uint64_t h, uint64_t v) {
    return HashMix(h, v);
}

}  // namespace

PieCache::~PieCache() {
    for (auto& [owner, e] : entries_)
        if (e.texture) RetireTexture(recorder_, e.texture);
}

SDL_Texture* PieCache::Get(const void* owner, int size, const std::vector<uint32_t>& slices,
                           const PieStyle& style) {
    if (size <= 0 || size > 4096 || slices.empty()) return nullptr;
    PieStyle s = style;
    float turn = std::fmod(s.angle, 360.0f);
    if (turn < 0) turn += 360.0f;
    // Rounding before hashing lets tiny turns reuse the picture: 12.33 / 0.05 = 246.6, rounds to
    // 247, giving 12.35.
    s.angle = std::round(turn / kTurnStep) * kTurnStep;
    uint64_t key = Mix(static_cast<uint64_t>(size), FloatBits(s.angle));
    for (uint32_t c : slices) key = Mix(key, c);
    key = Mix(Mix(Mix(key, s.divider), FloatBits(s.dividerPixels)),
              Mix(s.rim, FloatBits(s.rimPixels)));
    key = Mix(key, FloatBits(s.shine));

    Entry& e = entries_[owner];
    e.lastUsed = frame_;
    if (e.texture && e.key == key && e.size == size) return e.texture;
    // A texture's dimensions are fixed at creation, so a new size needs a new texture; a new key
    // alone repaints in place.
    if (e.texture && e.size != size) {
        RetireTexture(recorder_, e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, size, size);
        if (!e.texture) {
            // Drops the entry that entries_[owner] inserted, so a later call tries again; `e`
            // dangles from here.
            entries_.erase(owner);
            return nullptr;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    } else if (recorder_) {
        recorder_->Retiring(e.texture);  // a call of this frame still to draw sees the old one
    }
    painter_.Paint(size, slices, s, pixels_);
    // The pitch is in bytes, four per ARGB8888 pixel.
    SDL_UpdateTexture(e.texture, nullptr, pixels_.data(), size * 4);
    StampTexture(recorder_, e.texture);
    e.size = size;
    e.key = key;
    ++paintings_;
    return e.texture;
}

void PieCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Last used at frame 10, an entry goes when frame_ reaches 191.
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            if (it->second.texture) RetireTexture(recorder_, it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace velmora
