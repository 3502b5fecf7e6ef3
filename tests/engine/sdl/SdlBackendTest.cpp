// What the desktop backend draws, caches and captures, checked on SDL's dummy display.
#include <SDL_image.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/sdl/SdlTestSupport.h"
#include "tests/harness/TempFolder.h"

using namespace velmora;
using test::TempFolder;

namespace {

// Builds small scenes in a window on the dummy display, runs frames, and checks what came out in
// one of two ways. Picture tests capture a frame to a PNG in a temporary folder, read single
// pixels back and compare them within a small tolerance. Cache tests compare the backend's
// rasterisation counters before and after a change. A capture needs a frame shown first, so each
// picture test runs one before it reads.
struct Rgb {
    int r, g, b;
};

// The colour of a pixel (origin top-left) of a PNG.
Rgb PixelOf(const std::string& path, int x, int y) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {-1, -1, -1};
    // Converted to one fixed layout, red, green, blue and alpha in four bytes, whatever the file
    // was loaded as; the offsets below rely on it.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Rows are stepped by the surface's pitch, since a row may be padded beyond width x 4 bytes.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(s);
    return out;
}

// Three levels of slack a channel absorb rounding, such as half of 255 coming out as 127 or 128.
void Near(Rgb got, Rgb want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 3) << what;
    EXPECT_NEAR(got.g, want.g, 3) << what;
    EXPECT_NEAR(got.b, want.b, 3) << what;
}

GameObject* MakeCamera(Scene& s, Color background) {
    GameObject* cam = s.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 5;  // 10 units over 960 pixels: 96 pixels a unit
    c->backgroundColor = background;
    return cam;
}

// The centre is measured from the parent's lower left corner, with y going up, while captured
// pixels count down from the top. Both anchors sit on that one corner, so sizeDelta is the box's
// whole size.
GameObject* UiBox(Scene& s, const std::string& name, Transform* parent, Vec2 centre, Vec2 size,
                  Color color) {
    GameObject* go = s.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(centre);
    auto* img = go->AddComponent<Image>();
    img->shape = Shape::Rect;
    img->color = color;
    return go;
}

}  // namespace

TEST(SdlBackend, OpensOnTheDummyDisplayWithTheSoftwareRendererAndSizesTheScreen) {
    DummyWindow w([](Scene&) {});
    ASSERT_TRUE(w.backend);
    EXPECT_STREQ(w.backend->rendererName(), "software");
    EXPECT_TRUE(w.backend->soundSilent());
    // Tests that leave the window at this default size count on it: their screen centre is pixel
    // (270, 480).
    EXPECT_EQ(w.scene->screen().width, 540);
    EXPECT_EQ(w.scene->screen().height, 960);
}

TEST(SdlBackend, WorldSpritesSitWhereTheCameraSeesThemAndTheLightDimsThem) {
    // Red stands for the brightness of both colours: the sprite is pure red and the background
    // pure blue, so the light leaves the same value in each. At 0.5 that is 255 x 0.5, rounded to
    // 128.
    struct Case {
        float intensity;
        int red;
    } cases[] = {{1.0f, 255}, {0.5f, 128}, {0.0f, 0}};
    for (const Case& c : cases) {
        Light* light = nullptr;
        DummyWindow w([&](Scene& s) {
            MakeCamera(s, Color::Hex(0x0000FF));
            light = s.CreateObject("Light")->AddComponent<Light>();
            light->intensity = c.intensity;
            GameObject* go = s.CreateObject("Box");
            go->transform()->SetPosition({1, 2, 0});  // 96 px right and 192 px up of the centre
            auto* r = go->AddComponent<SpriteRenderer>();
            r->color = Color::Hex(0xFF0000);
            r->size = {1, 1};
        });
        ASSERT_TRUE(w.backend);
        w.Frames(1);
        TempFolder dir;
        std::string png = dir.str() + "/frame.png";
        ASSERT_TRUE(w.backend->Capture(png));
        Near(PixelOf(png, 270 + 96, 480 - 192), {c.red, 0, 0}, "sprite centre");
        // The sprite is 96 pixels wide, 48 to each side of its centre, so 60 pixels to the right
        // is 12 past its edge.
        Near(PixelOf(png, 270 + 96 + 60, 480 - 192), {0, 0, c.red}, "background beside it");
        Near(PixelOf(png, 270, 480), {0, 0, c.red}, "screen centre");
    }
}

TEST(SdlBackend, HigherSortingOrderDrawsOverLowerWhateverTheCreationOrder) {
    DummyWindow w([](Scene& s) {
        MakeCamera(s, Color::Black());
        auto add = [&](const char* name, unsigned rgb, int order) {
            auto* r = s.CreateObject(name)->AddComponent<SpriteRenderer>();
            r->color = Color::Hex(rgb);
            r->sortingOrder = order;
        };
        // The front sprite is made first and both lie in the same place, so drawing in creation
        // order would leave the red one on top.
        add("Front", 0x00FF00, 5);
        add("Back", 0xFF0000, -5);
    });
    ASSERT_TRUE(w.backend);
    w.Frames(1);
    TempFolder dir;
    ASSERT_TRUE(w.backend->Capture(dir.str() + "/f.png"));
    Near(PixelOf(dir.str() + "/f.png", 270, 480), {0, 255, 0}, "the higher order on top");
}

TEST(SdlBackend, AScrollViewClipsItsContentToItsOwnRectangle) {
    DummyWindow w([](Scene& s) {
        MakeCamera(s, Color::Black());
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();  // 1080 x 1920 units on 540 x 960 pixels: half scale
        // On screen the view is 200 pixels square, rows 380 to 580 around the centre.
        GameObject* view =
            UiBox(s, "View", canvas->transform(), {540, 960}, {400, 400}, Color::Hex(0x0000FF));
        auto* scroll = view->AddComponent<ScrollRect>();
        // Centred in the view but three times as tall: 600 pixels, rows 180 to 780 if nothing
        // clipped it.
        GameObject* content =
            UiBox(s, "Content", view->transform(), {200, 200}, {400, 1200}, Color::Hex(0x00FF00));
        scroll->content = Ref<RectTransform>(content->GetComponent<RectTransform>());
        // Outside the view, a sibling is not clipped.
        UiBox(s, "After", canvas->transform(), {540, 200}, {200, 100}, Color::Hex(0xFF0000));
    });
    ASSERT_TRUE(w.backend);
    w.Frames(1);
    TempFolder dir;
    std::string png = dir.str() + "/f.png";
    ASSERT_TRUE(w.backend->Capture(png));
    Near(PixelOf(png, 270, 480), {0, 255, 0}, "content inside the view");
    // Row 330 is 50 pixels above the view's top edge yet well inside the content's own height, so
    // only clipping can leave it black.
    Near(PixelOf(png, 270, 480 - 150), {0, 0, 0}, "content above the view is clipped");
    // The sibling's centre is 200 units, or 100 pixels, above the bottom of the screen. It is made
    // after the view, so a clip left on would hide it.
    Near(PixelOf(png, 270, 960 - 100), {255, 0, 0}, "a widget after the view is drawn unclipped");
}

TEST(SdlBackend, LabelsRasteriseOnlyWhenWhatTheySayOrTheirSizeChanges) {
    Text* label = nullptr;
    DummyWindow w([&](Scene& s) {
        MakeCamera(s, Color::Black());
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* go =
            UiBox(s, "Label", canvas->transform(), {540, 960}, {800, 300}, Color::Clear());
        // The box's image is off, so the label is all this object draws.
        go->GetComponent<Image>()->SetEnabled(false);
        label = go->AddComponent<Text>();
        // Two lines of unequal width, so that aligning them differently changes the label's
        // picture.
        label->text = "Score\n120";
    });
    ASSERT_TRUE(w.backend);
    w.Frames(1);
    // Taken after the first frame, so making the label the first time is not counted.
    long base = w.backend->textRasterizations();
    long shapes = w.backend->shapeRasterizations();
    // The steps build on each other, so their order matters: setting the same text again is only a
    // repeat because the step before set it, and the last step keeps the left alignment and moves
    // the label only vertically.
    struct Step {
        const char* what;
        std::function<void()> change;
        long more;
    } steps[] = {
        {"nothing", [] {}, 0},
        {"colour", [&] { label->color = Color::Hex(0xFF0000, 0.5f); }, 0},
        {"text", [&] { label->text = "Score\n130"; }, 1},
        {"same text again", [&] { label->text = "Score\n130"; }, 0},
        {"size", [&] { label->fontSize = 60; }, 1},
        {"weight", [&] { label->bold = true; }, 1},
        {"line alignment", [&] { label->alignment = TextAlign::UpperLeft; }, 1},
        {"vertical alignment only", [&] { label->alignment = TextAlign::LowerLeft; }, 0},
    };
    for (const Step& s : steps) {
        s.change();
        // Two frames a step: a label made again in every frame would count twice and fail the
        // steps that expect one.
        w.Frames(2);
        EXPECT_EQ(w.backend->textRasterizations() - base, s.more) << s.what;
        // The count moves on with each step, so the next one is charged only for its own change.
        base = w.backend->textRasterizations();
    }
    EXPECT_EQ(w.backend->shapeRasterizations(), shapes) << "steady frames make no new shape masks";
}

TEST(SdlBackend, CaptureWritesAPngOfTheDrawingAreaOnlyAfterAFrame) {
    // A size other than the default shows that the picture takes its size from the window; its
    // centre is (640, 480).
    DummyWindow w([](Scene& s) { MakeCamera(s, Color::Hex(0x336699)); }, 1280, 960);
    ASSERT_TRUE(w.backend);
    TempFolder dir;
    std::string png = dir.str() + "/shot.png";
    EXPECT_FALSE(w.backend->Capture(png)) << "nothing presented yet";
    w.Frames(1);
    ASSERT_TRUE(w.backend->Capture(png));
    SDL_Surface* s = IMG_Load(png.c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 960);
    SDL_FreeSurface(s);
    Near(PixelOf(png, 640, 480), {0x33, 0x66, 0x99}, "the camera's background");
    // A path whose folder does not exist makes the capture report failure.
    EXPECT_FALSE(w.backend->Capture(dir.str() + "/no/such/folder/shot.png"));
    // The same request made through the scene's application must also write a file.
    EXPECT_TRUE(w.scene->application().CaptureScreenshot(dir.str() + "/via-app.png"));
    EXPECT_TRUE(std::filesystem::exists(dir.str() + "/via-app.png"));
}
