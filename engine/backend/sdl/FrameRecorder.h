#pragma once
// FrameRecorder: the drawing calls of a frame, kept until the frame is complete, so that a frame
// whose first part is drawn exactly as in the frames before (the scene frozen behind a modal
// window, and the window itself while nothing in it moves) is not drawn again: that part is
// composed once into a texture the size of the drawing area and copied opaque, at the cost of one
// full-window copy, and only what follows it is drawn.
//
// A window whose panel is opaque is held the same way when the scene behind it moves (the title's
// clouds drift under the quests window): what is drawn inside its panel from the panel on is
// composed once into a texture the panel's size while it holds still, and copied; the rest of the
// window (the shade, the outline, what stands out of the panel) is drawn around it.
//
// Each copy and fill is kept with everything that decides its pixels (the texture and the stamp
// of its contents, its colour and alpha modulation and blend mode, the draw colour, the clip), so
// two frames whose calls hash alike up to a point drew the same pixels up to it. Out of a frame
// (and in tests) calls are drawn at once.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backend/sdl/ScaledPicture.h"

namespace velmora {

class FrameRecorder {
  public:
    explicit FrameRecorder(SDL_Renderer* renderer);
    ~FrameRecorder();
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    // The frame's calls are kept from here; `width` x `height` is the drawing area (the renderer's
    // viewport). `mayHold`: whether this frame's first part may be composed for the next frames
    // (the backend allows it while a modal window is open, so the title and a run, which move all
    // over, never pay for the composed texture's memory). `mayHoldBehind`: whether what is behind a
    // fading window may be held while it fades.
    void BeginFrame(int width, int height, bool mayHold, bool mayHoldBehind = true);
    // The pixel format of the window: the held part is composed in it, so its blending comes out
    // exactly as on the window.
    void SetTargetFormat(Uint32 format);
    // Draws the frame: the held part copied when it is still what this frame begins with, the
    // rest call by call.
    void EndFrame();

    void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst);
    void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst);
    // Fills with the renderer's current draw colour and blend mode.
    void Fill(const SDL_Rect& rect);
    void Fill(const SDL_FRect& rect);
    void SetClip(const SDL_Rect* clip);
    // The calls from here on are an opaque window's, and inside `panel` they cover everything
    // drawn before.
    void WindowStarts(const SDL_Rect& panel);

    // The calls from BeginGroup to EndGroup draw a part of the interface at its own size that
    // shows scaled (a window popping in or shrinking away): they are composed once into a
    // picture, and what the frame draws is that picture scaled about the pivot (drawing-area
    // pixels) and faded by `alpha`. The picture is composed again only when those calls change.
    // `owner` tells one part from another; groups do not nest.
    void BeginGroup(const void* owner);
    // `opaque` (drawing-area pixels, when not null): where the shown picture is opaque for
    // certain, copied without blending.
    void EndGroup(float pivotX, float pivotY, float scaleX, float scaleY, uint8_t alpha,
                  const SDL_Rect* opaque = nullptr);
    // The scaling part of `owner` has faded out this frame (nothing of it is drawn): while what
    // was behind it as its fade began is held, this last frame of the fade shows that too, so
    // the scene and the shade are not drawn whole in it for a window no longer seen.
    void HiddenPart(const void* owner);
    // The part of `owner` is shown at its own size this frame (a window open and still): its
    // picture is kept, so the window sent Back shrinks from it without composing it again.
    void KeepGroup(const void* owner);
    // Whether `owner` has a picture kept from its scaling (a window that has just popped in).
    bool HasPicture(const void* owner) const;
    // The calls from PartAtRest to PartAtRestEnds draw the part of `owner` at its own size (a
    // window whose entrance has ended): when they are the calls its picture was composed from,
    // the window's held panel is taken from that picture instead of being composed again.
    void PartAtRest(const void* owner);
    void PartAtRestEnds();
    // How many scaling parts are kept, and how often one was composed (tests, benchmark).
    size_t groupCount() const { return groups_.size(); }
    long groupCompositions() const { return groupCompositions_; }

    // A cache changed a texture's pixels (made, filled or recoloured it).
    void Written(SDL_Texture* texture);
    // A cache is about to change or destroy a texture: a call of this frame still to be drawn
    // that uses it is drawn first.
    void Retiring(SDL_Texture* texture);

    // Whether a composed first part is kept, and how often it was copied (tests, benchmark).
    bool holding() const { return heldPieces_ > 0; }
    // Whether it is kept only around the window's panel (the panel covers the rest).
    bool holdingAroundWindow() const { return heldPieces_ > 0 && heldAround_; }
    // Whether what is behind a fading part is shown as it was when the fade began.
    bool holdingBehind() const { return heldPieces_ > 0 && behind_; }
    // Bytes of the textures composed and kept (tests, benchmark).
    size_t heldBytes() const;
    bool holdingWindow() const { return window_ != nullptr; }
    long heldCopies() const { return heldCopies_; }
    // How often a window's held panel was taken from its picture (tests, benchmark).
    long windowsFromPictures() const { return windowsFromPictures_; }
    long windowCopies() const { return windowCopies_; }

  private:
    enum class Kind : uint8_t { Copy, Fill, FillF };
    struct Call {
        Kind kind;
        bool hasSrc, hasClip;
        SDL_BlendMode blend;
        uint8_t r, g, b, a;
        SDL_Texture* texture;
        uint64_t stamp;
        SDL_Rect src, clip;
        SDL_FRect dst;
        SDL_Rect rect;
    };
    void Keep(Call& c);
    void Draw(const Call& c);
    // The call moved by (dx, dy) and clipped to `to` as well as its own clip; false when nothing
    // of it would show.
    void DrawWithin(const Call& c, const SDL_Rect& to, int dx, int dy);
    // The window's calls: copied from its held texture inside the panel, drawn around it.
    bool DrawWindow();
    // The running hashes of the window's calls this frame.
    void HashWindow();
    // How many of the window's first calls its held texture shows this frame (none: drawn call
    // by call), and whether it is composed for them first.
    size_t WindowPlan(bool& compose) const;
    // What is behind the frame's scaling part, held while it fades: true when it was drawn so.
    bool DrawBehindScaling();
    // Draws the window's first `calls` calls inside its panel into its held texture.
    void ComposeWindow(size_t calls);
    void ReleaseWindow();
    // The texture the window's panel is held in, at least `w` x `h` (its top left is used).
    SDL_Texture* WindowTexture(int w, int h);
    // The window's held panel taken from the picture of the part at rest, when that picture is
    // what its calls draw there.
    void WindowFromPicture();
    void ApplyClip(const Call& c);
    static uint64_t Hash(const Call& c, uint64_t seed);
    // Draws the calls kept so far and draws every later call of the frame at once.
    void Flush();
    void DrawKept(size_t from);
    void Release();
    bool HeldStillFits() const;
    void CopyHeld();
    // Draws the first `calls` calls into the held textures: the whole drawing area, or, when
    // `aroundWindow`, only what shows around the window's panel, which the window covers.
    void Compose(size_t calls, bool aroundWindow = false);
    // The group's calls so far are drawn into a texture the size of the drawing area, and the
    // rest as they come (a texture they use is about to change).
    void StartGroupTarget();
    void DrawIntoGroup(const Call& c);
    // Clears the render target and draws the group's calls so far, `area` at its top left.
    void ComposeGroupCalls(const SDL_Rect& area);
    // The drawing-area pixels the group's calls can touch.
    SDL_Rect GroupBounds() const;
    SDL_Rect DrawingArea() const;
    // The renderer's clip as the calls outside a frame expect it.
    void RestoreClip();

    SDL_Renderer* renderer_;
    std::vector<Call> calls_;
    std::vector<uint64_t> hashes_, lastHashes_;  // running hash after each call
    bool recording_ = false, mayHold_ = false, mayHoldBehind_ = true, direct_ = false;
    bool hasClip_ = false;
    SDL_Rect clip_{};
    // The clip the renderer has (unknown after a change of target).
    bool clipKnown_ = false, appliedHasClip_ = false;
    SDL_Rect appliedClip_{};
    int width_ = 0, height_ = 0;
    uint64_t nextStamp_ = 1;
    Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
    // The composed first part: how many calls, the running hash after them, and its pieces, each
    // a texture and where it goes: the whole drawing area, or the bands around the window's
    // panel (`heldAround_`, composed for that panel), whose inside the window covers. A window
    // over most of the screen then holds a quarter of the pixels it used to.
    struct Piece {
        SDL_Texture* texture = nullptr;
        SDL_Rect rect{};
    };
    Piece held_[4];
    int heldPieces_ = 0;
    bool heldAround_ = false;
    SDL_Rect heldAroundPanel_{};
    size_t heldCalls_ = 0;
    uint64_t heldHash_ = 0;
    int heldWidth_ = 0, heldHeight_ = 0;
    int unusedFrames_ = 0;
    // The held texture is what was behind a fading part (the scene and the shade as the fade
    // began), not a first part found still.
    bool behind_ = false;
    // The window: where its calls begin this frame, its panel, the hash of its calls; the held
    // texture of its panel and the hash it was composed from.
    size_t windowFrom_ = 0;
    bool hasWindow_ = false;
    SDL_Rect panel_{}, heldPanel_{};
    std::vector<uint64_t> windowHashes_, lastWindowHashes_;  // running, from the window's first
    uint64_t heldWindowHash_ = 0;
    size_t heldWindowCalls_ = 0;
    SDL_Texture* window_ = nullptr;
    int windowWidth_ = 0, windowHeight_ = 0;
    int unusedWindowFrames_ = 0;
    long heldCopies_ = 0, windowCopies_ = 0;
    // The scaling parts: each one's picture and the hash of the calls it was composed from.
    // A texture drawn on, kept at the largest size asked for.
    struct Target {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        SDL_Texture* Get(SDL_Renderer* renderer, int w, int h);
        void Drop() {
            if (texture) SDL_DestroyTexture(texture);
            texture = nullptr;
            width = height = 0;
        }
        ~Target() { Drop(); }
    };
    struct Group {
        const void* owner = nullptr;
        uint64_t hash = 0;
        long lastFrame = 0;              // shown, scaled or at its own size
        long lastScaled = 0;             // shown scaled
        float placed[4] = {0, 0, 0, 0};  // the pivot and scale it was last shown at
        uint8_t placedAlpha = 0;         // and its alpha then
        Target target;                   // composed on
        ScaledPicture picture;
    };
    std::vector<std::unique_ptr<Group>> groups_;
    std::vector<Call> groupCalls_;
    const void* groupOwner_ = nullptr;
    bool inGroup_ = false, composing_ = false;
    SDL_Texture* groupTarget_ = nullptr;
    SDL_Rect groupArea_{};
    long frame_ = 0, groupCompositions_ = 0;
    // This frame's scaling part: where its calls would have begun among the frame's, whether it
    // fades (its alpha below one and changing), whether its picture was composed in this frame.
    bool groupThisFrame_ = false, groupFades_ = false, groupComposed_ = false;
    size_t groupFrom_ = 0;
    // How many of the frame's first calls are as in the last frame.
    size_t firstStill_ = 0;
    // The part at rest this frame: its owner and its calls.
    const void* restOwner_ = nullptr;
    bool restOpen_ = false, restThisFrame_ = false;
    size_t restFrom_ = 0, restEnd_ = 0;
    long windowsFromPictures_ = 0;
};

// What the caches call around their textures (with no recorder, nothing but the destroying).
inline void StampTexture(FrameRecorder* recorder, SDL_Texture* texture) {
    if (recorder) recorder->Written(texture);
}
inline void RetireTexture(FrameRecorder* recorder, SDL_Texture* texture) {
    if (recorder) recorder->Retiring(texture);
    SDL_DestroyTexture(texture);
}

}  // namespace velmora
