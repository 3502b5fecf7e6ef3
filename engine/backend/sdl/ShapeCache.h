#pragma once
// ShapeCache: each basic shape at each pixel size rasterised into a coverage mask and kept as
// textures. A shape gets a texture of its own with its colour baked in, so the copy needs no tint:
// the software renderer blends a plain texture about eight times faster than one it has to tint on
// the way (and a fill it has to blend about four times slower). A shape seen for the first time is
// baked at once; one whose colour changes from frame to frame (a fade) is drawn from a white mask
// tinted per draw, as one texture serves every colour, and is baked again once its colour has held
// for a few frames. The coverage itself is only kept while textures are being made from it, and
// white masks only while something fades: a texture is four bytes a pixel, and a steady screen
// needs one per shape. Textures not drawn for a while are let go.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/FrameRecorder.h"
#include "engine/render/Shape.h"

namespace velmora {

// A colour as the renderer takes it, one byte a channel.
struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    uint32_t Packed() const {
        return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
               (static_cast<uint32_t>(g) << 8) | b;
    }
    bool operator==(const Rgba8&) const = default;
};

class ShapeCache {
  public:
    // The frame's recorder, told when a texture's pixels change or it goes.
    void SetRecorder(FrameRecorder* recorder) { recorder_ = recorder; }
    // The window's pixel format. When it is four bytes of red, green and blue without alpha, a
    // texture whose every pixel is opaque (a rectangle's strip in an opaque colour, a dot blended
    // over its background) is made in it: the software renderer copies such a texture to the
    // window as it is, row by row, at about half the cost of converting every pixel of one with
    // alpha.
    void SetWindowFormat(Uint32 format) {
        opaqueFormat_ =
            format == SDL_PIXELFORMAT_RGB888 ? format : Uint32{SDL_PIXELFORMAT_ARGB8888};
    }
    explicit ShapeCache(SDL_Renderer* renderer);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // What to copy for that shape at that size (pixels, at most 4096 a side), turned
    // counter-clockwise by whole degrees, in that colour: a texture with the colour baked in
    // (`tinted` true: copy it as it is), or the white mask (`tinted` false: tint it at the copy).
    // A turned mask is larger than the shape: the texture's own size says by how much. Turns are
    // drawn into the mask because the software renderer turns a texture at every copy, at a cost
    // far above a plain copy. A null texture when it cannot be made.
    struct Drawable {
        SDL_Texture* texture = nullptr;
        bool tinted = false;
        int width = 0, height = 0;
    };
    Drawable Get(Shape shape, int width, int height, int cornerRadius, int degrees, Rgba8 color);
    // The white mask alone (tinted at every copy).
    SDL_Texture* Mask(Shape shape, int width, int height, int cornerRadius, int degrees = 0);
    // The shape in `color` already blended over the opaque colour `under`: an opaque texture
    // (copied without blending) whose pixels are those the blended copy over `under` would leave,
    // as the software renderer's own blitter makes them. For a shape whose colour holds still
    // (one `Get` gives baked); null when it cannot be made.
    SDL_Texture* Over(Shape shape, int width, int height, int cornerRadius, int degrees,
                      Rgba8 color, Rgba8 under);

    // Called once a frame: lets go of coverage no longer being made into textures, of white masks
    // nothing fades with any more, and of masks and colours unused for a few seconds.
    void EndFrame();
    size_t size() const { return masks_.size(); }
    size_t tintedCount() const { return tinted_.size(); }
    size_t overCount() const { return over_.size(); }
    size_t whiteCount() const;
    // Bytes held: textures (four a pixel) and kept coverage (one a pixel).
    size_t bytes() const;
    long rasterizations() const { return rasterizations_; }

  private:
    FrameRecorder* recorder_ = nullptr;
    struct Mask_ {
        std::vector<uint8_t> coverage;  // empty once no texture is being made from it
        int width = 0, height = 0;
        SDL_Texture* white = nullptr;  // made when a copy tinted on the way is asked for
        long lastUsed = -2, whiteUsed = 0, coverageUsed = 0, made = 0;
        long drawnBefore = -2;  // the last frame before this one that drew it
    };
    struct Tinted {
        SDL_Texture* texture = nullptr;
        long made = 0, lastUsed = 0;
    };
    struct TintKey {
        uint64_t mask;
        uint32_t color;
        bool operator==(const TintKey&) const = default;
    };
    struct TintHash {
        size_t operator()(const TintKey& k) const {
            return std::hash<uint64_t>()(k.mask * 0x9E3779B97F4A7C15ull ^ k.color);
        }
    };
    struct OverKey {
        uint64_t mask;
        uint32_t color, under;
        bool operator==(const OverKey&) const = default;
    };
    struct OverHash {
        size_t operator()(const OverKey& k) const {
            return TintHash()({k.mask, k.color}) * 31 ^ k.under;
        }
    };
    SDL_Texture* White(Mask_& m, uint64_t key);
    // Lets go of the mask's textures made in an earlier frame and not drawn since.
    void DropFirstColours(uint64_t mask);
    // Whether this shape has been asked for in this colour in every frame of the last few,
    // remembering it now. A fixed table, so a fade (a new colour every frame or two) costs no
    // allocation, and no texture for each step of it.
    bool HeldSteady(const TintKey& key);
    Mask_* Find(Shape shape, int& width, int& height, int cornerRadius, int degrees, uint64_t& key);
    // The mask's coverage, rasterised again if it was let go.
    const std::vector<uint8_t>& Coverage(Mask_& m, uint64_t key);
    SDL_Texture* MakeTexture(Mask_& m, uint64_t key, Rgba8 color);
    SDL_Texture* MakeOver(Mask_& m, uint64_t key, Rgba8 color, Rgba8 under);
    // `count` pixels of the mask's texture in `color` from its coverage.
    static void Colour(const uint8_t* coverage, size_t count, Rgba8 color, uint32_t* pixels);

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Mask_> masks_;
    std::unordered_map<TintKey, Tinted, TintHash> tinted_;
    std::unordered_map<OverKey, Tinted, OverHash> over_;
    static constexpr long kSteadyFrames = 8;
    struct Sighting {
        TintKey key{~0ull, 0};
        long first = -2, last = -2;  // frames of the first and latest sighting of a run of them
    };
    std::vector<Sighting> sightings_ = std::vector<Sighting>(1024);
    // Entries let go keep their node for the next entry made: a shape that grows or shrinks
    // every frame (the magnet's field breathing) is a new mask and texture every frame or two,
    // and each would otherwise be an allocation.
    template <typename Map>
    struct Spares {
        std::vector<typename Map::node_type> nodes;
        static constexpr size_t kMost = 256;
    };
    template <typename Map>
    static void Prefill(Map& map, Spares<Map>& spares);
    template <typename Map>
    static typename Map::iterator Erase(Map& map, typename Map::iterator it, Spares<Map>& spares);
    template <typename Map>
    static typename Map::iterator Add(Map& map, const typename Map::key_type& key,
                                      typename Map::mapped_type value, Spares<Map>& spares);
    Spares<std::unordered_map<uint64_t, Mask_>> spareMasks_;
    Spares<std::unordered_map<TintKey, Tinted, TintHash>> spareTinted_;
    Spares<std::unordered_map<OverKey, Tinted, OverHash>> spareOver_;
    std::vector<uint64_t> holding_;  // masks whose coverage is kept
    // Coverage let go, kept for the next shapes made: a shape that grows or shrinks a little
    // every frame (a pickup pulled in) is a new mask every frame or two.
    std::vector<std::vector<uint8_t>> spareCoverage_;
    static constexpr size_t kSpareCoverage = 16, kSpareCoverageBytes = 256 * 1024,
                            kSpareCoverageTotal = 512 * 1024;
    void LetCoverageGo(std::vector<uint8_t>& coverage);
    std::vector<TintKey> newlyMade_;  // textures of the last few frames
    std::vector<uint64_t> newMasks_;  // masks of the last few frames
    std::vector<uint32_t> pixels_;    // a few rows of a texture on their way to it
    long frame_ = 0;
    long rasterizations_ = 0;
    Uint32 opaqueFormat_ = SDL_PIXELFORMAT_ARGB8888;
};

}  // namespace velmora
