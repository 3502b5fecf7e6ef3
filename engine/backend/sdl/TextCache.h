#pragma once
// TextCache: labels rasterised once and drawn as textures. Each label (keyed by the object that
// shows it) keeps its glyphs until its text, pixel size, weight or line alignment changes. The
// texture carries the label's colour, so it is copied without a tint (the software renderer
// tints a copy at several times the cost of the copy); a label that changes colour or fades has
// its glyph coverage coloured again, which is far cheaper than rasterising it again. The coverage
// is kept while the label's colour is changing and let go half a second after it last did (a
// label that changes colour after that is rasterised once more). Labels not drawn for a while are
// let go. One face is opened per weight and set to each label's size in turn: every face opened
// costs its own tables and glyph cache. A label's drop shadow is its own glyphs again, offset and
// in the shadow's colour, composed under them into the label's one texture: one copy a frame and
// one texture instead of two labels'.
#include <SDL.h>

#include <SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/FrameRecorder.h"
#include "engine/backend/sdl/ShapeCache.h"
#include "engine/ui/Text.h"

namespace velmora {

// A label's drop shadow: its colour (none while clear) and how far it falls from the glyphs, in
// pixels right and down.
struct TextShadow {
    Rgba8 color{0, 0, 0, 0};
    int dx = 0, dy = 0;
    bool operator==(const TextShadow&) const = default;
};

class TextCache {
  public:
    // The frame's recorder, told when a texture's pixels change or it goes.
    void SetRecorder(FrameRecorder* recorder) { recorder_ = recorder; }
    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) { entries_.reserve(256); }
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Where the game's font lives: $VELMORA_FONT, else the first DejaVu Sans found in the usual
    // system folders. Returns the path looked for first when none exists.
    static std::string FindFont(bool bold, bool& found);
    // Opens the regular and bold faces; false (with a message naming the path) when missing.
    bool Open(const std::string& regularPath, const std::string& boldPath, std::string& error);

    using Shadow = TextShadow;
    // `width` and `height` are the glyphs' own size, which a label is laid out by; the texture
    // (`textureWidth` by `textureHeight`) holds the shadow too, and its top left corner goes at
    // (`left`, `top`) from the glyphs' top left.
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int left = 0, top = 0;
        int textureWidth = 0, textureHeight = 0;
    };
    // The label of `owner` showing this text in that colour, ready to copy as it is; a texture
    // of null for empty text.
    Label Get(const void* owner, const std::string& text, int pixelSize, bool bold, TextAlign align,
              Rgba8 color, Shadow shadow = {});

    void EndFrame();
    long rasterizations() const { return rasterizations_; }
    size_t size() const { return entries_.size(); }
    // Faces open (one per weight once both have been used).
    size_t fontCount() const { return (fonts_[0] ? 1 : 0) + (fonts_[1] ? 1 : 0); }

  private:
    FrameRecorder* recorder_ = nullptr;
    struct Entry {
        const void* owner = nullptr;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        int lineAlign = 0;
        long lastUsed = 0;
        Shadow shadow;
        std::vector<uint8_t> coverage;  // the glyphs, one byte a pixel, while the colour changes
        long coverageUsed = 0;
        bool held = false;  // listed in holding_
        Rgba8 color;        // the colour the texture is in
    };
    // The face of that weight, set to that size.
    TTF_Font* Font(int pixelSize, bool bold);
    void Rasterize(Entry& e, Rgba8 color);
    void Colour(Entry& e, Rgba8 color);
    // The texture's size and where the glyphs sit in it, for the entry's shadow.
    static Label Layout(const Entry& e);
    // Rows [top, top + rows) of the entry's texture, in its colours, into pixels_.
    void Compose(const Entry& e, int top, int rows);
    // The entry's texture filled from its coverage, a few rows at a time.
    void Upload(const Entry& e);

    SDL_Renderer* renderer_;
    std::string regularPath_, boldPath_;
    TTF_Font* fonts_[2] = {nullptr, nullptr};  // regular, bold
    int fontSizes_[2] = {0, 0};
    std::unordered_map<const void*, Entry> entries_;
    std::vector<const void*> holding_;  // labels whose coverage is kept
    std::vector<uint32_t> pixels_;      // a few rows of a texture on their way to it
    long frame_ = 0;
    long rasterizations_ = 0;
};

}  // namespace velmora
