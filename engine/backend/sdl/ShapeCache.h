#pragma once
// ShapeCache: each basic shape at each pixel size rasterised once into a white texture with the
// shape's coverage as alpha; drawing tints it with the wanted colour. One texture serves every
// colour, and moving sprites hit the cache every frame. Sizes not drawn for a while are let go.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Shape.h"

namespace velmora {

class ShapeCache {
  public:
    explicit ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) { entries_.reserve(512); }
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // The mask of that shape at that size (pixels, at most 4096 a side), turned counter-clockwise
    // by whole degrees; null when it cannot be made. A turned mask is larger than the shape: the
    // texture's own size says by how much. Turns are drawn into the mask because the software
    // renderer turns a texture at every copy, at a cost far above a plain copy.
    SDL_Texture* Get(Shape shape, int width, int height, int cornerRadius, int degrees = 0);

    // Called once a frame: drops sizes unused for a few seconds when the cache has grown.
    void EndFrame();
    size_t size() const { return entries_.size(); }
    long rasterizations() const { return rasterizations_; }

  private:
    struct Entry {
        SDL_Texture* texture;
        long lastUsed;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<uint8_t> mask_;
    std::vector<uint32_t> pixels_;
    long frame_ = 0;
    long rasterizations_ = 0;
};

}  // namespace velmora
