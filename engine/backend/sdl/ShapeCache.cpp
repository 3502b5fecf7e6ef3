#include "engine/backend/sdl/ShapeCache.h"

#include <algorithm>

#include "engine/backend/sdl/ShapeRaster.h"

namespace velmora {

namespace {
constexpr int kMaxSide = 4096;
constexpr size_t kKeepWhenBelow = 256;  // a small cache of masks is never trimmed
constexpr long kIdleFrames = 300;
// A texture drawn in one frame only (a step of a size animation, the first colour of a fade) is
// let go a few frames later: a pop-in of a screen's buttons would otherwise keep one texture per
// step of it.
constexpr long kOnceIdleFrames = 3;
// White masks go soon after the last fade that used them.
constexpr long kWhiteIdleFrames = 30;
// Textures are filled this many pixels at a time, so the buffer between the coverage and the
// texture stays small however large the shape.
constexpr size_t kUploadPixels = 16384;

Shape ShapeOf(uint64_t key) {
    return static_cast<Shape>(key >> 50);
}
int DegreesOf(uint64_t key) {
    return static_cast<int>((key >> 41) & 511u);
}
int WidthOf(uint64_t key) {
    return static_cast<int>((key >> 28) & 8191u);
}
int HeightOf(uint64_t key) {
    return static_cast<int>((key >> 15) & 8191u);
}
int RadiusOf(uint64_t key) {
    return static_cast<int>(key & 32767u);
}
}  // namespace

template <typename Map>
void ShapeCache::Prefill(Map& map, Spares<Map>& spares) {
    spares.nodes.reserve(Spares<Map>::kMost);
    typename Map::key_type key{};
    for (size_t i = 0; i < Spares<Map>::kMost; ++i)
        spares.nodes.push_back(map.extract(map.emplace(key, typename Map::mapped_type{}).first));
}

template <typename Map>
typename Map::iterator ShapeCache::Erase(Map& map, typename Map::iterator it, Spares<Map>& spares) {
    if (spares.nodes.size() >= Spares<Map>::kMost) return map.erase(it);
    if (spares.nodes.capacity() == 0) spares.nodes.reserve(Spares<Map>::kMost);
    auto next = std::next(it);
    spares.nodes.push_back(map.extract(it));
    return next;
}

template <typename Map>
typename Map::iterator ShapeCache::Add(Map& map, const typename Map::key_type& key,
                                       typename Map::mapped_type value, Spares<Map>& spares) {
    if (spares.nodes.empty()) return map.emplace(key, std::move(value)).first;
    auto node = std::move(spares.nodes.back());
    spares.nodes.pop_back();
    node.key() = key;
    node.mapped() = std::move(value);
    return map.insert(std::move(node)).position;
}

ShapeCache::ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {
    masks_.reserve(512);
    tinted_.reserve(512);
    holding_.reserve(512);
    newlyMade_.reserve(512);
    newMasks_.reserve(512);
    // Entries ready for the first shapes seen, so that a screen's first frames and the new
    // sizes of a growing shape take no allocation.
    Prefill(masks_, spareMasks_);
    Prefill(tinted_, spareTinted_);
}

ShapeCache::~ShapeCache() {
    for (auto& [key, m] : masks_)
        if (m.white) RetireTexture(recorder_, m.white);
    for (auto& [key, t] : tinted_)
        if (t.texture) RetireTexture(recorder_, t.texture);
    for (auto& [key, t] : over_)
        if (t.texture) RetireTexture(recorder_, t.texture);
}

size_t ShapeCache::whiteCount() const {
    size_t n = 0;
    for (const auto& [key, m] : masks_) n += m.white != nullptr;
    return n;
}

size_t ShapeCache::bytes() const {
    size_t n = 0;
    for (const auto& [key, m] : masks_) {
        const size_t pixels = static_cast<size_t>(m.width) * static_cast<size_t>(m.height);
        n += m.coverage.capacity() + (m.white ? pixels * 4 : 0);
    }
    for (const auto& [key, t] : tinted_) {
        auto m = masks_.find(key.mask);
        if (m != masks_.end())
            n += static_cast<size_t>(m->second.width) * static_cast<size_t>(m->second.height) * 4;
    }
    for (const auto& [key, t] : over_) {
        auto m = masks_.find(key.mask);
        if (m != masks_.end())
            n += static_cast<size_t>(m->second.width) * static_cast<size_t>(m->second.height) * 4;
    }
    return n;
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
    auto it = masks_.find(key);
    const bool added = it == masks_.end();
    if (added) {
        it = Add(masks_, key, Mask_{}, spareMasks_);
        it->second.made = frame_;
        newMasks_.push_back(key);
    }
    Mask_& m = it->second;
    if (m.lastUsed != frame_) {
        m.drawnBefore = m.lastUsed;
        m.lastUsed = frame_;
    }
    if (added) {
        Coverage(m, key);
        if (m.width <= 0 || m.height <= 0) std::vector<uint8_t>().swap(m.coverage);
    }
    if (m.width <= 0 || m.height <= 0) return nullptr;
    return &m;
}

const std::vector<uint8_t>& ShapeCache::Coverage(Mask_& m, uint64_t key) {
    m.coverageUsed = frame_;
    if (m.coverage.empty()) {
        if (m.coverage.capacity() == 0 && !spareCoverage_.empty()) {
            // The smallest spare that holds the mask, else the largest.
            int w = 0, h = 0;
            TurnedSize(WidthOf(key), HeightOf(key), static_cast<float>(DegreesOf(key)), w, h);
            const size_t need = static_cast<size_t>(w) * static_cast<size_t>(h);
            size_t pick = 0;
            for (size_t i = 1; i < spareCoverage_.size(); ++i) {
                const size_t have = spareCoverage_[i].capacity(),
                             best = spareCoverage_[pick].capacity();
                if (best < need ? have > best : (have >= need && have < best)) pick = i;
            }
            m.coverage.swap(spareCoverage_[pick]);
            spareCoverage_[pick].swap(spareCoverage_.back());
            spareCoverage_.pop_back();
        }
        RasterShape(ShapeOf(key), WidthOf(key), HeightOf(key), static_cast<float>(RadiusOf(key)),
                    static_cast<float>(DegreesOf(key)), m.width, m.height, m.coverage);
        ++rasterizations_;
        holding_.push_back(key);
    }
    return m.coverage;
}

SDL_Texture* ShapeCache::MakeTexture(Mask_& m, uint64_t key, Rgba8 c) {
    const std::vector<uint8_t>& coverage = Coverage(m, key);
    const bool opaque = c.a == 255 && std::all_of(coverage.begin(), coverage.end(),
                                                  [](uint8_t v) { return v == 255; });
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, opaque ? opaqueFormat_ : Uint32{SDL_PIXELFORMAT_ARGB8888},
                          SDL_TEXTUREACCESS_STATIC, m.width, m.height);
    if (!t) return nullptr;
    const size_t rowPixels = static_cast<size_t>(m.width);
    const int rowsAtOnce = static_cast<int>(std::max<size_t>(1, kUploadPixels / rowPixels));
    pixels_.resize(std::min(coverage.size(), rowPixels * static_cast<size_t>(rowsAtOnce)));
    for (int top = 0; top < m.height; top += rowsAtOnce) {
        const int rows = std::min(rowsAtOnce, m.height - top);
        const uint8_t* from = coverage.data() + static_cast<size_t>(top) * rowPixels;
        Colour(from, rowPixels * static_cast<size_t>(rows), c, pixels_.data());
        SDL_Rect band{0, top, m.width, rows};
        SDL_UpdateTexture(t, &band, pixels_.data(), m.width * 4);
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    StampTexture(recorder_, t);
    return t;
}

void ShapeCache::Colour(const uint8_t* coverage, size_t count, Rgba8 c, uint32_t* pixels) {
    const uint32_t rgb = c.Packed() & 0x00FFFFFFu;
    // The alpha the renderer's tint would give: coverage times the colour's alpha, truncated.
    for (size_t i = 0; i < count; ++i)
        pixels[i] = ((static_cast<uint32_t>(coverage[i]) * c.a / 255u) << 24) | rgb;
}

SDL_Texture* ShapeCache::MakeOver(Mask_& m, uint64_t key, Rgba8 c, Rgba8 under) {
    const std::vector<uint8_t>& coverage = Coverage(m, key);
    const size_t pixels = static_cast<size_t>(m.width) * static_cast<size_t>(m.height);
    if (coverage.size() < pixels) return nullptr;
    // The shape and the colour under it side by side, blended by the blitter the software
    // renderer copies with.
    std::vector<uint32_t> shape(pixels), picture(pixels, under.Packed() | 0xFF000000u);
    Colour(coverage.data(), pixels, c, shape.data());
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(shape.data(), m.width, m.height, 32,
                                                           m.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* onto = SDL_CreateRGBSurfaceWithFormatFrom(picture.data(), m.width, m.height, 32,
                                                           m.width * 4, SDL_PIXELFORMAT_ARGB8888);
    bool blended = from && onto && SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND) == 0 &&
                   SDL_BlitSurface(from, nullptr, onto, nullptr) == 0;
    SDL_FreeSurface(from);
    SDL_FreeSurface(onto);
    if (!blended) return nullptr;
    for (uint32_t& p : picture) p |= 0xFF000000u;  // copied as it is: opaque
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, opaqueFormat_, SDL_TEXTUREACCESS_STATIC, m.width, m.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, picture.data(), m.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    StampTexture(recorder_, t);
    return t;
}

SDL_Texture* ShapeCache::Over(Shape shape, int w, int h, int radius, int degrees, Rgba8 color,
                              Rgba8 under) {
    uint64_t key = 0;
    Mask_* m = Find(shape, w, h, radius, degrees, key);
    if (!m) return nullptr;
    const OverKey k{key, color.Packed(), under.Packed()};
    auto it = over_.find(k);
    if (it == over_.end()) {
        SDL_Texture* t = MakeOver(*m, key, color, under);
        if (!t) return nullptr;
        it = Add(over_, k, Tinted{t, frame_, frame_}, spareOver_);
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

SDL_Texture* ShapeCache::White(Mask_& m, uint64_t key) {
    m.whiteUsed = frame_;
    if (!m.white) m.white = MakeTexture(m, key, Rgba8{});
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
    return m ? White(*m, key) : nullptr;
}

ShapeCache::Drawable ShapeCache::Get(Shape shape, int w, int h, int radius, int degrees,
                                     Rgba8 color) {
    uint64_t key = 0;
    Mask_* m = Find(shape, w, h, radius, degrees, key);
    if (!m) return {};
    const TintKey tk{key, color.Packed()};
    auto it = tinted_.find(tk);
    if (it == tinted_.end()) {
        // A shape not drawn in the last frame is not in the middle of a fade: baked at once. One
        // drawn in the last frame in another colour is changing, and gets a texture of its own
        // once its colour holds still.
        const bool fresh = m->drawnBefore < frame_ - 1;
        if (HeldSteady(tk) || fresh) {
            if (SDL_Texture* t = MakeTexture(*m, key, color)) {
                it = Add(tinted_, tk, Tinted{t, frame_, frame_}, spareTinted_);
                newlyMade_.push_back(tk);
            }
        }
    }
    if (it != tinted_.end()) {
        it->second.lastUsed = frame_;
        return {it->second.texture, true, m->width, m->height};
    }
    if (!m->white) DropFirstColours(key);
    return {White(*m, key), false, m->width, m->height};
}

// A shape that starts to fade the frame after it first showed (the title's light coming up, a
// window fading in) has just been baked in its first colour, which the fade leaves behind: that
// texture goes before the white mask is made, not a few frames later, so the two are never held
// together at the start of a screen.
void ShapeCache::DropFirstColours(uint64_t mask) {
    for (size_t i = 0; i < newlyMade_.size();) {
        auto it = tinted_.find(newlyMade_[i]);
        const bool stale = it != tinted_.end() && newlyMade_[i].mask == mask &&
                           it->second.lastUsed == it->second.made && it->second.made < frame_;
        if (!stale) {
            ++i;
            continue;
        }
        RetireTexture(recorder_, it->second.texture);
        Erase(tinted_, it, spareTinted_);
        newlyMade_[i] = newlyMade_.back();
        newlyMade_.pop_back();
    }
}

void ShapeCache::LetCoverageGo(std::vector<uint8_t>& coverage) {
    if (coverage.capacity() == 0) return;
    size_t held = coverage.capacity();
    for (const std::vector<uint8_t>& spare : spareCoverage_) held += spare.capacity();
    if (spareCoverage_.size() < kSpareCoverage && coverage.capacity() <= kSpareCoverageBytes &&
        held <= kSpareCoverageTotal) {
        if (spareCoverage_.capacity() == 0) spareCoverage_.reserve(kSpareCoverage);
        coverage.clear();
        spareCoverage_.push_back(std::move(coverage));
    }
    std::vector<uint8_t>().swap(coverage);
}

void ShapeCache::EndFrame() {
    // Coverage is let go once a whole frame has passed without a texture made from it (the frame
    // after a shape first shows is often the first of a fade, which needs its white mask).
    for (size_t i = 0; i < holding_.size();) {
        auto it = masks_.find(holding_[i]);
        if (it == masks_.end() || it->second.coverageUsed < frame_ - 1) {
            if (it != masks_.end()) LetCoverageGo(it->second.coverage);
            holding_[i] = holding_.back();
            holding_.pop_back();
        } else {
            ++i;
        }
    }
    // Textures made a few frames ago and not drawn since.
    for (size_t i = 0; i < newlyMade_.size();) {
        auto it = tinted_.find(newlyMade_[i]);
        if (it != tinted_.end() && frame_ - it->second.made < kOnceIdleFrames) {
            ++i;
            continue;
        }
        if (it != tinted_.end() && it->second.lastUsed == it->second.made) {
            RetireTexture(recorder_, it->second.texture);
            Erase(tinted_, it, spareTinted_);
        }
        newlyMade_[i] = newlyMade_.back();
        newlyMade_.pop_back();
    }
    // Masks made a few frames ago and drawn in that frame only (the sizes a growing shape passes
    // through) go with their textures; a mask drawn again stays.
    for (size_t i = 0; i < newMasks_.size();) {
        auto it = masks_.find(newMasks_[i]);
        if (it != masks_.end() && frame_ - it->second.made < kOnceIdleFrames) {
            ++i;
            continue;
        }
        if (it != masks_.end() && it->second.lastUsed == it->second.made && !it->second.white) {
            LetCoverageGo(it->second.coverage);
            Erase(masks_, it, spareMasks_);
        }
        newMasks_[i] = newMasks_.back();
        newMasks_.pop_back();
    }
    ++frame_;
    if (frame_ % 15 != 0) return;
    for (auto it = tinted_.begin(); it != tinted_.end();) {
        const Tinted& t = it->second;
        if (frame_ - t.lastUsed > kIdleFrames) {
            if (t.texture) RetireTexture(recorder_, t.texture);
            it = Erase(tinted_, it, spareTinted_);
        } else {
            ++it;
        }
    }
    for (auto it = over_.begin(); it != over_.end();) {
        const Tinted& t = it->second;
        if (frame_ - t.lastUsed > kIdleFrames) {
            if (t.texture) RetireTexture(recorder_, t.texture);
            it = Erase(over_, it, spareOver_);
        } else {
            ++it;
        }
    }
    const bool trim = masks_.size() >= kKeepWhenBelow;
    for (auto it = masks_.begin(); it != masks_.end();) {
        Mask_& m = it->second;
        if (m.white && frame_ - m.whiteUsed > kWhiteIdleFrames) {
            RetireTexture(recorder_, m.white);
            m.white = nullptr;
        }
        if (trim && frame_ - m.lastUsed > kIdleFrames) {
            if (m.white) RetireTexture(recorder_, m.white);
            LetCoverageGo(m.coverage);
            it = Erase(masks_, it, spareMasks_);
        } else {
            ++it;
        }
    }
}

}  // namespace velmora
