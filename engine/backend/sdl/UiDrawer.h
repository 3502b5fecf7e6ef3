#pragma once
// UiDrawer: the canvases over the world, in the interface's drawing order: images (with fill
// amount and outline), labels (alignment, line breaks), buttons tinted when pressed or disabled,
// sliders, input fields with caret or placeholder, and scroll views clipping their content. A
// widget scaled by its own transform (a window popping in, a pressed button) is drawn with all
// it holds at its full size and shown as one picture scaled about its pivot, so an entrance
// never puts its shapes and labels at a new size in every frame.
#include <vector>

#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/PieCache.h"
#include "engine/backend/sdl/TextCache.h"

namespace velmora {

class GameObject;
class Scene;
class Image;
class Text;
class Slider;
class InputField;
class PieChart;

class UiDrawer {
  public:
    UiDrawer(Painter& painter, TextCache& text)
        : painter_(painter), text_(text), pies_(painter.renderer(), &painter.recorder()) {
        clips_.reserve(16);
    }
    // Draws the canvases. `cover` (when not null) is the object FindCover found: the painter's
    // cover is lifted when it is reached.
    void Draw(Scene& scene, int width, int height, const GameObject* cover = nullptr);
    // The largest opaque panel of the interface (a window's), at least an eighth of the drawing
    // area, as the rectangle of drawing-area pixels it covers whole; null when there is none.
    // Whatever is drawn before it beneath that rectangle is never seen.
    const GameObject* FindCover(Scene& scene, int width, int height, SDL_Rect& rect);
    // Called once a frame, after it is shown.
    void EndFrame() { pies_.EndFrame(); }
    const PieCache& pies() const { return pies_; }

  private:
    struct Clip {
        const GameObject* owner;
        SDL_Rect rect;
    };
    void Visit(GameObject& go, float alpha);
    void DrawImage(const Image& img, const PixelBox& box, Color tint, float alpha);
    void DrawText(const Text& t, const PixelBox& box, Color tint, float alpha);
    // A pie chart turns as a whole, by the turn of its object and its parents.
    void DrawPie(const PieChart& pie, const PixelBox& box, float angle, float alpha);
    void DrawSlider(const Slider& s, const PixelBox& box, float alpha);
    void DrawField(const InputField& f, const PixelBox& box, float alpha, bool hasGraphic);
    // Returns the label's width in pixels.
    int DrawLabel(const void* owner, const std::string& text, int px, bool bold, TextAlign align,
                  const PixelBox& box, Color color, TextCache::Shadow shadow = {});
    void ApplyClip();
    // Starts the scaled part at `go` when its own scale is not one.
    void BeginScaledPart(GameObject& go, float alpha);
    void EndScaledPart();
    // A window at its own size whose entrance left a picture of it: its calls are marked, so its
    // held panel can be taken from that picture.
    void EndPartAtRest();
    const GameObject* restRoot_ = nullptr;

    Painter& painter_;
    TextCache& text_;
    PieCache pies_;
    std::vector<uint32_t> slices_;
    std::vector<Clip> clips_;
    const GameObject* appliedClip_ = nullptr;
    const GameObject* cover_ = nullptr;
    int width_ = 0, height_ = 0;
    float scale_ = 1;
    double now_ = 0;
    // The scaled part being drawn: its root, its pivot in drawing-area pixels, its scale and the
    // alpha it fades to as a whole (what it holds is drawn with the rest of its alpha).
    struct ScaledPart {
        GameObject* root = nullptr;
        float pivotX = 0, pivotY = 0, scaleX = 1, scaleY = 1, alpha = 1;
        bool hidden = false;
        bool hasOpaque = false;  // the window's panel is in it, opaque inside `opaque`
        SDL_Rect opaque{};
    } part_;
};

}  // namespace velmora
