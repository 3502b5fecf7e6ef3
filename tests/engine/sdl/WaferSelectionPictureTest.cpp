// The wafer collection as the player sees it, on the desktop backend: the chosen tile framed in
// red, the wafers not owned dark, and the metallic wafers drawn with a bright sheen, on their
// tile and on the player's wafer.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/GameScreen.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMapping.h"
#include "game/flow/GameManager.h"
#include "game/screens/SelectionController.h"
#include "game/session/SessionManager.h"
#include "tests/engine/sdl/SdlTestSupport.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/TempFolder.h"

namespace velmora::test {
namespace {

constexpr const char* kTiles = "Canvas/Windows/WafersWindow/Panel/Tiles/Wafer";

// The game screen on the dummy display, with a data folder of its own.
struct GameWindow {
    TempFolder folder;
    DummyWindow window{MakeGameScreen(GameSetup{GameHarness::DefaultAssetFolder()}), 540, 960,
                       folder.str()};
    std::unique_ptr<SdlBackend>& backend = window.backend;
    std::unique_ptr<Scene>& scene = window.scene;

    void Seconds(double s) { window.Frames(static_cast<int>(s * 90)); }
    SDL_Surface* Shot() {
        const std::string png = folder.str() + "/shot.png";
        if (!backend->Capture(png)) return nullptr;
        SDL_Surface* loaded = IMG_Load(png.c_str());
        if (!loaded) return nullptr;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return s;
    }
};

struct Rgb {
    int r, g, b;
};
Rgb At(SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

// The pixel rectangle of a widget (origin top-left).
SDL_Rect Where(Scene& scene, const std::string& path) {
    GameObject* canvas = scene.FindByPath("Canvas");
    const float scale = canvas->GetComponent<Canvas>()->ScaleFactor();
    const Rect r = RectMapping::Of(*scene.FindByPath(path)).WorldRect();
    return {static_cast<int>(r.x * scale),
            static_cast<int>(static_cast<float>(scene.screen().height) - (r.y + r.height) * scale),
            static_cast<int>(r.width * scale), static_cast<int>(r.height * scale)};
}

TEST(WaferSelectionPicture, TheChosenTileIsRedTheMissingDarkAndTheMetallicShine) {
    GameWindow w;
    ASSERT_TRUE(w.backend);
    w.Seconds(0.5);
    SessionManager* ses = w.scene->Find<SessionManager>(true);
    ses->isTutorialCompleted = true;
    for (int id : {0, 2, 12, 13}) ses->isWaferObtained[static_cast<size_t>(id)] = true;
    ses->activeWaferID = 13;
    w.scene->Find<GameManager>(true)->WaferButtonClick();
    w.Seconds(0.5);
    SDL_Surface* shot = w.Shot();
    ASSERT_NE(shot, nullptr);

    // The frame of a tile: a pixel just inside its left edge, halfway down.
    auto frame = [&](int id) {
        const SDL_Rect r = Where(*w.scene, kTiles + std::to_string(id));
        return At(shot, r.x + 4, r.y + r.h / 2);
    };
    const Rgb chosen = frame(13), owned = frame(2), missing = frame(5);
    EXPECT_GT(chosen.r, 200);
    EXPECT_LT(chosen.g, 60) << "the chosen tile is red";
    EXPECT_GT(owned.r + owned.g + owned.b, 600) << "an owned tile is light";
    EXPECT_LT(missing.r + missing.g + missing.b, 200) << "a missing wafer's tile is dark";
    // Where a metallic wafer's sheen lies, it is brighter than the same place of a plain
    // wafer's picture, and than its own colour.
    const SDL_Rect sheen = Where(*w.scene, kTiles + std::string("12/Wafer/Sheen"));
    const SDL_Rect tile12 = Where(*w.scene, kTiles + std::string("12"));
    const SDL_Rect tile2 = Where(*w.scene, kTiles + std::string("2"));
    const int dx = sheen.x + sheen.w / 2 - tile12.x, dy = sheen.y + sheen.h / 2 - tile12.y;
    const Rgb shine = At(shot, tile12.x + dx, tile12.y + dy);
    const Rgb plain = At(shot, tile2.x + dx, tile2.y + dy);
    EXPECT_GT(shine.r + shine.g + shine.b, plain.r + plain.g + plain.b + 60);
    const Color own = w.scene->Find<SelectionController>(true)->waferColors[12];
    const int ownSum = static_cast<int>((own.r + own.g + own.b) * 255);
    EXPECT_GT(shine.r + shine.g + shine.b, ownSum + 60) << "brighter than the wafer's own colour";
    IMG_SavePNG(shot, (w.folder.str() + "/wafers.png").c_str());
    SDL_FreeSurface(shot);
}

// The running wafer is a world sprite: a metallic material puts its sheen on it there too.
TEST(WaferSelectionPicture, AMetallicMaterialShinesOnAWorldSprite) {
    int centre[2] = {0, 0};
    for (int metallic : {0, 1}) {
        DummyWindow w([&](Scene& s) {
            GameObject* cam = s.CreateObject("Main Camera");
            cam->AddComponent<Camera>()->orthographicSize = 5;
            auto* r = s.CreateObject("Wafer")->AddComponent<SpriteRenderer>();
            r->shape = Shape::RoundedRect;
            r->size = {3, 3};
            r->color = Color::Hex(0xC08040);
            r->material = std::make_shared<Material>();
            r->material->SetFloat("_Metallic", static_cast<float>(metallic));
            r->material->SetFloat("_Glossiness", 0.5f * static_cast<float>(metallic));
        });
        ASSERT_TRUE(w.backend);
        w.Frames(1);
        TempFolder dir;
        const std::string png = dir.str() + "/f.png";
        ASSERT_TRUE(w.backend->Capture(png));
        SDL_Surface* loaded = IMG_Load(png.c_str());
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        // The broad band crosses a little up and left of the sprite's centre.
        const Rgb c = At(shot, 270 - 15, 480 - 15);
        centre[metallic] = c.r + c.g + c.b;
        SDL_FreeSurface(shot);
    }
    EXPECT_GT(centre[1], centre[0] + 100) << "plain " << centre[0] << ", metallic " << centre[1];
}

}  // namespace
}  // namespace velmora::test
