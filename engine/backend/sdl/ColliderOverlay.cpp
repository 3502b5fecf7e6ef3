/*
 * Draws box and circle colliders as closed outlines over the rendered world. Draw walks the
 * scene's active objects and hands each collider to Outline, which builds the shape around the
 * collider's world centre, turns it, projects it through the main camera and strokes it in a
 * colour chosen from the object's tag.
 */
#include "engine/backend/sdl/ColliderOverlay.h"

#include <cmath>

#include "engine/backend/sdl/WorldDrawer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace velmora {

namespace {

constexpr int kCircleSegments = 24;

struct Rgb {
    Uint8 r, g, b;
};

// Obstacles red, the wafer's hitbox (tagged like the wafer) cyan, pickups and spawn points
// green, anything else (removal zones, cloud triggers) grey.
Rgb ColourOf(const GameObject& go) {
    const std::string& tag = go.tag;
    // rfind from position 0 can match only at the start, so this is a prefix test: "O_1" passes,
    // "NO_1" does not.
    if (tag.rfind("O_", 0) == 0) return {255, 40, 40};
    if (tag == "Wafer") return {40, 240, 255};
    if (tag.rfind("C_", 0) == 0 || tag.find("SpawnPoint") != std::string::npos)
        return {96, 255, 96};
    return {200, 200, 200};
}

}  // namespace

void ColliderOverlay::Draw(Scene& scene, int width, int height) {
    Camera* cam = WorldDrawer::MainCamera(scene);
    if (!cam) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const auto& obj : scene.objects()) {
        GameObject& go = *obj;
        if (!go.activeInHierarchy() || go.isDestroying()) continue;
        for (const auto& c : go.components())
            if (auto* collider = dynamic_cast<const Collider2D*>(c.get()))
                Outline(*collider, *cam, width, height);
    }
}

void ColliderOverlay::Outline(const Collider2D& c, const Camera& cam, int width, int height) {
    const Transform& t = *c.transform();
    const Vec3 scale = t.lossyScale();
    // A turn by a about z has z = sin(a/2) and w = cos(a/2), so twice their atan2 gives a back: z
    // = w = 0.707 is a quarter turn.
    const Quat q = t.rotation();
    // The physics turns bodies only about the screen's axis.
    const float angle = q.z == 0 ? 0 : 2 * std::atan2(q.z, q.w);
    const float cs = std::cos(angle), sn = std::sin(angle);
    const Vec2 centre = c.WorldCenter();
    auto toScreen = [&](float x, float y) {
        Vec2 p = cam.WorldToScreen({centre.x + x * cs - y * sn, centre.y + x * sn + y * cs, 0},
                                   width, height);
        // The camera counts y up from the bottom and SDL down from the top: in a 1920 pixel high
        // view, 100 becomes 1820.
        return SDL_FPoint{p.x, static_cast<float>(height) - p.y};
    };
    points_.clear();
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        const float hw = std::fabs(box->size.x * scale.x) / 2;
        const float hh = std::fabs(box->size.y * scale.y) / 2;
        // The first corner comes again at the end, since the line strip does not close itself.
        for (auto [x, y] : {std::pair{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}, {-hw, -hh}})
            points_.push_back(toScreen(x, y));
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        // A circle stays round under uneven scale by taking the larger axis: radius 0.5 at scale
        // (2, -3) gives 1.5.
        const float r = circle->radius * std::fmax(std::fabs(scale.x), std::fabs(scale.y));
        // Runs to kCircleSegments inclusive, 25 points for 24 sides, so the last point closes the
        // ring.
        for (int i = 0; i <= kCircleSegments; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kCircleSegments;
            points_.push_back(toScreen(r * std::cos(a), r * std::sin(a)));
        }
    } else {
        // Other collider shapes get no outline.
        return;
    }
    const Rgb rgb = ColourOf(*c.gameObject());
    // The faint alpha of 90 shows only because Draw has set the renderer to blend.
    SDL_SetRenderDrawColor(renderer_, rgb.r, rgb.g, rgb.b, c.enabled() ? 255 : 90);
    // Two pixels wide, so the outline shows on the edge of a shape of the same colour.
    const int n = static_cast<int>(points_.size());
    SDL_RenderDrawLinesF(renderer_, points_.data(), n);
    for (SDL_FPoint& p : points_) {
        p.x += 1;
        p.y += 1;
    }
    SDL_RenderDrawLinesF(renderer_, points_.data(), n);
}

}  // namespace velmora
