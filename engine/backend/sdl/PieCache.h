#pragma once
// PieCache: one texture for each pie chart on screen, painted again only when its size, turn or
// colours change. A turning wheel is painted once a frame while it turns (one picture, rather
// than a mask for every slice at every degree) and not at all while it rests.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/FrameRecorder.h"
#include "engine/backend/sdl/PieRaster.h"

namespace velmora {

class PieCache {
  public:
    PieCache(SDL_Renderer* renderer, FrameRecorder* recorder)
        : renderer_(renderer), recorder_(recorder) {}
    ~PieCache();
    PieCache(const PieCache&) = delete;
    PieCache& operator=(const PieCache&) = delete;

    // The picture of `owner`'s chart, size x size pixels; null when it cannot be made.
    SDL_Texture* Get(const void* owner, int size, const std::vector<uint32_t>& slices,
                     const PieStyle& style);
    // Called once a frame: lets go of charts not drawn for a while.
    void EndFrame();
    size_t size() const { return entries_.size(); }
    long paintings() const { return paintings_; }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int size = 0;
        uint64_t key = 0;
        long lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    FrameRecorder* recorder_;
    std::unordered_map<const void*, Entry> entries_;
    std::vector<uint32_t> pixels_;
    PieRaster painter_;
    long frame_ = 0;
    long paintings_ = 0;
};

}  // namespace velmora
