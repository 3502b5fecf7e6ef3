/*
 * Turns the scene's active objects into painter calls: the background is filled first, then
 * enabled sprites and playing bursts are gathered into items_, sorted and drawn back to front.
 * items_ is refilled on each pass that has a camera and holds raw pointers into the scene, so its
 * entries count only within that pass. The light is worked out once and handed down to each draw.
 * Sprites and bursts turn world sizes into pixels by the same factor, taken from the camera's
 * orthographicSize.
 */
#include "engine/backend/sdl/WorldDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"

namespace velmora {

Camera* WorldDrawer::MainCamera(Scene& scene) {
    // A tagged object without an enabled camera does not end the search; the scene's own lookup
    // follows, and its result may be null.
    if (GameObject* tagged = scene.FindWithTag("MainCamera"))
        if (auto* cam = tagged->GetComponent<Camera>(); cam && cam->enabled()) return cam;
    return scene.Find<Camera>();
}

void WorldDrawer::Draw(Scene& scene, int width, int height) {
    painter_.BeginBackdrop(width, height);
    // DrawWorld returns early when there is no camera; as a separate call it still lets
    // EndBackdrop close what BeginBackdrop opened.
    DrawWorld(scene, width, height);
    painter_.EndBackdrop();
}

void WorldDrawer::DrawWorld(Scene& scene, int width, int height) {
    Camera* cam = MainCamera(scene);
    Color light = Color::White();
    if (auto* l = scene.Find<Light>(); l && l->enabled()) {
        // A negative intensity counts as 0. Alpha stays 1, so the light changes brightness and not
        // transparency; with no enabled light, white leaves colours as they are.
        float k = std::max(0.0f, l->intensity);
        light = Color{l->color.r * k, l->color.g * k, l->color.b * k, 1};
    }
    Color bg = cam ? cam->backgroundColor * light : Color::Black();
    // Filled before the camera check, so a scene without a camera still gets a whole black
    // picture.
    painter_.DrawShape(
        Shape::Rect,
        {width * 0.5f, height * 0.5f, static_cast<float>(width), static_cast<float>(height)},
        bg.WithAlpha(1));
    if (!cam) return;

    items_.clear();
    // Numbers the items in the order they are gathered. std::sort may swap equal elements, so the
    // comparison needs this last tie-break.
    uint32_t seq = 0;
    for (const auto& obj : scene.objects()) {
        GameObject& go = *obj;
        if (!go.activeInHierarchy() || go.isDestroying()) continue;
        for (const auto& c : go.components()) {
            if (!c->enabled()) continue;
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
                items_.push_back(
                    {s->sortingOrder, go.transform()->position().z, seq++, s, nullptr});
            else if (auto* b = dynamic_cast<const ParticleBurst*>(c.get()); b && b->isPlaying())
                items_.push_back(
                    {b->sortingOrder, go.transform()->position().z, seq++, nullptr, b});
        }
    }
    // Sorting order first; within one order the farther (greater z) is drawn first, then the
    // order of creation, so the picture is the same every frame.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.seq < b.seq;
    });
    for (const Item& it : items_) {
        if (it.sprite)
            DrawSprite(*it.sprite, *cam, width, height, light);
        else
            DrawBurst(*it.burst, *cam, width, height, light);
    }
}

void WorldDrawer::DrawSprite(const SpriteRenderer& s, const Camera& cam, int width, int height,
                             Color light) {
    const Transform& t = *s.transform();
    Vec3 pos = t.position();
    Vec3 scale = t.lossyScale();
    // Pixels per world unit: a height of 720 with orthographicSize 5 gives 720 / 10 = 72. The
    // lower bound keeps a size of zero from dividing by zero.
    float upp = static_cast<float>(height) / (2.0f * std::max(1e-4f, cam.orthographicSize));
    Vec2 px = cam.WorldToScreen(pos, width, height);
    // The y from WorldToScreen is turned over because the drawing area counts downwards. A
    // mirrored scale would make a size negative, so sizes are absolute and the sign of x goes on
    // as flip.
    PixelBox box{px.x, static_cast<float>(height) - px.y, std::fabs(s.size.x * scale.x) * upp,
                 std::fabs(s.size.y * scale.y) * upp};
    // Off the screen: nothing to draw (the diagonal covers any turn).
    float reach = 0.71f * (box.w + box.h);
    // A 100 by 100 box has a reach of 142 against a half diagonal of about 71, so a box is skipped
    // only when well outside.
    if (box.cx + reach < 0 || box.cx - reach > width || box.cy + reach < 0 ||
        box.cy - reach > height)
        return;
    float angle = t.eulerAngles().z;
    bool flip = scale.x < 0;
    // Both colours are kept: DrawLook takes the unlit one with the light beside it, the other
    // shapes take the product.
    Color c = s.FinalColor();
    Color lit = c * light;
    switch (s.shape) {
        case Shape::Stripes:
        case Shape::Dots: {
            // Without a material the pattern stays unscrolled at scale one.
            Vec2 off = s.material ? s.material->textureOffset : Vec2{};
            Vec2 sc = s.material ? s.material->textureScale : Vec2{1, 1};
            painter_.DrawPattern(s.shape, box, lit, off, sc);
            break;
        }
        case Shape::Look:
            painter_.DrawLook(s.look, box, c, light, angle, flip);
            break;
        default:
            painter_.DrawShape(s.shape, box, lit, angle, std::min(box.w, box.h) * 0.2f, flip);
            break;
    }
    // Drawn after the sprite and before the label, so the shine never covers the text.
    DrawSheen(s, box, angle, light);
    if (!s.label.empty()) {
        // Half the box's height, but at least 8: a box 40 high gives 20, one 10 high gives 8
        // instead of 5.
        int pxSize = std::max(8, static_cast<int>(box.h * 0.5f));
        Color tc = Color::Hex(0x3A2A20, c.a) * light;
        TextCache::Label l =
            text_.Get(&s, s.label, pxSize, true, TextAlign::MiddleCenter, ToRgba8(tc));
        if (l.texture) {
            SDL_FRect dst{box.cx - l.width * 0.5f, box.cy - l.height * 0.5f,
                          static_cast<float>(l.width), static_cast<float>(l.height)};
            painter_.CopyTexture(l.texture, dst);
        }
    }
}

void WorldDrawer::DrawSheen(const SpriteRenderer& s, const PixelBox& box, float angle,
                            Color light) {
    // A metallic material ("_Metallic", with its "_Glossiness") catches the light: two bright
    // bands across the sprite, brighter the glossier it is.
    if (!s.material) return;
    const float metallic = Clamp01(s.material->GetFloat("_Metallic"));
    if (metallic <= 0) return;
    const float gloss = Clamp01(s.material->GetFloat("_Glossiness"));
    // Metallic 1 and glossiness 0.5 on an opaque sprite give 0.30 + 0.25 = 0.55. The sprite's own
    // alpha is a factor, so the shine fades with it.
    const float alpha = s.FinalColor().a * metallic * (0.30f + 0.5f * gloss);
    const Color shine = Color::White().WithAlpha(alpha) * light;
    const float side = std::min(box.w, box.h);
    // Sized by the shorter side: for a 100 by 60 box this band is 13.2 wide and 54 long.
    PixelBox band{box.cx - side * 0.12f, box.cy - side * 0.12f, side * 0.22f, side * 0.9f};
    painter_.DrawShape(Shape::Capsule, band, shine, angle - 40, band.w * 0.5f);
    PixelBox thin{box.cx + side * 0.16f, box.cy + side * 0.16f, side * 0.08f, side * 0.55f};
    painter_.DrawShape(Shape::Capsule, thin, shine.WithAlpha(shine.a * 0.8f), angle - 40,
                       thin.w * 0.5f);
}

void WorldDrawer::DrawBurst(const ParticleBurst& b, const Camera& cam, int width, int height,
                            Color light) {
    float upp = static_cast<float>(height) / (2.0f * std::max(1e-4f, cam.orthographicSize));
    // A lifetime of zero or less counts as fully aged, which makes the particles transparent and
    // avoids the division.
    float life = b.lifetime > 0 ? Clamp01(b.age() / b.lifetime) : 1.0f;
    // Particles fade and shrink a little as the burst grows old.
    Color c = (b.color * light).WithAlpha(b.color.a * (1.0f - life));
    // At half its life a burst has half its alpha and 0.8 of its particle size.
    float d = b.particleSize * upp * (1.0f - 0.4f * life);
    for (int i = 0; i < b.count; ++i) {
        Vec2 px = cam.WorldToScreen(b.ParticlePosition(i), width, height);
        painter_.DrawShape(Shape::Circle, {px.x, static_cast<float>(height) - px.y, d, d}, c);
    }
}

}  // namespace velmora
