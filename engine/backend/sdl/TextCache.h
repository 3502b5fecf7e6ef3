#pragma once
// TextCache: labels rasterised once and drawn as textures. Each label (keyed by the object that
// shows it) keeps its glyphs until its text, pixel size, weight or line alignment changes. The
// texture carries the label's colour, so it is copied without a tint (the software renderer
// tints a copy at several times the cost of the copy); a label that changes colour or fades has
// its kept glyph coverage coloured again, which is far cheaper than rasterising it again. Labels
// not drawn for a while are let go.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/ShapeCache.h"
#include "engine/ui/Text.h"

namespace velmora {

class TextCache {
  public:
    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) { entries_.reserve(256); }
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Where the game's font lives: $VELMORA_FONT, else the first DejaVu Sans found in the usual
    // system folders. Returns the path looked for first when none exists.
    static std::string FindFont(bool bold, bool& found);
    // Opens the regular and bold faces; false (with a message naming the path) when missing.
    bool Open(const std::string& regularPath, const std::string& boldPath, std::string& error);

    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    // The label of `owner` showing this text in that colour, ready to copy as it is; a texture
    // of null for empty text.
    Label Get(const void* owner, const std::string& text, int pixelSize, bool bold, TextAlign align,
              Rgba8 color);

    void EndFrame();
    long rasterizations() const { return rasterizations_; }
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        int lineAlign = 0;
        long lastUsed = 0;
        std::vector<uint8_t> coverage;  // the glyphs, one byte a pixel
        Rgba8 color;                    // the colour the texture is in
    };
    TTF_Font* Font(int pixelSize, bool bold);
    void Rasterize(Entry& e, Rgba8 color);
    void Colour(Entry& e, Rgba8 color);

    SDL_Renderer* renderer_;
    std::string regularPath_, boldPath_;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::unordered_map<const void*, Entry> entries_;
    std::vector<uint32_t> pixels_;
    long frame_ = 0;
    long rasterizations_ = 0;
};

}  // namespace velmora
