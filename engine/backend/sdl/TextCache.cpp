#include "engine/backend/sdl/TextCache.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace velmora {

namespace {
constexpr int kMinPixels = 4, kMaxPixels = 512;
constexpr long kIdleFrames = 600;

bool Exists(const std::string& path) {
    return std::ifstream(path).good();
}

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

TextCache::~TextCache() {
    for (auto& [owner, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

std::string TextCache::FindFont(bool bold, bool& found) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::string first;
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
    int key = px * 2 + (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(bold ? boldPath_.c_str() : regularPath_.c_str(), px);
    if (!f && bold) {  // no bold face: the regular one, made bold
        f = TTF_OpenFont(regularPath_.c_str(), px);
        if (f) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    if (f) fonts_.emplace(key, f);
    return f;
}

void TextCache::Rasterize(Entry& e, Rgba8 color) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
    e.width = e.height = 0;
    e.coverage.clear();
    ++rasterizations_;
    if (e.text.empty()) return;
    TTF_Font* font = Font(e.pixelSize, e.bold);
    if (!font) return;
    TTF_SetFontWrappedAlign(font, e.lineAlign);
    // A wrap length of 0 breaks lines only at "\n".
    SDL_Surface* s =
        TTF_RenderUTF8_Blended_Wrapped(font, e.text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!s) return;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = converted;
        if (!s) return;
    }
    e.width = s->w;
    e.height = s->h;
    e.coverage.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            e.coverage[static_cast<size_t>(y) * static_cast<size_t>(s->w) +
                       static_cast<size_t>(x)] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_FreeSurface(s);
    e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  e.width, e.height);
    if (!e.texture) return;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    Colour(e, color);
}

void TextCache::Colour(Entry& e, Rgba8 c) {
    e.color = c;
    if (!e.texture) return;
    pixels_.resize(e.coverage.size());
    const uint32_t rgb = c.Packed() & 0x00FFFFFFu;
    // The alpha a tint at the copy would give: the glyph's coverage times the colour's alpha.
    for (size_t i = 0; i < e.coverage.size(); ++i)
        pixels_[i] = ((static_cast<uint32_t>(e.coverage[i]) * c.a / 255u) << 24) | rgb;
    SDL_UpdateTexture(e.texture, nullptr, pixels_.data(), e.width * 4);
}

TextCache::Label TextCache::Get(const void* owner, const std::string& text, int px, bool bold,
                                TextAlign align, Rgba8 color) {
    px = std::clamp(px, kMinPixels, kMaxPixels);
    int lineAlign = LineAlign(align);
    auto [it, added] = entries_.try_emplace(owner);
    Entry& e = it->second;
    e.lastUsed = frame_;
    if (added || e.text != text || e.pixelSize != px || e.bold != bold ||
        e.lineAlign != lineAlign) {
        e.text = text;
        e.pixelSize = px;
        e.bold = bold;
        e.lineAlign = lineAlign;
        Rasterize(e, color);
    } else if (!(e.color == color)) {
        Colour(e, color);
    }
    return {e.texture, e.width, e.height};
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % 120 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kIdleFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace velmora
