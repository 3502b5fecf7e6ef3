/*
 * Turns a label's text into glyph coverage, then paints that coverage in the label's colours into
 * a texture kept per owner. Get compares the request with the stored entry and takes the cheapest
 * way: return it as it is, recolour it through Colour, or start again in Rasterize. Both of the
 * latter end in Upload, which has Compose fill one shared buffer band by band. EndFrame advances
 * the frame count by which coverage and entries age, so it has to run once a frame, after that
 * frame's calls to Get.
 */
#include "engine/backend/sdl/TextCache.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>

namespace velmora {

namespace {
constexpr int kMinPixels = 4, kMaxPixels = 512;
constexpr long kIdleFrames = 600;
// Coverage unused this many frames is let go.
constexpr long kCoverageFrames = 30;
// The most pixels composed before each copy to the texture, unless a single row is wider. At four
// bytes a pixel it bounds the shared buffer to 64 KB.
constexpr size_t kUploadPixels = 16384;

bool Exists(const std::string& path) {
    return std::ifstream(path).good();
}

// Matters only between the lines of a multi-line label. The vertical part of the alignment is
// dropped, so moving a label from upper to lower left does not rasterise it again.
int LineAlign(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_CENTER;
    }
}
}  // namespace

// The faces are closed here, so the cache has to be gone before TTF_Quit.
TextCache::~TextCache() {
    for (auto& [owner, e] : entries_)
        if (e.texture) RetireTexture(recorder_, e.texture);
    for (TTF_Font* f : fonts_)
        if (f) TTF_CloseFont(f);
}

std::string TextCache::FindFont(bool bold, bool& found) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::string first;
    // A variable that is set wins even when its file is missing: the folders are not tried, and
    // the returned path lets the error name what was asked for. An empty variable counts as unset.
    if (const char* env = std::getenv(bold ? "VELMORA_FONT_BOLD" : "VELMORA_FONT"); env && *env) {
        found = Exists(env);
        return env;
    }
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                            "/usr/share/fonts/TTF/", "/usr/local/share/fonts/"}) {
        std::string path = std::string(dir) + file;
        if (first.empty()) first = path;
        if (Exists(path)) {
            found = true;
            return path;
        }
    }
    found = false;
    return first;
}

bool TextCache::Open(const std::string& regularPath, const std::string& boldPath,
                     std::string& error) {
    regularPath_ = regularPath;
    boldPath_ = boldPath.empty() ? regularPath : boldPath;
    // Open one size now, so a missing or broken font stops the start rather than the first label.
    if (!Font(24, false)) {
        error = "cannot open the font " + regularPath_ + ": " + TTF_GetError() +
                " (install fonts-dejavu-core or set VELMORA_FONT)";
        return false;
    }
    return true;
}

TTF_Font* TextCache::Font(int px, bool bold) {
    px = std::clamp(px, kMinPixels, kMaxPixels);
    const int weight = bold ? 1 : 0;
    // A reference to the slot, so a face opened below is stored for later calls.
    TTF_Font*& f = fonts_[weight];
    if (!f) {
        f = TTF_OpenFont(bold ? boldPath_.c_str() : regularPath_.c_str(), px);
        if (!f && bold) {  // no bold face: the regular one, made bold
            f = TTF_OpenFont(regularPath_.c_str(), px);
            if (f) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        }
        if (!f) return nullptr;
        fontSizes_[weight] = px;
    }
    // All labels of a weight share one face, so a size set for one label stays until another needs
    // a different one. The size is recorded only after it was set, so a failed change is tried
    // again at the next call.
    if (fontSizes_[weight] != px) {
        if (TTF_SetFontSize(f, px) != 0) return nullptr;
        fontSizes_[weight] = px;
    }
    return f;
}

// The texture is the box around the glyphs and their shifted copy. Glyphs of 100 by 20 with a
// shadow at (-2, 3) give left -2, top 0 and a texture of 102 by 23.
TextCache::Label TextCache::Layout(const Entry& e) {
    Label l{e.texture, e.width, e.height, 0, 0, e.width, e.height};
    if (e.shadow.color.a == 0) return l;
    l.left = std::min(0, e.shadow.dx);
    l.top = std::min(0, e.shadow.dy);
    l.textureWidth = e.width + std::abs(e.shadow.dx);
    l.textureHeight = e.height + std::abs(e.shadow.dy);
    return l;
}

void TextCache::Compose(const Entry& e, int top, int rows) {
    const Label l = Layout(e);
    const size_t w = static_cast<size_t>(l.textureWidth);
    pixels_.resize(w * static_cast<size_t>(rows));
    const Rgba8 c = e.color, sc = e.shadow.color;
    // Transparent pixels keep the glyphs' colour with an alpha of zero, so a filtered copy does
    // not pull another colour into the edges.
    const uint32_t clear = c.Packed() & 0x00FFFFFFu;
    // Each coverage times the colour's alpha (truncated, as a tint at the copy would give): one
    // look-up a pixel where a division was.
    std::array<uint8_t, 256> faceAlpha{}, shadowAlpha{};
    for (uint32_t v = 0; v < 256; ++v) {
        faceAlpha[v] = static_cast<uint8_t>(v * c.a / 255u);
        shadowAlpha[v] = static_cast<uint8_t>(v * sc.a / 255u);
    }
    // The glyphs' row of coverage at row y of the texture, for glyphs whose top is at y0; null
    // above and below them.
    auto rowAt = [&](int y, int y0) -> const uint8_t* {
        y -= y0;
        if (y < 0 || y >= e.height) return nullptr;
        return e.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(e.width);
    };
    auto at = [&](const uint8_t* row, int x) -> uint32_t {
        // A negative x becomes a huge unsigned number, so the one comparison checks both ends of
        // the row.
        return row && static_cast<unsigned>(x) < static_cast<unsigned>(e.width) ? row[x] : 0u;
    };
    // The glyphs' place inside the texture. With the shadow at (-2, 3) they start at (2, 0) and
    // the shadow at (0, 3).
    const int faceX = -l.left, faceY = -l.top;
    const bool shadowed = e.shadow.color.a != 0;
    for (int r = 0; r < rows; ++r) {
        const int y = top + r;
        uint32_t* out = pixels_.data() + static_cast<size_t>(r) * w;
        const uint8_t* face = rowAt(y, faceY);
        if (!shadowed) {
            // Without a shadow the texture is the glyphs' own size.
            if (!face) {
                std::fill(out, out + w, clear);
                continue;
            }
            for (size_t x = 0; x < w; ++x)
                out[x] = (static_cast<uint32_t>(faceAlpha[face[x]]) << 24) | clear;
            continue;
        }
        const uint8_t* shade = rowAt(y, faceY + e.shadow.dy);
        const int shadeX = faceX + e.shadow.dx;
        for (int x = 0; x < l.textureWidth; ++x) {
            // The glyphs over their shadow, as blending one onto the other would give. Where
            // only one of them covers the pixel the mix is that one's colour to the bit.
            const uint32_t fa = faceAlpha[at(face, x - faceX)];
            const uint32_t sa = shadowAlpha[at(shade, x - shadeX)];
            // The shadow shows only through what the glyphs leave open, so the sum below cannot
            // pass 255. Glyphs at 128 over a full shadow leave 127 of it, 255 in all.
            const uint32_t under = sa * (255u - fa) / 255u;
            const uint32_t a = fa + under;
            // This also takes pixels neither one covers, so the division in mix never meets an
            // alpha of zero.
            if (under == 0) {
                out[x] = (fa << 24) | clear;
                continue;
            }
            if (fa == 0) {
                out[x] = (under << 24) | (sc.Packed() & 0x00FFFFFFu);
                continue;
            }
            // Weighted by what each one adds, with half of the divisor added to round to nearest.
            // White glyphs at 128 over a black shadow at 127 give 128.
            auto mix = [&](uint32_t f, uint32_t s) { return (f * fa + s * under + a / 2) / a; };
            out[x] = (a << 24) | (mix(c.r, sc.r) << 16) | (mix(c.g, sc.g) << 8) | mix(c.b, sc.b);
        }
    }
}

// The caller has already stored text, size, weight, alignment and shadow in the entry. Everything
// from the last run is reset first, so empty text or a failed render leaves a null texture and a
// size of zero.
void TextCache::Rasterize(Entry& e, Rgba8 color) {
    if (e.texture) RetireTexture(recorder_, e.texture);
    e.texture = nullptr;
    e.width = e.height = 0;
    // Cleared, not let go: a label whose text changes every frame (the score) keeps its buffer.
    e.coverage.clear();
    e.color = color;
    ++rasterizations_;
    if (e.text.empty()) return;
    TTF_Font* font = Font(e.pixelSize, e.bold);
    if (!font) return;
    // The alignment belongs to the shared face, so it is set before each render.
    TTF_SetFontWrappedAlign(font, e.lineAlign);
    // A wrap length of 0 breaks lines only at "\n".
    SDL_Surface* s =
        TTF_RenderUTF8_Blended_Wrapped(font, e.text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!s) return;
    // The loop below reads the alpha from the top byte of each 32-bit pixel, which needs this
    // exact format.
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = converted;
        if (!s) return;
    }
    e.width = s->w;
    e.height = s->h;
    // The glyphs are kept for a few frames, in case the colour is about to change (a fade).
    e.coverage.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    // Rendered in white, a pixel's alpha is its coverage. Rows are found by the pitch, as a
    // surface may pad them, while the coverage is packed without gaps.
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<ptrdiff_t>(y) * s->pitch);
        uint8_t* cov = e.coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(s->w);
        for (int x = 0; x < s->w; ++x) cov[x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_FreeSurface(s);
    e.coverageUsed = frame_;
    // The flag keeps an owner from being listed twice when its text changes again before EndFrame
    // drops it.
    if (!e.held) holding_.push_back(e.owner);
    e.held = true;
    const Label l = Layout(e);
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  l.textureWidth, l.textureHeight);
    if (!e.texture) return;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    Upload(e);
}

void TextCache::Upload(const Entry& e) {
    // A recolour changes the pixels of a texture the frame may already have drawn.
    if (recorder_) recorder_->Retiring(e.texture);
    const Label l = Layout(e);
    // A texture 300 wide goes up 54 rows at a time. One wider than the limit would come to zero
    // rows and never advance, hence the minimum of one.
    const int rowsAtOnce =
        static_cast<int>(std::max<size_t>(1, kUploadPixels / static_cast<size_t>(l.textureWidth)));
    for (int top = 0; top < l.textureHeight; top += rowsAtOnce) {
        const int rows = std::min(rowsAtOnce, l.textureHeight - top);
        Compose(e, top, rows);
        SDL_Rect band{0, top, l.textureWidth, rows};
        SDL_UpdateTexture(e.texture, &band, pixels_.data(), l.textureWidth * 4);
    }
    StampTexture(recorder_, e.texture);
}

// Reuses the texture, so its size must still fit: Get comes here only when the shadow's offset and
// presence are unchanged.
void TextCache::Colour(Entry& e, Rgba8 c) {
    if (e.coverage.empty()) {  // let go while the colour held: the glyphs again
        Rasterize(e, c);
        return;
    }
    e.color = c;
    e.coverageUsed = frame_;
    if (e.texture) Upload(e);
}

TextCache::Label TextCache::Get(const void* owner, const std::string& text, int px, bool bold,
                                TextAlign align, Rgba8 color, Shadow shadow) {
    // Clamped before the comparison, so sizes of 2 and 3 are both stored as 4 and switching
    // between them costs nothing.
    px = std::clamp(px, kMinPixels, kMaxPixels);
    int lineAlign = LineAlign(align);
    // An invisible shadow loses its offset too, so a change in it does not look like a new shape.
    if (shadow.color.a == 0) shadow = {};
    auto [it, added] = entries_.try_emplace(owner);
    Entry& e = it->second;
    e.owner = owner;
    e.lastUsed = frame_;
    // These can change the texture's size or layout, so a recolour is not enough. A shadow that
    // fades to nothing passes here once.
    const bool reshaped = shadow.dx != e.shadow.dx || shadow.dy != e.shadow.dy ||
                          (shadow.color.a == 0) != (e.shadow.color.a == 0);
    if (added || e.text != text || e.pixelSize != px || e.bold != bold ||
        e.lineAlign != lineAlign || reshaped) {
        e.text = text;
        e.pixelSize = px;
        e.bold = bold;
        e.lineAlign = lineAlign;
        e.shadow = shadow;
        Rasterize(e, color);
    } else if (!(e.color == color) || !(e.shadow == shadow)) {
        e.shadow = shadow;
        Colour(e, color);
    }
    Label l = Layout(e);
    l.texture = e.texture;
    return l;
}

void TextCache::EndFrame() {
    for (size_t i = 0; i < holding_.size();) {
        auto it = entries_.find(holding_[i]);
        if (it == entries_.end() || it->second.coverage.empty() ||
            frame_ - it->second.coverageUsed > kCoverageFrames) {
            if (it != entries_.end()) {
                // Swapping with an empty vector gives the memory back, which clear would not.
                std::vector<uint8_t>().swap(it->second.coverage);
                it->second.held = false;
            }
            // The last owner takes the freed place, and i stays so that it is checked as well.
            holding_[i] = holding_.back();
            holding_.pop_back();
        } else {
            ++i;
        }
    }
    ++frame_;
    // Idle labels are looked for only every 120 frames, so one goes 601 to 720 frames after its
    // last use.
    if (frame_ % 120 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kIdleFrames) {
            if (it->second.texture) RetireTexture(recorder_, it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace velmora
