#pragma once
// ScaledPicture: a part of the interface composed once at its own size (a window's panel while it
// pops in or shrinks away), kept as premultiplied pixels, and drawn at any scale and fade by
// scaling those pixels into one texture. Redrawing every shape and label at each new size of an
// entrance made each shape's texture again in every frame of it; scaling one picture costs the
// same whatever the window holds.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace velmora {

// Where the picture lands: a pixel (x, y) of the picture (its top left corner at `left`, `top`
// in drawing-area pixels) goes to pivot + (left + x - pivot) * scale.
struct PicturePlacement {
    float left = 0, top = 0;
    float pivotX = 0, pivotY = 0;
    float scaleX = 1, scaleY = 1;
};

// Scales a picture (`width` x `height` inside a one-pixel clear border, so its rows are width + 2
// long) to its place, every alpha multiplied by `alpha` (0..255): pixel (x, y) of `out` is the
// drawing-area pixel (outLeft + x, outTop + y) and shows the picture's pixel its centre falls in.
// The nearest pixel rather than a mix of four: a window scales for a quarter of a second, and at
// phone resolution a mix costs more than the rest of the frame.
void ScalePicture(const uint32_t* bordered, int width, int height, const PicturePlacement& at,
                  uint8_t alpha, int outLeft, int outTop, int outWidth, int outHeight,
                  uint32_t* out, int outPitchPixels);

class ScaledPicture {
  public:
    ScaledPicture() = default;
    ~ScaledPicture();
    ScaledPicture(const ScaledPicture&) = delete;
    ScaledPicture& operator=(const ScaledPicture&) = delete;

    // Takes the pixels of `target` (a texture drawn on as a render target, ARGB8888), which the
    // renderer must have as its target now. False when they cannot be read.
    bool Capture(SDL_Renderer* renderer, int width, int height, int left, int top);
    // The picture placed by `pivot` and `scale`, faded by `alpha`: a texture holding it in its
    // top left `shown.w` x `shown.h` pixels and the drawing-area rectangle it goes to. Null when
    // nothing would show.
    SDL_Texture* Place(SDL_Renderer* renderer, float pivotX, float pivotY, float scaleX,
                       float scaleY, uint8_t alpha, SDL_Rect& shown);
    // Writes the picture's pixels of `area` (drawing-area pixels, inside the picture, every one
    // of them opaque) into the top left of `texture`, which is at least that size and four bytes
    // a pixel with the colour in the low three. False when it cannot.
    bool CopyOpaque(SDL_Texture* texture, const SDL_Rect& area) const;
    bool empty() const { return width_ <= 0; }
    // Where the picture is, in drawing-area pixels, at its own size.
    SDL_Rect area() const { return SDL_Rect{left_, top_, width_, height_}; }
    // Nothing is shown until the next capture.
    void Forget() { width_ = 0; }
    // Lets go of the texture the picture is placed through (the picture itself is kept).
    void DropTexture();
    // Bytes held: the picture and its texture.
    size_t bytes() const;

  private:
    std::vector<uint32_t> pixels_;  // with a clear border
    int width_ = 0, height_ = 0, left_ = 0, top_ = 0;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
};

}  // namespace velmora
