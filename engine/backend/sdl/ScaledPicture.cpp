/*
 * Reads a render target's pixels back once, then draws them at any scale through a streaming
 * texture. Capture must succeed first: it stores the pixels inside a clear one-pixel border, as
 * straight alpha. Place then works out the rectangle covered, makes sure the texture is large
 * enough, and has ScalePicture fill its locked top left. The border gives Samples a clear pixel
 * for whatever falls outside the picture, so the copying loops need no bounds test. A width of
 * zero marks the object as empty.
 */
#include "engine/backend/sdl/ScaledPicture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {
constexpr int kMaxSide = 4096;

// The bordered pixel each output pixel of one axis shows: the one its centre falls in.
void Samples(int outStart, int count, float pivot, float scale, float left, int size,
             std::vector<int>& picked) {
    picked.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // With left and pivot 10 and scale 2, output pixel 13 has its centre at 13.5 and lands on
        // 10 + 3.5 / 2 - 10 + 1 = 2.75: bordered pixel 2, the picture's second.
        const float centre = static_cast<float>(outStart + i) + 0.5f;
        // In bordered pixels: the picture's first pixel spans 1 .. 2.
        const float at = pivot + (centre - pivot) / scale - left + 1.0f;
        // Past the picture on either side: the border, which is clear.
        picked[static_cast<size_t>(i)] = std::clamp(static_cast<int>(std::floor(at)), 0, size + 1);
    }
}
}  // namespace

void ScalePicture(const uint32_t* bordered, int width, int height, const PicturePlacement& at,
                  uint8_t alpha, int outLeft, int outTop, int outWidth, int outHeight,
                  uint32_t* out, int outPitchPixels) {
    // Samples divides by the scale, so zero has to stop here; `out` is then left unwritten.
    if (width <= 0 || height <= 0 || outWidth <= 0 || outHeight <= 0 || at.scaleX <= 0 ||
        at.scaleY <= 0)
        return;
    // Kept between calls for their capacity, so frames stop allocating once these have grown; one
    // pair per thread.
    thread_local std::vector<int> columns, rows;
    Samples(outLeft, outWidth, at.pivotX, at.scaleX, at.left, width, columns);
    Samples(outTop, outHeight, at.pivotY, at.scaleY, at.top, height, rows);
    // Each alpha faded, by table.
    uint32_t faded[256];
    // Adding 127 rounds to nearest: 200 faded by 128 gives 25727 / 255 = 100. Straight colours
    // need no fading themselves.
    for (uint32_t a = 0; a < 256; ++a) faded[a] = ((a * alpha + 127u) / 255u) << 24;
    const size_t stride = static_cast<size_t>(width) + 2;
    const int* column = columns.data();
    for (int y = 0; y < outHeight; ++y) {
        const uint32_t* from =
            bordered + static_cast<size_t>(rows[static_cast<size_t>(y)]) * stride;
        uint32_t* to = out + static_cast<size_t>(y) * static_cast<size_t>(outPitchPixels);
        if (alpha == 255) {
            for (int x = 0; x < outWidth; ++x) to[x] = from[column[x]];
        } else {
            for (int x = 0; x < outWidth; ++x) {
                const uint32_t p = from[column[x]];
                to[x] = faded[p >> 24] | (p & 0x00FFFFFFu);
            }
        }
    }
}

ScaledPicture::~ScaledPicture() {
    // SDL destroys a renderer's textures along with it, so this must run, or DropTexture be
    // called, while the renderer still exists.
    if (texture_) SDL_DestroyTexture(texture_);
}

void ScaledPicture::DropTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureWidth_ = textureHeight_ = 0;
}

size_t ScaledPicture::bytes() const {
    // Capacity rather than size: a small capture after a large one still holds the large one's
    // memory.
    return pixels_.capacity() * 4 +
           static_cast<size_t>(textureWidth_) * static_cast<size_t>(textureHeight_) * 4;
}

bool ScaledPicture::Capture(SDL_Renderer* renderer, int width, int height, int left, int top) {
    // Emptied first, so that a failure below leaves no old size describing pixels already resized
    // or overwritten.
    width_ = 0;
    if (width <= 0 || height <= 0) return false;
    const size_t stride = static_cast<size_t>(width) + 2;
    // Every pixel but the border's is read: no need to clear them first.
    pixels_.resize(stride * (static_cast<size_t>(height) + 2));
    SDL_Rect whole{0, 0, width, height};
    // Starting one row and one pixel in, with the bordered row as pitch, leaves room for the
    // border on every side.
    if (SDL_RenderReadPixels(renderer, &whole, SDL_PIXELFORMAT_ARGB8888,
                             pixels_.data() + stride + 1, static_cast<int>(stride * 4)) != 0) {
        std::vector<uint32_t>().swap(pixels_);
        return false;
    }
    // The buffer may still hold an earlier capture of another shape, so the border is cleared each
    // time.
    std::fill_n(pixels_.begin(), stride, 0u);
    std::fill_n(pixels_.end() - static_cast<long>(stride), stride, 0u);
    // Composed on clear pixels, the colours came out multiplied by their alpha: they are
    // brought back to straight alpha, as the window blends them.
    static const std::array<uint32_t, 256> reciprocal = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t a = 1; a < 256; ++a) t[a] = (255u * 65536u + a / 2) / a;  // 255 / a, 16.16
        return t;
    }();
    for (int y = 1; y <= height; ++y) {
        uint32_t* row = pixels_.data() + static_cast<size_t>(y) * stride;
        row[0] = row[stride - 1] = 0;
        for (size_t x = 1; x + 1 < stride; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            if (a == 255 || a == 0) continue;
            const uint32_t k = reciprocal[a];
            // For alpha 128, k is 130560, and a stored 64 becomes 128. The largest product, 255
            // times the entry for alpha 1, still fits 32 bits with the rounding added. The cap
            // catches a colour greater than its alpha.
            const uint32_t r = std::min(255u, (((p >> 16) & 255u) * k + 32768u) >> 16);
            const uint32_t g = std::min(255u, (((p >> 8) & 255u) * k + 32768u) >> 16);
            const uint32_t b = std::min(255u, ((p & 255u) * k + 32768u) >> 16);
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    width_ = width;
    height_ = height;
    left_ = left;
    top_ = top;
    return true;
}

bool ScaledPicture::CopyOpaque(SDL_Texture* texture, const SDL_Rect& area) const {
    // An area reaching outside the picture is refused, not clipped. Opacity is not checked here:
    // the caller answers for it.
    if (empty() || area.w <= 0 || area.h <= 0 || area.x < left_ || area.y < top_ ||
        area.x + area.w > left_ + width_ || area.y + area.h > top_ + height_)
        return false;
    const size_t stride = static_cast<size_t>(width_) + 2;
    const uint32_t* from = pixels_.data() + static_cast<size_t>(area.y - top_ + 1) * stride +
                           static_cast<size_t>(area.x - left_ + 1);
    const SDL_Rect to{0, 0, area.w, area.h};
    return SDL_UpdateTexture(texture, &to, from, static_cast<int>(stride * 4)) == 0;
}

SDL_Texture* ScaledPicture::Place(SDL_Renderer* renderer, float pivotX, float pivotY, float scaleX,
                                  float scaleY, uint8_t alpha, SDL_Rect& shown) {
    if (empty() || alpha == 0 || scaleX <= 0 || scaleY <= 0) return nullptr;
    const PicturePlacement at{
        static_cast<float>(left_), static_cast<float>(top_), pivotX, pivotY, scaleX, scaleY};
    // The picture's corners placed, rounded outwards.
    const float x0 = pivotX + (at.left - pivotX) * scaleX;
    const float x1 = pivotX + (at.left + static_cast<float>(width_) - pivotX) * scaleX;
    const float y0 = pivotY + (at.top - pivotY) * scaleY;
    const float y1 = pivotY + (at.top + static_cast<float>(height_) - pivotY) * scaleY;
    // Floor and ceiling keep partly covered edge pixels: 10.3 to 20.2 gives x 10 and width 11.
    shown.x = static_cast<int>(std::floor(x0));
    shown.y = static_cast<int>(std::floor(y0));
    shown.w = std::min(kMaxSide, static_cast<int>(std::ceil(x1)) - shown.x);
    shown.h = std::min(kMaxSide, static_cast<int>(std::ceil(y1)) - shown.y);
    if (shown.w <= 0 || shown.h <= 0) return nullptr;
    // The texture only grows, so it is often larger than the picture shown, and the caller must
    // draw just the `shown.w` x `shown.h` part.
    if (!texture_ || textureWidth_ < shown.w || textureHeight_ < shown.h) {
        if (texture_) SDL_DestroyTexture(texture_);
        // At least the picture's own size: a window popping in grows in every frame, and a
        // texture made again at each size would take fresh memory every frame.
        textureWidth_ = std::max({textureWidth_, shown.w, std::min(kMaxSide, width_ + 1)});
        textureHeight_ = std::max({textureHeight_, shown.h, std::min(kMaxSide, height_ + 1)});
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, textureWidth_, textureHeight_);
        if (!texture_) {
            // Sizes go back to zero with the null texture, so bytes() does not count one that was
            // never made.
            textureWidth_ = textureHeight_ = 0;
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect area{0, 0, shown.w, shown.h};
    // A locked area's old contents are not to be relied on; ScalePicture writes every pixel of it.
    // SDL's pitch is in bytes, hence the division by 4 below.
    if (SDL_LockTexture(texture_, &area, &pixels, &pitch) != 0) return nullptr;
    ScalePicture(pixels_.data(), width_, height_, at, alpha, shown.x, shown.y, shown.w, shown.h,
                 static_cast<uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(texture_);
    return texture_;
}

}  // namespace velmora
