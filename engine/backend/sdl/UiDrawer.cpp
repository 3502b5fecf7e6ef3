#include "engine/backend/sdl/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PieChart.h"
#include "engine/ui/RectMapping.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace velmora {

namespace {
// Scales this close to one are drawn as they are.
constexpr float kUnscaled = 1e-4f;
// Nor are parts shrunk to almost nothing, nor mirrored ones.
constexpr float kSmallestScale = 0.05f;
// A part is shown as a picture when it holds a panel of an eighth of the drawing area, as a
// window does.
constexpr float kSmallestPartShare = 1.0f / 8.0f;

// Canvas units to drawing-area pixels. The drawing area is the scene's screen, but for a
// window that watches a scene laid out for a screen of another size (a headless run shown at
// the window's size): then the whole interface is scaled to fit its width.
float DrawingScale(const Canvas& canvas, int drawingWidth) {
    const int screenWidth = canvas.screen().width;
    const float fit = screenWidth > 0 && screenWidth != drawingWidth
                          ? static_cast<float>(drawingWidth) / static_cast<float>(screenWidth)
                          : 1.0f;
    return canvas.ScaleFactor() * fit;
}

bool ScaledByItself(const GameObject& go) {
    const Vec3& k = go.transform()->localScale;
    return std::fabs(k.x - 1) > kUnscaled || std::fabs(k.y - 1) > kUnscaled;
}

// Whether the object or one of the widgets it sits in is scaled by its own transform.
// Whether the object or one below it is a panel: an image of a rectangle at least `area`
// canvas units square.
bool HoldsPanel(const GameObject& go, float area) {
    if (!go.activeInHierarchy()) return false;
    if (const auto* img = go.GetComponent<Image>();
        img && img->enabled() && (img->shape == Shape::Rect || img->shape == Shape::RoundedRect)) {
        const Rect r = RectMapping::Of(go).WorldRect();
        if (std::fabs(r.width * r.height) >= area) return true;
    }
    for (const Transform* child : go.transform()->children())
        if (HoldsPanel(*child->gameObject(), area)) return true;
    return false;
}

bool InScaledPart(const GameObject& go) {
    for (const Transform* t = go.transform(); t; t = t->parent()) {
        if (t->gameObject()->GetComponent<Canvas>()) return false;
        if (ScaledByItself(*t->gameObject())) return true;
    }
    return false;
}
}  // namespace

void UiDrawer::Draw(Scene& scene, int width, int height, const GameObject* cover) {
    width_ = width;
    height_ = height;
    cover_ = cover;
    now_ = scene.clock().realtimeSinceStartup;
    clips_.clear();
    appliedClip_ = nullptr;
    painter_.SetClip(nullptr);
    part_ = ScaledPart{};
    restRoot_ = nullptr;
    scene.ui().VisitInDrawOrder([this](GameObject& go, float alpha) { Visit(go, alpha); });
    clips_.clear();
    ApplyClip();
    EndScaledPart();
    EndPartAtRest();
    painter_.SetClip(nullptr);
    painter_.SetCover(nullptr);
}

const GameObject* UiDrawer::FindCover(Scene& scene, int width, int height, SDL_Rect& rect) {
    // One reference in the walk's closure, so it fits in the function object without a heap
    // block.
    struct Search {
        const GameObject* best = nullptr;
        long bestArea = 0;
        float scale = 1;
        int width = 0;
        int height = 0;
        SDL_Rect* rect = nullptr;
    } search{nullptr, static_cast<long>(width) * height / 8, 1, width, height, &rect};
    scene.ui().VisitInDrawOrder([&search](GameObject& go, float alpha) {
        const GameObject*& best = search.best;
        long& bestArea = search.bestArea;
        float& scale = search.scale;
        const int height = search.height;
        SDL_Rect& rect = *search.rect;
        if (auto* canvas = go.GetComponent<Canvas>()) {
            scale = DrawingScale(*canvas, search.width);
            return;
        }
        const auto* img = go.GetComponent<Image>();
        if (!img || !img->enabled() || img->fillAmount < 1 ||
            (img->shape != Shape::Rect && img->shape != Shape::RoundedRect))
            return;
        const auto* button = go.GetComponent<Button>();
        Color c = img->color * (button ? button->Tint() : Color::White());
        if (c.a * alpha < 0.999f) return;
        Rect r = RectMapping::Of(go).WorldRect();
        float w = std::fabs(r.width) * scale, h = std::fabs(r.height) * scale;
        // As Visit places it: canvas units (y up) to drawing-area pixels (y down).
        float left = (r.x + r.width * 0.5f) * scale - w * 0.5f;
        float top = static_cast<float>(height) - (r.y + r.height * 0.5f) * scale - h * 0.5f;
        float ow = img->outlineWidth * scale;
        if (ow > 0.5f && img->outline.a > 0) {  // the inside, in the image's own colour
            left += ow;
            top += ow;
            w -= 2 * ow;
            h -= 2 * ow;
        }
        float radius =
            img->shape == Shape::RoundedRect ? std::max(0.0f, img->cornerRadius * scale - ow) : 0;
        radius = std::min(radius, std::min(w, h) * 0.5f);
        // Without its rounded corners: the taller or the wider of the two bands between them.
        float bw = w - 2 * radius, bh = h;
        float bx = left + radius, by = top;
        if ((w - 2 * radius) * h < w * (h - 2 * radius)) {
            bw = w;
            bh = h - 2 * radius;
            bx = left;
            by = top + radius;
        }
        const int x0 = static_cast<int>(std::ceil(bx)), y0 = static_cast<int>(std::ceil(by));
        const int x1 = static_cast<int>(std::floor(bx + bw)),
                  y1 = static_cast<int>(std::floor(by + bh));
        const long area = static_cast<long>(x1 - x0) * (y1 - y0);
        if (x1 <= x0 || y1 <= y0 || area <= bestArea) return;
        // A panel in a scroll view may be cut by it.
        for (Transform* t = go.transform()->parent(); t; t = t->parent())
            if (t->gameObject()->GetComponent<ScrollRect>()) return;
        best = &go;
        bestArea = area;
        rect = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
        // A scaling panel is shown as a picture of it, each pixel the picture's pixel nearest its
        // centre: one pixel in from its edge is its inside for certain.
        if (InScaledPart(go)) rect = SDL_Rect{x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2};
    });
    return search.best;
}

void UiDrawer::ApplyClip() {
    const GameObject* owner = clips_.empty() ? nullptr : clips_.back().owner;
    if (owner == appliedClip_) return;
    appliedClip_ = owner;
    painter_.SetClip(owner ? &clips_.back().rect : nullptr);
}

void UiDrawer::Visit(GameObject& go, float alpha) {
    // Leaving a scroll view's subtree ends its clipping (the walk is depth first).
    while (!clips_.empty() && !go.transform()->IsChildOf(clips_.back().owner->transform()))
        clips_.pop_back();
    ApplyClip();
    if (part_.root && !go.transform()->IsChildOf(part_.root->transform())) EndScaledPart();
    if (restRoot_ && !go.transform()->IsChildOf(restRoot_->transform())) EndPartAtRest();
    if (auto* canvas = go.GetComponent<Canvas>()) {
        if (&go == cover_) painter_.LiftCover();
        scale_ = DrawingScale(*canvas, width_);
        return;
    }
    // A scaled part that is the cover itself (a window's panel popping in) still sees the cover,
    // so its inside is copied opaque.
    if (!part_.root && ScaledByItself(go)) BeginScaledPart(go, alpha);
    if (!part_.root && !restRoot_ && painter_.recorder().HasPicture(&go)) {
        restRoot_ = &go;
        painter_.recorder().PartAtRest(&go);
    }
    // From the cover on, what is drawn is over it.
    if (&go == cover_) {
        painter_.LiftCover();
        // A window shown at its own size keeps the picture its entrance made, for its exit.
        if (!part_.root)
            for (const Transform* t = go.transform(); t; t = t->parent())
                painter_.recorder().KeepGroup(t->gameObject());
    }
    if (part_.root) {
        if (part_.hidden) return;
        alpha = std::min(1.0f, alpha / part_.alpha);
    }

    const Image* image = nullptr;
    const Text* text = nullptr;
    const Slider* slider = nullptr;
    const InputField* field = nullptr;
    const Button* button = nullptr;
    const ScrollRect* scroll = nullptr;
    const PieChart* pie = nullptr;
    for (const auto& c : go.components()) {
        Component* p = c.get();
        if (!p->enabled()) continue;
        if (!image) image = ComponentAs<const Image>(p);
        if (!text) text = ComponentAs<const Text>(p);
        if (!slider) slider = ComponentAs<const Slider>(p);
        if (!field) field = ComponentAs<const InputField>(p);
        if (!button) button = ComponentAs<const Button>(p);
        if (!scroll) scroll = ComponentAs<const ScrollRect>(p);
        if (!pie) pie = ComponentAs<const PieChart>(p);
    }
    if (!image && !text && !slider && !field && !scroll && !pie) return;

    const RectMapping mapping = RectMapping::Of(go);
    Rect r = mapping.WorldRect();
    // Canvas units (y up) to drawing-area pixels (y down).
    PixelBox box{(r.x + r.width * 0.5f) * scale_, height_ - (r.y + r.height * 0.5f) * scale_,
                 std::fabs(r.width) * scale_, std::fabs(r.height) * scale_};
    Color tint = button ? button->Tint() : Color::White();
    if (pie) DrawPie(*pie, box, mapping.angle, alpha);
    if (image) DrawImage(*image, box, tint, alpha);
    if (text) DrawText(*text, box, tint, alpha);
    if (slider) DrawSlider(*slider, box, alpha);
    if (field) DrawField(*field, box, alpha, image || text);
    if (scroll) {
        SDL_Rect rect{static_cast<int>(std::floor(box.cx - box.w * 0.5f)),
                      static_cast<int>(std::floor(box.cy - box.h * 0.5f)),
                      static_cast<int>(std::ceil(box.w)), static_cast<int>(std::ceil(box.h))};
        if (!clips_.empty()) {
            SDL_Rect outer = clips_.back().rect, inner{};
            if (!SDL_IntersectRect(&rect, &outer, &inner)) inner = SDL_Rect{rect.x, rect.y, 0, 0};
            rect = inner;
        }
        clips_.push_back({&go, rect});
        ApplyClip();
    }
}

void UiDrawer::DrawPie(const PieChart& pie, const PixelBox& box, float angle, float alpha) {
    Color tint = pie.color;
    tint.a *= alpha;
    if (tint.a <= 0.002f || pie.slices.empty()) return;
    slices_.clear();
    for (const Color& c : pie.slices) slices_.push_back(ToRgba8(c * tint).Packed());
    PieStyle style;
    style.angle = angle;
    style.divider = ToRgba8(pie.divider * tint).Packed();
    style.dividerPixels = pie.dividerWidth * scale_;
    style.rim = ToRgba8(pie.rim * tint).Packed();
    style.rimPixels = pie.rimWidth * scale_;
    style.shine = pie.shine;
    const int size = static_cast<int>(std::lround(std::min(box.w, box.h)));
    SDL_Texture* t = pies_.Get(&pie, size, slices_, style);
    if (!t) return;
    const float half = static_cast<float>(size) * 0.5f;
    const int left = static_cast<int>(std::round(box.cx - half)),
              top = static_cast<int>(std::round(box.cy - half));
    bool opaque = true;
    for (uint32_t c : slices_) opaque = opaque && (c >> 24) == 255;
    if (style.dividerPixels > 0 && (style.divider >> 24) != 0)
        opaque = opaque && (style.divider >> 24) == 255;
    if (style.rimPixels > 0 && (style.rim >> 24) != 0) opaque = opaque && (style.rim >> 24) == 255;
    if (!opaque) {
        painter_.CopyTexture(t, SDL_FRect{static_cast<float>(left), static_cast<float>(top),
                                          static_cast<float>(size), static_cast<float>(size)});
        return;
    }
    // An opaque disc: each band of rows copies the part inside the disc without blending (a fifth
    // of the cost of blending it) and blends only its two ends, where the edge is.
    FrameRecorder& recorder = painter_.recorder();
    const float centre = half, inside = half - 1.0f;
    auto copy = [&](int x, int y, int w, int h, SDL_BlendMode blend) {
        if (w <= 0 || h <= 0) return;
        SDL_SetTextureBlendMode(t, blend);
        const SDL_Rect src{x, y, w, h};
        recorder.Copy(t, &src, SDL_Rect{left + x, top + y, w, h});
    };
    constexpr int kBandRows = 24;
    for (int y = 0; y < size; y += kBandRows) {
        const int rows = std::min(kBandRows, size - y);
        // The band's row farthest from the middle bounds the span inside the disc in all its rows.
        const float far = std::max(std::fabs(static_cast<float>(y) - centre),
                                   std::fabs(static_cast<float>(y + rows) - centre));
        const float reach = inside * inside - far * far;
        int from = size, to = size;
        if (reach > 0) {
            const float w = std::sqrt(reach);
            from = static_cast<int>(std::ceil(centre - w));
            to = static_cast<int>(std::floor(centre + w));
        }
        if (to <= from) {
            copy(0, y, size, rows, SDL_BLENDMODE_BLEND);
            continue;
        }
        copy(0, y, from, rows, SDL_BLENDMODE_BLEND);
        copy(from, y, to - from, rows, SDL_BLENDMODE_NONE);
        copy(to, y, size - to, rows, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
}

void UiDrawer::BeginScaledPart(GameObject& go, float alpha) {
    Vec3& k = go.transform()->localScale;
    if (k.x < kSmallestScale || k.y < kSmallestScale) return;
    // Only a window (a part holding a panel): a small part that scales (a pressed button, the
    // title's breathing name) is drawn sharp at each size, at little cost.
    if (!HoldsPanel(go, static_cast<float>(width_) * static_cast<float>(height_) *
                            kSmallestPartShare / (scale_ * scale_)))
        return;
    // While it is drawn the part is at its full size, laid out exactly as when it holds still,
    // so its calls are the same in every frame of its scaling and it is composed once.
    part_.scaleX = k.x;
    part_.scaleY = k.y;
    k.x = k.y = 1;
    const RectMapping m = RectMapping::Of(go);
    const auto* rt = go.GetComponent<RectTransform>();
    const Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    const float px = m.origin.x + m.scale.x * pivot.x * m.size.x;
    const float py = m.origin.y + m.scale.y * pivot.y * m.size.y;
    part_.root = &go;
    part_.pivotX = px * scale_;
    part_.pivotY = static_cast<float>(height_) - py * scale_;
    part_.alpha = alpha;
    // Faded out: nothing of it shows, and nothing is composed for it.
    part_.hidden = alpha <= 0.002f;
    // The window's panel is in it: what is under the panel is left out as ever, but the part is
    // composed whole (its picture is the same in every frame) and the panel's inside copied
    // opaque.
    part_.hasOpaque = false;
    if (cover_ && cover_->transform()->IsChildOf(go.transform())) {
        if (const SDL_Rect* cover = painter_.cover()) {
            part_.opaque = *cover;
            part_.hasOpaque = true;
        }
        painter_.LiftCover();
    }
    if (!part_.hidden)
        painter_.recorder().BeginGroup(&go);
    else
        painter_.recorder().HiddenPart(&go);
}

void UiDrawer::EndPartAtRest() {
    if (!restRoot_) return;
    restRoot_ = nullptr;
    painter_.recorder().PartAtRestEnds();
}

void UiDrawer::EndScaledPart() {
    if (!part_.root) return;
    Vec3& k = part_.root->transform()->localScale;
    k.x = part_.scaleX;
    k.y = part_.scaleY;
    if (!part_.hidden)
        painter_.recorder().EndGroup(part_.pivotX, part_.pivotY, part_.scaleX, part_.scaleY,
                                     ColorByte(part_.alpha),
                                     part_.hasOpaque ? &part_.opaque : nullptr);
    part_ = ScaledPart{};
}

void UiDrawer::DrawImage(const Image& img, const PixelBox& box, Color tint, float alpha) {
    Color c = img.color * tint;
    c.a *= alpha;
    float radius = img.cornerRadius * scale_;
    if (img.shape == Shape::Look) {
        painter_.DrawLook(img.look, box, c, Color::White());
        return;
    }
    float ow = img.outlineWidth * scale_;
    if (ow > 0.5f && img.outline.a > 0) {
        Color oc = img.outline;
        oc.a *= alpha;
        painter_.DrawShape(img.shape, box, oc, 0, radius, false, img.fillAmount);
        PixelBox inner{box.cx, box.cy, box.w - 2 * ow, box.h - 2 * ow};
        // The inside keeps its left edge where the outline's is, so a bar still fills from the
        // left.
        float fill = img.fillAmount;
        if (fill < 1 && inner.w > 0) {
            float full = box.w * fill - 2 * ow;
            if (full <= 0) return;
            fill = std::min(1.0f, full / inner.w);
        }
        painter_.DrawShape(img.shape, inner, c, 0, std::max(0.0f, radius - ow), false, fill);
        return;
    }
    painter_.DrawShape(img.shape, box, c, 0, radius, false, img.fillAmount);
}

int UiDrawer::DrawLabel(const void* owner, const std::string& text, int px, bool bold,
                        TextAlign align, const PixelBox& box, Color color,
                        TextCache::Shadow shadow) {
    if (text.empty() || color.a <= 0.002f) return 0;
    TextCache::Label l = text_.Get(owner, text, px, bold, align, ToRgba8(color), shadow);
    if (!l.texture) return 0;
    float left = box.cx - box.w * 0.5f, top = box.cy - box.h * 0.5f;
    float x = box.cx - l.width * 0.5f, y = box.cy - l.height * 0.5f;
    switch (align) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft:
            x = left;
            break;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            x = left + box.w - l.width;
            break;
        default:
            break;
    }
    switch (align) {
        case TextAlign::UpperLeft:
        case TextAlign::UpperCenter:
        case TextAlign::UpperRight:
            y = top;
            break;
        case TextAlign::LowerLeft:
        case TextAlign::LowerCenter:
        case TextAlign::LowerRight:
            y = top + box.h - l.height;
            break;
        default:
            break;
    }
    // Whole pixels keep the glyphs sharp.
    SDL_FRect dst{static_cast<float>(std::lround(x) + l.left),
                  static_cast<float>(std::lround(y) + l.top), static_cast<float>(l.textureWidth),
                  static_cast<float>(l.textureHeight)};
    painter_.CopyTexture(l.texture, dst);
    return l.width;
}

void UiDrawer::DrawText(const Text& t, const PixelBox& box, Color tint, float alpha) {
    Color c = t.color * tint;
    c.a *= alpha;
    int px = static_cast<int>(std::lround(static_cast<float>(t.fontSize) * scale_));
    TextCache::Shadow shadow;
    if (t.shadowColor.a > 0) {
        Color sc = t.shadowColor * tint;
        sc.a *= alpha;
        shadow = {ToRgba8(sc), static_cast<int>(std::lround(t.shadowOffset.x * scale_)),
                  static_cast<int>(std::lround(-t.shadowOffset.y * scale_))};
    }
    DrawLabel(&t, t.text, px, t.bold, t.alignment, box, c, shadow);
}

void UiDrawer::DrawSlider(const Slider& s, const PixelBox& box, float alpha) {
    float a = alpha * (s.interactable ? 1.0f : 0.5f);
    float barH = std::max(2.0f, box.h * 0.4f);
    PixelBox bar{box.cx, box.cy, box.w, barH};
    Color bg = s.backgroundColor;
    bg.a *= a;
    painter_.DrawShape(Shape::Capsule, bar, bg);
    float t = s.normalizedValue();
    Color fill = s.fillColor;
    fill.a *= a;
    // The fill is the bar's left part, drawn from the same mask so its rounded end matches.
    painter_.DrawShape(Shape::Capsule, bar, fill, 0, 0, false, t);
    if (s.showHandle) {
        float d = std::max(4.0f, box.h * 0.9f);
        float x = box.cx - box.w * 0.5f + box.w * t;
        x = std::clamp(x, box.cx - box.w * 0.5f + d * 0.5f, box.cx + box.w * 0.5f - d * 0.5f);
        Color hc = s.handleColor;
        hc.a *= a;
        painter_.DrawShape(Shape::Circle, {x, box.cy, d + 4, d + 4}, Color{0, 0, 0, 0.25f * hc.a});
        painter_.DrawShape(Shape::Circle, {x, box.cy, d, d}, hc);
    }
}

void UiDrawer::DrawField(const InputField& f, const PixelBox& box, float alpha, bool hasGraphic) {
    if (!hasGraphic) {  // a field without its own picture still looks like one
        painter_.DrawShape(Shape::RoundedRect, box, Color{0.55f, 0.55f, 0.55f, alpha}, 0,
                           box.h * 0.2f);
        painter_.DrawShape(Shape::RoundedRect, {box.cx, box.cy, box.w - 4, box.h - 4},
                           Color{1, 1, 1, alpha}, 0, box.h * 0.2f - 2);
    }
    int px = std::max(8, static_cast<int>(box.h * 0.5f));
    float pad = std::max(4.0f, box.h * 0.2f);
    PixelBox inner{box.cx, box.cy, box.w - 2 * pad, box.h};
    bool empty = f.text.empty();
    // The placeholder is keyed one byte past the field, so both labels keep their own texture.
    const void* key = empty ? static_cast<const void*>(reinterpret_cast<const char*>(&f) + 1) : &f;
    Color c = empty ? Color{0.5f, 0.5f, 0.5f, alpha} : Color{0.1f, 0.1f, 0.1f, alpha};
    if (!f.interactable) c.a *= 0.5f;
    int w =
        DrawLabel(key, empty ? f.placeholder : f.text, px, false, TextAlign::MiddleLeft, inner, c);
    // The caret blinks twice a second after the typed text while the field is being edited.
    if (f.isFocused() && std::fmod(now_, 1.0) < 0.5) {
        float x = inner.cx - inner.w * 0.5f + static_cast<float>(empty ? 0 : w) + 2;
        painter_.DrawShape(Shape::Rect, {x, box.cy, std::max(2.0f, px * 0.08f), px * 1.1f},
                           Color{0.1f, 0.1f, 0.1f, alpha});
    }
}

}  // namespace velmora
