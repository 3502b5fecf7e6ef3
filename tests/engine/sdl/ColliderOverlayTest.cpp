// The developer's collider overlay: with the option on, every collider's outline is drawn over
// the world where the physics has it; without it, nothing is.
#include <SDL_image.h>

#include "engine/backend/Engine.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "tests/engine/sdl/SdlTestSupport.h"
#include "tests/harness/TempFolder.h"

namespace velmora {
namespace {

struct Shot {
    std::string path;
    test::TempFolder dir;
};

// One frame of a black world with an obstacle's 2x2 box at the centre and a pickup's circle of
// radius 1 two units to the right, 96 pixels to a unit.
void Draw(bool showColliders, Shot& shot) {
    UseDummyDrivers();
    SdlBackend::Options o;
    o.hidden = true;
    o.showColliders = showColliders;
    SdlBackend::Failure failure;
    std::string message;
    auto backend = SdlBackend::Open(o, failure, message);
    ASSERT_TRUE(backend) << message;
    Scene scene;
    backend->Attach(scene);
    Engine engine(scene, *backend);
    scene.SetBuilder([](Scene& s) {
        GameObject* cam = s.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        auto* c = cam->AddComponent<Camera>();
        c->orthographicSize = 5;
        c->backgroundColor = Color::Black();
        GameObject* box = s.CreateObject("Chip");
        box->tag = "O_Chip";
        box->AddComponent<BoxCollider2D>()->size = {2, 2};
        GameObject* ball = s.CreateObject("Wapple");
        ball->tag = "C_Wapple";
        ball->transform()->SetPosition({3, 0, 0});
        ball->AddComponent<CircleCollider2D>()->radius = 1;
    });
    scene.Load();
    engine.Frame();
    shot.path = shot.dir.str() + "/frame.png";
    ASSERT_TRUE(backend->Capture(shot.path));
}

SDL_Color PixelOf(const std::string& path, int x, int y) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {0, 0, 0, 0};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    SDL_Color out{p[0], p[1], p[2], 255};
    SDL_FreeSurface(s);
    return out;
}

// The brightest red and green along a short vertical run, so a line a pixel off still counts.
SDL_Color Brightest(const std::string& path, int x, int y) {
    SDL_Color best{0, 0, 0, 255};
    for (int dx = -1; dx <= 1; ++dx) {
        SDL_Color c = PixelOf(path, x + dx, y);
        best.r = std::max(best.r, c.r);
        best.g = std::max(best.g, c.g);
    }
    return best;
}

TEST(ColliderOverlay, OutlinesObstaclesInRedAndPickupsInGreenWhereThePhysicsHasThem) {
    Shot shot;
    Draw(true, shot);
    // The box's right edge is one unit right of the centre, the circle's left edge one unit.
    SDL_Color edge = Brightest(shot.path, 270 + 96, 480);
    EXPECT_GT(edge.r, 180);
    EXPECT_LT(edge.g, 100);
    SDL_Color ring = Brightest(shot.path, 270 + 2 * 96, 480);
    EXPECT_GT(ring.g, 180);
    // Only outlines: the inside stays as the world drew it.
    SDL_Color inside = PixelOf(shot.path, 270 + 48, 480);
    EXPECT_LT(inside.r, 10);
}

TEST(ColliderOverlay, DrawsNothingUnlessAskedFor) {
    Shot shot;
    Draw(false, shot);
    SDL_Color edge = Brightest(shot.path, 270 + 96, 480);
    EXPECT_LT(edge.r, 10);
}

}  // namespace
}  // namespace velmora
