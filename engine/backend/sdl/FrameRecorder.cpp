#include "engine/backend/sdl/FrameRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmora {

namespace {
// A first part shorter than this is not worth a texture the size of the window.
constexpr size_t kFewestHeldCalls = 8;
// The held texture goes when it has not been copied for this many frames.
constexpr int kUnusedFramesKept = 30;
// A scaling part's picture is kept while its window is shown (the window sent Back shrinks from
// the picture its entrance made: memory freshly taken for a picture the size of a window costs
// more than drawing it) and goes, with the texture it is placed through, this many frames after
// the window is last drawn; the texture it is composed on goes this many frames after it last
// scaled.
constexpr long kUnusedGroupFrames = 30;

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
}
uint64_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
uint64_t Pack(const SDL_Rect& r) {
    return (static_cast<uint64_t>(static_cast<uint16_t>(r.x)) << 48) ^
           (static_cast<uint64_t>(static_cast<uint16_t>(r.y)) << 32) ^
           (static_cast<uint64_t>(static_cast<uint16_t>(r.w)) << 16) ^
           static_cast<uint64_t>(static_cast<uint16_t>(r.h));
}
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
}  // namespace

FrameRecorder::FrameRecorder(SDL_Renderer* renderer) : renderer_(renderer) {
    calls_.reserve(1024);
    hashes_.reserve(1024);
    lastHashes_.reserve(1024);
}

FrameRecorder::~FrameRecorder() {
    Release();
    ReleaseWindow();
    if (groupTarget_) SDL_DestroyTexture(groupTarget_);
}

void FrameRecorder::ReleaseWindow() {
    if (window_) SDL_DestroyTexture(window_);
    window_ = nullptr;
    windowWidth_ = windowHeight_ = 0;
    heldWindowCalls_ = 0;
}

SDL_Texture* FrameRecorder::WindowTexture(int w, int h) {
    if (window_ && windowWidth_ >= w && windowHeight_ >= h) return window_;
    ReleaseWindow();
    window_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, w, h);
    if (window_) {
        windowWidth_ = w;
        windowHeight_ = h;
    }
    unusedWindowFrames_ = 0;
    return window_;
}

void FrameRecorder::WindowStarts(const SDL_Rect& panel) {
    if (!recording_ || hasWindow_) return;
    hasWindow_ = true;
    windowFrom_ = calls_.size();
    panel_ = panel;
}

void FrameRecorder::SetTargetFormat(Uint32 format) {
    if (format != SDL_PIXELFORMAT_UNKNOWN) format_ = format;
}

void FrameRecorder::Release() {
    for (Piece& piece : held_) {
        if (piece.texture) SDL_DestroyTexture(piece.texture);
        piece = Piece{};
    }
    heldPieces_ = 0;
    heldAround_ = false;
    heldCalls_ = 0;
    behind_ = false;
}

size_t FrameRecorder::heldBytes() const {
    size_t bytes = 0;
    for (int i = 0; i < heldPieces_; ++i)
        bytes += static_cast<size_t>(held_[i].rect.w) * static_cast<size_t>(held_[i].rect.h) * 4;
    bytes += static_cast<size_t>(windowWidth_) * static_cast<size_t>(windowHeight_) * 4;
    return bytes;
}

void FrameRecorder::BeginFrame(int width, int height, bool mayHold, bool mayHoldBehind) {
    calls_.clear();
    hashes_.clear();
    recording_ = true;
    direct_ = false;
    mayHold_ = mayHold;
    mayHoldBehind_ = mayHoldBehind;
    width_ = width;
    height_ = height;
    clipKnown_ = false;
    hasWindow_ = false;
    groupThisFrame_ = groupFades_ = groupComposed_ = false;
    groupFrom_ = 0;
    ++frame_;
}

void FrameRecorder::SetClip(const SDL_Rect* clip) {
    hasClip_ = clip != nullptr;
    if (clip) clip_ = *clip;
    if (!recording_) {
        SDL_RenderSetClipRect(renderer_, clip);
        clipKnown_ = false;
    }
}

void FrameRecorder::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst) {
    Call c{};
    c.kind = Kind::Copy;
    c.texture = texture;
    c.stamp = reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture));
    SDL_GetTextureColorMod(texture, &c.r, &c.g, &c.b);
    SDL_GetTextureAlphaMod(texture, &c.a);
    SDL_GetTextureBlendMode(texture, &c.blend);
    c.hasSrc = src != nullptr;
    if (src) c.src = *src;
    c.dst = dst;
    Keep(c);
}

void FrameRecorder::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst) {
    // The renderer takes a whole-pixel copy as the same copy in floats.
    Copy(texture, src,
         SDL_FRect{static_cast<float>(dst.x), static_cast<float>(dst.y), static_cast<float>(dst.w),
                   static_cast<float>(dst.h)});
}

void FrameRecorder::Fill(const SDL_Rect& rect) {
    Call c{};
    c.kind = Kind::Fill;
    SDL_GetRenderDrawColor(renderer_, &c.r, &c.g, &c.b, &c.a);
    SDL_GetRenderDrawBlendMode(renderer_, &c.blend);
    c.rect = rect;
    Keep(c);
}

void FrameRecorder::Fill(const SDL_FRect& rect) {
    Call c{};
    c.kind = Kind::FillF;
    SDL_GetRenderDrawColor(renderer_, &c.r, &c.g, &c.b, &c.a);
    SDL_GetRenderDrawBlendMode(renderer_, &c.blend);
    c.dst = rect;
    Keep(c);
}

void FrameRecorder::Keep(Call& c) {
    c.hasClip = hasClip_;
    if (hasClip_) c.clip = clip_;
    if (inGroup_) {
        groupCalls_.push_back(c);
        if (groupTarget_) DrawIntoGroup(c);
        return;
    }
    if (!recording_) {
        Draw(c);
        return;
    }
    hashes_.push_back(Hash(c, hashes_.empty() ? 0 : hashes_.back()));
    calls_.push_back(c);
    if (direct_) Draw(c);
}

uint64_t FrameRecorder::Hash(const Call& c, uint64_t h) {
    h = Mix(h, static_cast<uint64_t>(c.kind) | (static_cast<uint64_t>(c.blend) << 8) |
                   (static_cast<uint64_t>(c.r) << 32) | (static_cast<uint64_t>(c.g) << 40) |
                   (static_cast<uint64_t>(c.b) << 48) | (static_cast<uint64_t>(c.a) << 56));
    h = Mix(h, reinterpret_cast<uintptr_t>(c.texture));
    h = Mix(h, c.stamp);
    h = Mix(h, c.hasSrc ? Pack(c.src) : 1);
    h = Mix(h, c.hasClip ? Pack(c.clip) : 1);
    h = Mix(h, c.kind == Kind::Fill ? Pack(c.rect) : (Bits(c.dst.x) << 32) ^ Bits(c.dst.y));
    h = Mix(h, (Bits(c.dst.w) << 32) ^ Bits(c.dst.h));
    return h;
}

void FrameRecorder::ApplyClip(const Call& c) {
    if (clipKnown_ && appliedHasClip_ == c.hasClip &&
        (!c.hasClip || SameRect(appliedClip_, c.clip)))
        return;
    SDL_RenderSetClipRect(renderer_, c.hasClip ? &c.clip : nullptr);
    clipKnown_ = true;
    appliedHasClip_ = c.hasClip;
    appliedClip_ = c.clip;
}

void FrameRecorder::Draw(const Call& c) {
    if (recording_ || composing_) ApplyClip(c);
    switch (c.kind) {
        case Kind::Copy:
            SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(c.texture, c.a);
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_RenderCopyF(renderer_, c.texture, c.hasSrc ? &c.src : nullptr, &c.dst);
            break;
        case Kind::Fill:
        case Kind::FillF:
            SDL_SetRenderDrawBlendMode(renderer_, c.blend);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            if (c.kind == Kind::Fill)
                SDL_RenderFillRect(renderer_, &c.rect);
            else
                SDL_RenderFillRectF(renderer_, &c.dst);
            break;
    }
}

void FrameRecorder::DrawWithin(const Call& c, const SDL_Rect& to, int dx, int dy) {
    Call moved = c;
    SDL_Rect clip = to;
    if (c.hasClip) {
        SDL_Rect own{c.clip.x + dx, c.clip.y + dy, c.clip.w, c.clip.h};
        if (!SDL_IntersectRect(&own, &to, &clip)) return;
    }
    if (c.kind == Kind::Fill) {
        moved.rect.x += dx;
        moved.rect.y += dy;
        if (!SDL_HasIntersection(&moved.rect, &clip)) return;
    } else {
        // The software renderer takes a copy's or fill's place by cutting its fraction off
        // (towards zero): cut first and moved after, it lands on the same pixels as drawn in
        // place, also where the move takes it below zero.
        moved.dst.x = static_cast<float>(static_cast<int>(c.dst.x) + dx);
        moved.dst.y = static_cast<float>(static_cast<int>(c.dst.y) + dy);
        // The pixels a copy or fill can touch, rounded outwards.
        const SDL_Rect reach{static_cast<int>(moved.dst.x) - 1, static_cast<int>(moved.dst.y) - 1,
                             static_cast<int>(moved.dst.w) + 3, static_cast<int>(moved.dst.h) + 3};
        if (!SDL_HasIntersection(&reach, &clip)) return;
    }
    moved.hasClip = true;
    moved.clip = clip;
    Draw(moved);
}

void FrameRecorder::ComposeWindow(size_t calls) {
    const SDL_Rect& p = panel_;
    heldWindowCalls_ = 0;
    if (!WindowTexture(p.w, p.h)) return;
    if (SDL_SetRenderTarget(renderer_, window_) != 0) {
        ReleaseWindow();
        return;
    }
    clipKnown_ = false;
    const SDL_Rect whole{0, 0, p.w, p.h};
    for (size_t i = windowFrom_; i < windowFrom_ + calls; ++i)
        DrawWithin(calls_[i], whole, -p.x, -p.y);
    SDL_SetRenderTarget(renderer_, nullptr);
    clipKnown_ = false;
    heldPanel_ = p;
    heldWindowCalls_ = calls;
    heldWindowHash_ = windowHashes_[calls - 1];
}

void FrameRecorder::HashWindow() {
    windowHashes_.clear();
    if (!hasWindow_) return;
    uint64_t h = Pack(panel_);
    for (size_t i = windowFrom_; i < calls_.size(); ++i) {
        h = Hash(calls_[i], h);
        windowHashes_.push_back(h);
    }
}

size_t FrameRecorder::WindowPlan(bool& compose) const {
    compose = false;
    if (!hasWindow_ || !mayHold_ || panel_.w <= 0 || panel_.h <= 0 || windowHashes_.empty())
        return 0;
    const size_t n = windowHashes_.size();
    const bool fits = window_ && heldWindowCalls_ > 0 && heldWindowCalls_ <= n &&
                      windowHashes_[heldWindowCalls_ - 1] == heldWindowHash_ &&
                      SameRect(heldPanel_, panel_);
    // The window's first calls as they were in the last frame: all of them while it holds still,
    // those before a part that moves (the magic wheel turning) otherwise.
    size_t still = 0;
    const size_t common = std::min(n, lastWindowHashes_.size());
    while (still < common && windowHashes_[still] == lastWindowHashes_[still]) ++still;
    // Not when the frame's still first part reaches into the window: holding that holds the
    // window's still calls too (the run frozen behind the revive prompt).
    if (still > (fits ? heldWindowCalls_ : 0) && !(mayHold_ && firstStill_ > windowFrom_)) {
        // Worth a texture the panel's size only when those calls cover the panel.
        double area = 0;
        for (size_t i = windowFrom_; i < windowFrom_ + still; ++i) {
            const Call& c = calls_[i];
            area += c.kind == Kind::Fill ? static_cast<double>(c.rect.w) * c.rect.h
                                         : static_cast<double>(c.dst.w) * c.dst.h;
        }
        if (area >= static_cast<double>(panel_.w) * panel_.h) {
            compose = true;
            return still;
        }
    }
    return fits ? heldWindowCalls_ : 0;
}

bool FrameRecorder::DrawWindow() {
    bool compose = false;
    const size_t held = WindowPlan(compose);
    if (held == 0) return false;
    if (compose) {
        ComposeWindow(held);
        if (!window_) return false;
    }
    Call none{};
    ApplyClip(none);
    SDL_SetTextureBlendMode(window_, SDL_BLENDMODE_NONE);
    const SDL_Rect inside{0, 0, panel_.w, panel_.h};
    SDL_RenderCopy(renderer_, window_, &inside, &panel_);
    ++windowCopies_;
    // Around the panel: the bands above and below it, and beside it.
    const SDL_Rect& p = panel_;
    const SDL_Rect around[4] = {{0, 0, width_, p.y},
                                {0, p.y + p.h, width_, height_ - p.y - p.h},
                                {0, p.y, p.x, p.h},
                                {p.x + p.w, p.y, width_ - p.x - p.w, p.h}};
    const size_t heldEnd = windowFrom_ + held;
    for (const SDL_Rect& band : around) {
        if (band.w <= 0 || band.h <= 0) continue;
        for (size_t i = windowFrom_; i < heldEnd; ++i) DrawWithin(calls_[i], band, 0, 0);
    }
    // What moves, and all after it, over the held part.
    for (size_t i = heldEnd; i < calls_.size(); ++i) Draw(calls_[i]);
    unusedWindowFrames_ = 0;
    return true;
}

void FrameRecorder::DrawKept(size_t from) {
    if (hasWindow_ && from <= windowFrom_ && from < calls_.size()) {
        for (size_t i = from; i < windowFrom_; ++i) Draw(calls_[i]);
        if (DrawWindow()) return;
        from = windowFrom_;
    }
    for (size_t i = from; i < calls_.size(); ++i) Draw(calls_[i]);
}

void FrameRecorder::Written(SDL_Texture* texture) {
    if (texture) SDL_SetTextureUserData(texture, reinterpret_cast<void*>(nextStamp_++));
}

void FrameRecorder::Retiring(SDL_Texture* texture) {
    if (inGroup_ && !groupTarget_)
        for (const Call& c : groupCalls_)
            if (c.kind == Kind::Copy && c.texture == texture) {
                StartGroupTarget();
                break;
            }
    if (!recording_ || direct_) return;
    for (const Call& c : calls_)
        if (c.kind == Kind::Copy && c.texture == texture) {
            Flush();
            return;
        }
}

bool FrameRecorder::HeldStillFits() const {
    // Held around a panel: only under that window's panel, drawn after the held calls.
    if (heldAround_ &&
        (!hasWindow_ || windowFrom_ < heldCalls_ || !SameRect(panel_, heldAroundPanel_)))
        return false;
    return heldPieces_ > 0 && heldCalls_ > 0 && heldCalls_ <= hashes_.size() &&
           hashes_[heldCalls_ - 1] == heldHash_ && heldWidth_ == width_ && heldHeight_ == height_;
}

void FrameRecorder::CopyHeld() {
    Call none{};
    ApplyClip(none);
    for (int i = 0; i < heldPieces_; ++i) {
        SDL_SetTextureBlendMode(held_[i].texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, held_[i].texture, nullptr, &held_[i].rect);
    }
    ++heldCopies_;
    unusedFrames_ = 0;
}

void FrameRecorder::Flush() {
    // The window's calls are not all known yet: it is drawn call by call (over the held part,
    // which it still covers).
    const bool fits = HeldStillFits();
    hasWindow_ = false;
    lastWindowHashes_.clear();
    if (fits) {
        CopyHeld();
        DrawKept(heldCalls_);
    } else {
        DrawKept(0);
    }
    direct_ = true;
}

void FrameRecorder::Compose(size_t calls, bool aroundWindow) {
    Piece want[4];
    int wanted = 0;
    if (aroundWindow) {
        const SDL_Rect& p = panel_;
        const SDL_Rect around[4] = {{0, 0, width_, p.y},
                                    {0, p.y + p.h, width_, height_ - p.y - p.h},
                                    {0, p.y, p.x, p.h},
                                    {p.x + p.w, p.y, width_ - p.x - p.w, p.h}};
        for (const SDL_Rect& band : around)
            if (band.w > 0 && band.h > 0) want[wanted++].rect = band;
    } else {
        want[wanted++].rect = SDL_Rect{0, 0, width_, height_};
    }
    // The textures kept where the pieces keep their sizes (the same panel, or the whole area).
    bool same = wanted == heldPieces_ && heldWidth_ == width_ && heldHeight_ == height_;
    for (int i = 0; same && i < wanted; ++i)
        same = held_[i].rect.w == want[i].rect.w && held_[i].rect.h == want[i].rect.h;
    if (!same) {
        Release();
        for (int i = 0; i < wanted; ++i) {
            want[i].texture = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET,
                                                want[i].rect.w, want[i].rect.h);
            if (!want[i].texture) {
                Release();  // the pieces made so far
                return;
            }
            held_[i] = want[i];
        }
        heldPieces_ = wanted;
        heldWidth_ = width_;
        heldHeight_ = height_;
    }
    behind_ = false;
    for (int i = 0; i < heldPieces_; ++i) {
        held_[i].rect = want[i].rect;
        if (SDL_SetRenderTarget(renderer_, held_[i].texture) != 0) {
            Release();
            SDL_SetRenderTarget(renderer_, nullptr);
            clipKnown_ = false;
            return;
        }
        // Whatever the first calls leave uncovered is black, as on a cleared window.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        clipKnown_ = false;
        const SDL_Rect& r = held_[i].rect;
        if (!aroundWindow) {
            for (size_t c = 0; c < calls; ++c) Draw(calls_[c]);
        } else {
            const SDL_Rect whole{0, 0, r.w, r.h};
            for (size_t c = 0; c < calls; ++c) DrawWithin(calls_[c], whole, -r.x, -r.y);
        }
    }
    // Back to the window: SDL puts its viewport and clip back.
    SDL_SetRenderTarget(renderer_, nullptr);
    clipKnown_ = false;
    heldAround_ = aroundWindow;
    heldAroundPanel_ = panel_;
    heldCalls_ = calls;
    heldHash_ = hashes_[calls - 1];
}

SDL_Rect FrameRecorder::DrawingArea() const {
    if (recording_) return SDL_Rect{0, 0, width_, height_};
    SDL_Rect area{};
    SDL_RenderGetViewport(renderer_, &area);
    return SDL_Rect{0, 0, area.w, area.h};
}

void FrameRecorder::RestoreClip() {
    clipKnown_ = false;
    if (!recording_) SDL_RenderSetClipRect(renderer_, hasClip_ ? &clip_ : nullptr);
}

SDL_Texture* FrameRecorder::Target::Get(SDL_Renderer* renderer, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    if (texture && width >= w && height >= h) return texture;
    if (texture) SDL_DestroyTexture(texture);
    width = std::max(width, w);
    height = std::max(height, h);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                                height);
    if (!texture) width = height = 0;
    return texture;
}

void FrameRecorder::BeginGroup(const void* owner) {
    if (inGroup_) return;
    inGroup_ = true;
    groupOwner_ = owner;
    groupCalls_.clear();
    if (recording_ && !groupThisFrame_) {
        groupThisFrame_ = true;
        groupFrom_ = calls_.size();
    }
}

bool FrameRecorder::HasPicture(const void* owner) const {
    for (const auto& g : groups_)
        if (g->owner == owner) return !g->picture.empty() && g->hash != 0;
    return false;
}

void FrameRecorder::PartAtRest(const void* owner) {
    if (!recording_ || inGroup_ || restThisFrame_) return;
    restOwner_ = owner;
    restOpen_ = restThisFrame_ = true;
    restFrom_ = calls_.size();
}

void FrameRecorder::PartAtRestEnds() {
    if (!restOpen_) return;
    restOpen_ = false;
    restEnd_ = calls_.size();
}

void FrameRecorder::WindowFromPicture() {
    if (!restThisFrame_ || restOpen_ || !hasWindow_ || !mayHold_ || direct_ ||
        windowFrom_ < restFrom_ || restEnd_ <= windowFrom_ || panel_.w <= 0 || panel_.h <= 0)
        return;
    if (format_ != SDL_PIXELFORMAT_RGB888 && format_ != SDL_PIXELFORMAT_ARGB8888) return;
    // Already held as it is.
    bool compose = false;
    if (WindowPlan(compose) > 0 && !compose) return;
    const Group* group = nullptr;
    for (const auto& g : groups_)
        if (g->owner == restOwner_) group = g.get();
    if (!group || group->picture.empty() || group->hash == 0) return;
    // The part's calls this frame, hashed as its picture's were.
    uint64_t h = 0x6A09E667F3BCC908ull;
    for (size_t i = restFrom_; i < restEnd_; ++i) h = Hash(calls_[i], h);
    if (h != group->hash) return;
    const SDL_Rect& p = panel_;
    heldWindowCalls_ = 0;
    if (!WindowTexture(p.w, p.h)) return;
    if (!group->picture.CopyOpaque(window_, p)) {
        ReleaseWindow();
        return;
    }
    const size_t calls = restEnd_ - windowFrom_;
    heldPanel_ = p;
    heldWindowCalls_ = calls;
    heldWindowHash_ = windowHashes_[calls - 1];
    ++windowsFromPictures_;
}

void FrameRecorder::HiddenPart(const void* owner) {
    if (!recording_ || inGroup_ || groupThisFrame_ || !behind_ || heldPieces_ == 0) return;
    // Only the part that was fading: a part faded out that was not shown before holds nothing.
    bool fading = false;
    for (const auto& g : groups_)
        fading = fading || (g->owner == owner && g->lastFrame == frame_ - 1);
    if (!fading) return;
    groupThisFrame_ = groupFades_ = true;
    groupFrom_ = calls_.size();
}

void FrameRecorder::KeepGroup(const void* owner) {
    for (auto& g : groups_)
        if (g->owner == owner) g->lastFrame = frame_;
}

SDL_Rect FrameRecorder::GroupBounds() const {
    const SDL_Rect area = DrawingArea();
    SDL_Rect bounds{0, 0, 0, 0};
    for (const Call& c : groupCalls_) {
        SDL_Rect reach = c.rect;
        if (c.kind != Kind::Fill) {
            const int x = static_cast<int>(std::floor(c.dst.x)),
                      y = static_cast<int>(std::floor(c.dst.y));
            reach = SDL_Rect{x, y, static_cast<int>(std::ceil(c.dst.x + c.dst.w)) - x,
                             static_cast<int>(std::ceil(c.dst.y + c.dst.h)) - y};
        }
        SDL_Rect shown{};
        if (c.hasClip && !SDL_IntersectRect(&reach, &c.clip, &reach)) continue;
        if (!SDL_IntersectRect(&reach, &area, &shown)) continue;
        if (bounds.w <= 0)
            bounds = shown;
        else
            SDL_UnionRect(&bounds, &shown, &bounds);
    }
    return bounds;
}

void FrameRecorder::ComposeGroupCalls(const SDL_Rect& area) {
    // Clear where nothing is drawn, so the picture shows what is behind it there.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    composing_ = true;
    clipKnown_ = false;
    const SDL_Rect whole{0, 0, area.w, area.h};
    for (const Call& c : groupCalls_) DrawWithin(c, whole, -area.x, -area.y);
    composing_ = false;
}

void FrameRecorder::StartGroupTarget() {
    groupArea_ = DrawingArea();
    groupTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     groupArea_.w, groupArea_.h);
    if (!groupTarget_ || SDL_SetRenderTarget(renderer_, groupTarget_) != 0) {
        if (groupTarget_) SDL_DestroyTexture(groupTarget_);
        groupTarget_ = nullptr;
        return;
    }
    ComposeGroupCalls(groupArea_);
    SDL_SetRenderTarget(renderer_, nullptr);
    RestoreClip();
}

void FrameRecorder::DrawIntoGroup(const Call& c) {
    if (SDL_SetRenderTarget(renderer_, groupTarget_) != 0) return;
    composing_ = true;
    clipKnown_ = false;
    DrawWithin(c, SDL_Rect{0, 0, groupArea_.w, groupArea_.h}, -groupArea_.x, -groupArea_.y);
    composing_ = false;
    SDL_SetRenderTarget(renderer_, nullptr);
    RestoreClip();
}

void FrameRecorder::EndGroup(float pivotX, float pivotY, float scaleX, float scaleY, uint8_t alpha,
                             const SDL_Rect* opaque) {
    if (!inGroup_) return;
    inGroup_ = false;
    uint64_t h = 0x6A09E667F3BCC908ull;
    for (const Call& c : groupCalls_) h = Hash(c, h);
    Group* group = nullptr;
    for (auto& g : groups_)
        if (g->owner == groupOwner_) group = g.get();
    if (!group) {
        groups_.push_back(std::make_unique<Group>());
        group = groups_.back().get();
        group->owner = groupOwner_;
    }
    group->lastFrame = group->lastScaled = frame_;
    // Fading, and on the move: a part shown still at another scale or see-through (one that
    // stays so) never holds what is behind it.
    const bool moved = group->placed[0] != pivotX || group->placed[1] != pivotY ||
                       group->placed[2] != scaleX || group->placed[3] != scaleY ||
                       group->placedAlpha != alpha;
    group->placed[0] = pivotX;
    group->placed[1] = pivotY;
    group->placed[2] = scaleX;
    group->placed[3] = scaleY;
    group->placedAlpha = alpha;
    if (alpha != 255 && moved && recording_) groupFades_ = true;
    const long composedBefore = groupCompositions_;
    if (groupTarget_) {  // composed along the way
        if (SDL_SetRenderTarget(renderer_, groupTarget_) == 0) {
            group->picture.Capture(renderer_, groupArea_.w, groupArea_.h, groupArea_.x,
                                   groupArea_.y);
            SDL_SetRenderTarget(renderer_, nullptr);
        }
        SDL_DestroyTexture(groupTarget_);
        groupTarget_ = nullptr;
        group->hash = group->picture.empty() ? 0 : h;
        ++groupCompositions_;
        RestoreClip();
    } else if (group->hash != h || group->picture.empty()) {
        const SDL_Rect area = GroupBounds();
        group->hash = 0;
        group->picture.Forget();
        SDL_Texture* target = group->target.Get(renderer_, area.w, area.h);
        if (target && SDL_SetRenderTarget(renderer_, target) == 0) {
            ComposeGroupCalls(area);
            if (group->picture.Capture(renderer_, area.w, area.h, area.x, area.y)) group->hash = h;
            SDL_SetRenderTarget(renderer_, nullptr);
            ++groupCompositions_;
        }
        RestoreClip();
    }
    groupCalls_.clear();
    if (groupCompositions_ != composedBefore && recording_) {
        groupComposed_ = true;
        // The texture the window's panel will be held in once its entrance ends is made now,
        // in the frame that composes anyway, the picture's size (it holds the panel): its fresh
        // memory is touched here, not in the frame the entrance ends. Not for a window fading
        // away.
        if (mayHold_ && alpha == 255 && !group->picture.empty()) {
            const SDL_Rect area = group->picture.area();
            WindowTexture(area.w, area.h);
        }
    }
    SDL_Rect shown{};
    if (SDL_Texture* t =
            group->picture.Place(renderer_, pivotX, pivotY, scaleX, scaleY, alpha, shown)) {
        Written(t);
        SDL_Rect inside{};
        if (!opaque || alpha != 255 || !SDL_IntersectRect(opaque, &shown, &inside)) {
            const SDL_Rect src{0, 0, shown.w, shown.h};
            Copy(t, &src, shown);
            return;
        }
        // The inside opaque, at a fifth of the cost of blending it; the frame around it blended.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        const SDL_Rect insideSrc{inside.x - shown.x, inside.y - shown.y, inside.w, inside.h};
        Copy(t, &insideSrc, inside);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        const int right = inside.x + inside.w, bottom = inside.y + inside.h;
        const SDL_Rect around[4] = {{shown.x, shown.y, shown.w, inside.y - shown.y},
                                    {shown.x, bottom, shown.w, shown.y + shown.h - bottom},
                                    {shown.x, inside.y, inside.x - shown.x, inside.h},
                                    {right, inside.y, shown.x + shown.w - right, inside.h}};
        for (const SDL_Rect& band : around) {
            if (band.w <= 0 || band.h <= 0) continue;
            const SDL_Rect src{band.x - shown.x, band.y - shown.y, band.w, band.h};
            Copy(t, &src, band);
        }
    }
}

bool FrameRecorder::DrawBehindScaling() {
    // Only while a part scales over a scene worth holding; a window's held panel below the part
    // is not worth a texture the size of the window.
    if (!mayHoldBehind_ || !groupThisFrame_ || groupFrom_ < kFewestHeldCalls ||
        (hasWindow_ && windowFrom_ < groupFrom_)) {
        if (behind_) Release();
        return false;
    }
    const bool fits = behind_ && heldPieces_ > 0 && heldWidth_ == width_ && heldHeight_ == height_;
    if (!groupFades_) {
        if (behind_) Release();
        return false;
    }
    if (!fits) {
        // Composed once the part fades: with no cover then, everything behind it is drawn, and
        // it holds whatever the part shows of it while it shrinks. Not in the frame its picture
        // was composed, so no frame composes twice.
        if (groupComposed_ || hasWindow_) return false;
        Compose(groupFrom_);
        if (heldPieces_ == 0 || heldCalls_ != groupFrom_) return false;
        behind_ = true;
    }
    CopyHeld();
    DrawKept(groupFrom_);
    return true;
}

void FrameRecorder::EndFrame() {
    for (size_t i = 0; i < groups_.size();) {
        Group& g = *groups_[i];
        if (frame_ - g.lastFrame > kUnusedGroupFrames) {
            groups_.erase(groups_.begin() + static_cast<long>(i));
            continue;
        }
        // The texture it is placed through stays with the picture: the window sent Back
        // shrinks through it from its first frame, and one made then is fresh memory the size of
        // the window to touch in that frame.
        if (frame_ - g.lastScaled > kUnusedGroupFrames) g.target.Drop();
        ++i;
    }
    if (!recording_) return;
    HashWindow();
    WindowFromPicture();
    restThisFrame_ = restOpen_ = false;
    // The calls this frame begins with exactly as the last frame did.
    size_t still = 0;
    const size_t common = std::min(hashes_.size(), lastHashes_.size());
    while (still < common && hashes_[still] == lastHashes_[still]) ++still;
    firstStill_ = still;
    if (!direct_ && !DrawBehindScaling()) {
        const bool fits = HeldStillFits();
        const size_t have = fits ? heldCalls_ : 0;
        // Worth holding only when its calls cover what it copies twice over: the window, or
        // (a part that ends before the window's opaque panel, held only around it) the window
        // less the panel.
        double area = 0;
        const bool around = hasWindow_ && still <= windowFrom_;
        const double copied = static_cast<double>(width_) * height_ -
                              (around ? static_cast<double>(panel_.w) * panel_.h : 0.0);
        // Not while the window's panel is drawn call by call or composed, unless the still part
        // reaches into the window (then it holds the window's still calls too): one heavy frame
        // at a time (a window that has just come up is drawn, then composed, then what is
        // behind it).
        bool composesWindow = false;
        const bool windowHeld = WindowPlan(composesWindow) > 0 && !composesWindow;
        const bool windowSettled = !hasWindow_ || windowHeld || still > windowFrom_;
        if (mayHold_ && windowSettled && still >= kFewestHeldCalls && still > have)
            for (size_t i = 0; i < still; ++i) {
                const Call& c = calls_[i];
                area += c.kind == Kind::Fill ? static_cast<double>(c.rect.w) * c.rect.h
                                             : static_cast<double>(c.dst.w) * c.dst.h;
            }
        if (area > 0 && area >= 2.0 * copied) {
            Compose(still, around);
            if (heldPieces_ > 0 && heldCalls_ == still) {
                CopyHeld();
                DrawKept(still);
            } else {
                DrawKept(0);
            }
        } else if (fits) {
            CopyHeld();
            DrawKept(heldCalls_);
        } else {
            DrawKept(0);
        }
    }
    recording_ = false;
    // Not copied (the window has gone, or what is under it moves): its memory goes.
    if (heldPieces_ > 0 && !behind_ && (!mayHold_ || ++unusedFrames_ > kUnusedFramesKept))
        Release();
    if (window_ && (!mayHold_ || ++unusedWindowFrames_ > kUnusedFramesKept)) ReleaseWindow();
    std::swap(lastWindowHashes_, windowHashes_);
    windowHashes_.clear();
    std::swap(lastHashes_, hashes_);
    SDL_RenderSetClipRect(renderer_, hasClip_ ? &clip_ : nullptr);
}

}  // namespace velmora
