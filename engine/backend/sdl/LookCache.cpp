/*
 * Flattens a look, a list of coloured shapes, into one texture, so that it can be drawn with a
 * single copy. Get finds a picture by the hash of its parts, or has Compose build one on the CPU
 * once the look has earned it; until then it returns an empty picture. The sighting tables and the
 * idle rule in EndFrame share the counter frame_, so EndFrame has to run once per frame for either
 * to work.
 */
#include "engine/backend/sdl/LookCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backend/sdl/HashMix.h"
#include "engine/backend/sdl/ShapeRaster.h"

namespace velmora {

namespace {
constexpr long kIdleFrames = 300;
constexpr long kOnceIdleFrames = 3;  // a picture drawn in one frame only (the start of a fade)
constexpr int kMaxSide = 4096;

uint64_t Mix(uint64_t h, uint64_t v) {
    return HashMix(h, v);
}
}  // namespace

// Goes through RetireTexture so that the recorder draws any kept call that uses a texture before
// it is destroyed; the recorder, when there is one, must therefore still be alive here.
LookCache::~LookCache() {
    for (auto& [key, e] : pictures_)
        if (e.picture.texture) RetireTexture(recorder_, e.picture.texture);
}

size_t LookCache::bytes() const {
    size_t n = 0;
    for (const auto& [key, e] : pictures_)
        n += static_cast<size_t>(e.picture.width) * static_cast<size_t>(e.picture.height) * 4;
    return n;
}

// The look's address seeds the hash, so equal parts under two looks get separate entries. Without
// colours, every tint of the same shapes hashes alike, which is how Get recognises a fade. The low
// halves are cast to 32 bits first, since a negative value would otherwise spread its sign over
// the high half.
uint64_t LookCache::Hash(const void* look, std::span<const Part> parts, bool withColours) {
    uint64_t h = reinterpret_cast<uintptr_t>(look);
    for (const Part& p : parts) {
        h = Mix(h, static_cast<uint64_t>(p.shape));
        h = Mix(h, (static_cast<uint64_t>(FloatBits(p.cx)) << 32) | FloatBits(p.cy));
        h = Mix(h, (static_cast<uint64_t>(FloatBits(p.boxWidth)) << 32) | FloatBits(p.boxHeight));
        h = Mix(h, (static_cast<uint64_t>(p.width) << 32) | static_cast<uint32_t>(p.height));
        h = Mix(h, (static_cast<uint64_t>(p.radius) << 32) | static_cast<uint32_t>(p.degrees));
        if (withColours) h = Mix(h, p.color.Packed());
    }
    return h;
}

// Tells whether a key has come up in every frame for long enough. The mask picks a slot only if
// the table's size is a power of two. Keys sharing a slot evict each other, which merely delays
// the answer. A gap restarts the count: seen in frames 10 and 11 and then in 13, it counts from
// 13.
bool LookCache::HeldSteady(std::vector<Sighting>& table, uint64_t key, long frame) {
    Sighting& s = table[key & (table.size() - 1)];
    if (s.key != key || s.last < frame - 1) {
        s.key = key;
        s.first = frame;
    }
    s.last = frame;
    return frame - s.first >= kSteadyFrames;
}

LookCache::Picture LookCache::Get(const void* look, std::span<const Part> parts) {
    if (parts.empty()) return {};
    const uint64_t key = Hash(look, parts, true);
    auto [first, last] = pictures_.equal_range(key);
    // Different parts can share a hash, so the parts themselves are compared before a picture is
    // handed out.
    for (auto it = first; it != last; ++it)
        if (std::equal(parts.begin(), parts.end(), it->second.parts.begin(),
                       it->second.parts.end())) {
            it->second.lastUsed = frame_;
            return it->second.picture;
        }
    // The shapes were drawn in the last frame (some other colour): a fade, composed once it holds.
    const uint64_t shapes = Hash(look, parts, false);
    Sighting& seen = shapesSeen_[shapes & (shapesSeen_.size() - 1)];
    if (seen.key != shapes) seen = Sighting{shapes, -2, -2};
    // Only the first lookup in a frame moves the times on, so a second one with the same shapes
    // still sees the earlier frame.
    if (seen.last != frame_) {
        seen.first = seen.last;  // here: the frame before this one that drew these shapes
        seen.last = frame_;
    }
    // Not in the very first frame, though: it is shown as soon as it can be, and the parts it
    // draws one by one serve a light coming up over the next frames as well.
    const bool fresh = seen.first < frame_ - 1 && frame_ > 0;
    // HeldSteady comes first so that it records the sighting even when the shapes are fresh. In
    // frame 10, shapes last drawn in frame 7 are composed at once; if drawn in frame 9 in another
    // colour, they wait until this colour holds.
    if (!HeldSteady(sightings_, key, frame_) && !fresh) return {};
    Picture picture = Compose(parts);
    if (!picture.texture) return {};
    auto fill = [&](Entry& e) {
        e.parts.assign(parts.begin(), parts.end());
        e.picture = picture;
        e.made = e.lastUsed = frame_;
    };
    // A spare node is rekeyed and refilled, which saves allocating a map node and reuses the
    // storage of its parts.
    if (spare_.empty()) {
        fill(pictures_.emplace(key, Entry{})->second);
    } else {
        auto node = std::move(spare_.back());
        spare_.pop_back();
        node.key() = key;
        fill(node.mapped());
        pictures_.insert(std::move(node));
    }
    return picture;
}

LookCache::Picture LookCache::Compose(std::span<const Part> parts) {
    if (masks_.size() < parts.size()) masks_.resize(parts.size());
    std::span<Mask> masks(masks_.data(), parts.size());
    for (Mask& m : masks) {
        // Empty coverage marks a part that draws nothing; the row loop skips it.
        m.coverage.clear();
        m.left = m.top = m.width = m.height = 0;
    }
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        Mask& m = masks[i];
        if (p.width <= 0 || p.height <= 0) continue;
        // A half turn leaves a rectangle unchanged, so it needs no rasterising. The size is
        // truncated but the corner comes from the full box: width 10.6 centred at 20 covers 10
        // pixels from floor(14.7) = 14.
        if (p.shape == Shape::Rect && p.degrees % 180 == 0) {
            m.width = std::min(std::max(static_cast<int>(p.boxWidth), 1), kMaxSide);
            m.height = std::min(std::max(static_cast<int>(p.boxHeight), 1), kMaxSide);
            Grow(m.coverage, static_cast<size_t>(m.width) * static_cast<size_t>(m.height));
            std::fill(m.coverage.begin(), m.coverage.end(), uint8_t{255});
            m.left = static_cast<int>(std::floor(p.cx - p.boxWidth * 0.5f));
            m.top = static_cast<int>(std::floor(p.cy - p.boxHeight * 0.5f));
        } else {
            RasterShape(p.shape, std::min(p.width, kMaxSide), std::min(p.height, kMaxSide),
                        static_cast<float>(p.radius), static_cast<float>(p.degrees), m.width,
                        m.height, m.coverage);
            if (m.width <= 0 || m.height <= 0) continue;
            // Where the painter would copy the part's mask: its box's centre less half the mask.
            m.left = static_cast<int>(std::floor(p.cx - static_cast<float>(m.width) * 0.5f));
            m.top = static_cast<int>(std::floor(p.cy - static_cast<float>(m.height) * 0.5f));
        }
        // The first mask sets the bounds; starting from the zeros would stretch the picture to the
        // origin.
        if (!any) {
            left = m.left;
            top = m.top;
            right = m.left + m.width;
            bottom = m.top + m.height;
            any = true;
        }
        left = std::min(left, m.left);
        top = std::min(top, m.top);
        right = std::max(right, m.left + m.width);
        bottom = std::max(bottom, m.top + m.height);
    }
    const int w = right - left, h = bottom - top;
    if (!any || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return {};
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return {};
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Row by row, each part over the ones before it, in premultiplied colour: the picture copied
    // over a background blends to what the parts copied one by one would.
    std::vector<float>& acc = acc_;
    std::vector<uint32_t>& row = row_;
    Grow(acc, static_cast<size_t>(w) * 4);
    Grow(row, static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        for (size_t i = 0; i < parts.size(); ++i) {
            const Mask& m = masks[i];
            const int my = y + top - m.top;
            if (m.coverage.empty() || my < 0 || my >= m.height) continue;
            const Rgba8 c = parts[i].color;
            const float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f;
            const uint8_t* cov = m.coverage.data() + static_cast<size_t>(my) * m.width;
            float* out = acc.data() + static_cast<size_t>(m.left - left) * 4;
            for (int x = 0; x < m.width; ++x, out += 4) {
                // The alpha the part's own texture would carry: coverage times its alpha.
                const uint32_t a8 = static_cast<uint32_t>(cov[x]) * c.a / 255u;
                if (a8 == 0) continue;
                // Coverage 128 with alpha 128 gives a8 = 64, so about a quarter of the new colour
                // goes over what is there.
                const float a = static_cast<float>(a8) / 255.0f, keep = 1.0f - a;
                out[0] = r * a + out[0] * keep;
                out[1] = g * a + out[1] * keep;
                out[2] = b * a + out[2] * keep;
                out[3] = a + out[3] * keep;
            }
        }
        for (int x = 0; x < w; ++x) {
            const float* px = acc.data() + static_cast<size_t>(x) * 4;
            const float a = px[3];
            if (a <= 0.0f) {
                row[static_cast<size_t>(x)] = 0;
                continue;
            }
            // SDL's blend mode multiplies by alpha itself, so the premultiplied colour is divided
            // back here; pixels with no alpha were skipped above, which avoids dividing by zero.
            auto channel = [&](float v) {
                return static_cast<uint32_t>(std::clamp(v / a, 0.0f, 1.0f) * 255.0f + 0.5f);
            };
            const uint32_t a8 = static_cast<uint32_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
            row[static_cast<size_t>(x)] =
                (a8 << 24) | (channel(px[0]) << 16) | (channel(px[1]) << 8) | channel(px[2]);
        }
        SDL_Rect band{0, y, w, 1};
        SDL_UpdateTexture(t, &band, row.data(), w * 4);
    }
    StampTexture(recorder_, t);
    return {t, left, top, w, h};
}

void LookCache::EndFrame() {
    ++frame_;
    // Few pictures are kept (a handful of looks at a few sizes), so all are looked at each frame.
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        const Entry& e = it->second;
        const long idle = frame_ - e.lastUsed;
        // A picture used only in the frame that made it goes after 3 idle frames, others after
        // 300.
        if (idle > kIdleFrames || (e.lastUsed == e.made && idle > kOnceIdleFrames)) {
            if (e.picture.texture) RetireTexture(recorder_, e.picture.texture);
            if (spare_.size() < kSpareEntries) {
                if (spare_.capacity() == 0) spare_.reserve(kSpareEntries);
                // The next position is taken first, because extracting the node takes it out of
                // the map. The parked entry keeps a stale texture pointer, which is harmless: the
                // destructor walks only pictures_, and Get overwrites it on reuse.
                auto next = std::next(it);
                spare_.push_back(pictures_.extract(it));
                it = next;
            } else {
                it = pictures_.erase(it);
            }
        } else {
            ++it;
        }
    }
}

}  // namespace velmora
