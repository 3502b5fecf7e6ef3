#pragma once
// LookCache: a look whose parts hold still (same size, turn and colours for a few frames) is
// composed once into one texture and copied in one go. Its parts overlap and are often
// see-through (a cloud is four white puffs at 60%): drawn one by one, every overlapped pixel is
// blended once per part, at several times the cost of the single copy of their composition. A
// look that changes (a fade, a light coming up) is drawn part by part until it holds again.
#include <SDL.h>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/FrameRecorder.h"
#include "engine/backend/sdl/ShapeCache.h"
#include "engine/render/Shape.h"

namespace velmora {

class LookCache {
  public:
    // The frame's recorder, told when a texture's pixels change or it goes.
    void SetRecorder(FrameRecorder* recorder) { recorder_ = recorder; }
    // One part as the painter would copy it: its mask's shape, size, corner and turn, the centre
    // and size of its box relative to the look's centre (pixels, y down) and its final colour. An
    // upright rectangle is filled as the renderer fills one: its box cut to whole pixels.
    struct Part {
        Shape shape = Shape::Rect;
        float cx = 0, cy = 0, boxWidth = 0, boxHeight = 0;
        int width = 0, height = 0, radius = 0, degrees = 0;
        Rgba8 color;
        bool operator==(const Part&) const = default;
    };
    // The composed look: copy `texture` (width x height) with its top-left corner at the look's
    // centre plus (left, top). A null texture when the parts are not worth composing yet.
    struct Picture {
        SDL_Texture* texture = nullptr;
        int left = 0, top = 0, width = 0, height = 0;
    };

    explicit LookCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~LookCache();
    LookCache(const LookCache&) = delete;
    LookCache& operator=(const LookCache&) = delete;

    // `look` tells looks apart (the parts' table); `parts` in drawing order, basic shapes only.
    Picture Get(const void* look, std::span<const Part> parts);
    // Composes at once, held still or not (for checks).
    Picture Compose(std::span<const Part> parts);

    // Called once a frame: lets go of pictures not drawn for a few seconds.
    void EndFrame();
    size_t size() const { return pictures_.size(); }
    size_t bytes() const;

  private:
    FrameRecorder* recorder_ = nullptr;
    struct Entry {
        std::vector<Part> parts;
        Picture picture;
        long made = 0, lastUsed = 0;
    };
    static uint64_t Hash(const void* look, std::span<const Part> parts, bool withColours);

    SDL_Renderer* renderer_;
    std::unordered_multimap<uint64_t, Entry> pictures_;
    // Pictures let go keep their entry (its table of parts) for the next one made: a look that
    // grows a little every frame (a pickup coming up) is a new picture in each.
    std::vector<std::unordered_multimap<uint64_t, Entry>::node_type> spare_;
    static constexpr size_t kSpareEntries = 16;
    // Compose's buffers, kept from one picture to the next.
    struct Mask {
        std::vector<uint8_t> coverage;
        int left = 0, top = 0, width = 0, height = 0;
    };
    std::vector<Mask> masks_;
    std::vector<float> acc_;
    std::vector<uint32_t> row_;
    static constexpr long kSteadyFrames = 8;
    struct Sighting {
        uint64_t key = 0;
        long first = -2, last = -2;
    };
    // Whether this key has been seen in every frame of the last few, remembering it now.
    static bool HeldSteady(std::vector<Sighting>& table, uint64_t key, long frame);
    // Looks by their colours and shapes, and by their shapes alone: a look whose shapes were not
    // drawn in the last frame is not in the middle of a fade, and is composed at once.
    std::vector<Sighting> sightings_ = std::vector<Sighting>(256);
    std::vector<Sighting> shapesSeen_ = std::vector<Sighting>(256);  // first: the frame before
    long frame_ = 0;
};

}  // namespace velmora
