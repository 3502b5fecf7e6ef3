// A modal window's frame is drawn from what held still in the frames before (the scene frozen
// behind it, or the window's own panel over a scene that moves), and the picture is the same to
// the pixel as drawing every call, frame after frame, while the scene moves, the window's label
// changes, a button is recoloured and a part of the window moves in every frame. A still backdrop
// under a window is held only around the window's panel, which covers the rest.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/sdl/SdlTestSupport.h"

using namespace velmora;

namespace {

// Backdrop stripes, dots and a haze, a cloud that the test moves; over them a shade and a window's
// opaque panel with an outline, a button and a label.
void WindowOverWorld(Scene& s) {
    GameObject* cam = s.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 5;
    c->backgroundColor = Color::Hex(0x2B1B4A);
    auto sprite = [&](const char* name, Shape shape, Vec2 size, Vec3 at, unsigned rgb, float a) {
        GameObject* go = s.CreateObject(name);
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->shape = shape;
        r->size = size;
        r->color = Color::Hex(rgb, a);
    };
    sprite("Stripes", Shape::Stripes, {7, 12}, {0, 0, 0}, 0x3A2766, 1);
    sprite("Dots", Shape::Dots, {7, 12}, {0, 0, 0}, 0xFFFFFF, 0.3f);
    // A see-through haze over the backdrop: what holds still around the window is then drawn
    // there twice over, worth holding.
    sprite("Haze", Shape::Rect, {7, 12}, {0, 0, 0}, 0x6A4C93, 0.25f);
    sprite("Cloud", Shape::Circle, {2.5f, 1.5f}, {-2, 4, 0}, 0xFFFFFF, 0.7f);

    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();  // 1080 x 1920 units on 540 x 960 pixels
    UiImage(s, "Shade", canvas->transform(), {540, 960}, {1080, 1920},
            Color::Black().WithAlpha(0.5f), Shape::Rect);
    GameObject* panel =
        UiImage(s, "Panel", canvas->transform(), {540, 900}, {860, 1400}, Color::Hex(0xFFF4E0));
    auto* img = panel->GetComponent<Image>();
    img->outline = Color::Hex(0x5A3321);
    img->outlineWidth = 10;
    img->cornerRadius = 40;
    UiImage(s, "Button", panel->transform(), {540, 900}, {560, 140}, Color::Hex(0x4CC9A6));
    UiImage(s, "Card", panel->transform(), {540, 500}, {700, 200}, Color::White().WithAlpha(0.55f));
    // Sticks out of the panel's side, so part of the window is drawn around the held panel.
    UiImage(s, "Tab", panel->transform(), {110, 1200}, {120, 120}, Color::Hex(0xE0483E),
            Shape::Circle);
    GameObject* title =
        UiImage(s, "Title", panel->transform(), {540, 1300}, {600, 120}, Color::Clear());
    title->GetComponent<Image>()->SetEnabled(false);
    title->AddComponent<Text>()->text = "PAUSED";
}

struct Played {
    std::vector<std::vector<uint32_t>> frames;
    bool heldFrozenScene = false, heldWindow = false, heldUnderMovingPart = false, letGo = false;
    bool heldAroundWindow = false;
};

// The same 40 frames, the scene changed by hand between them (so both runs see the same).
Played Play(bool holdStillParts) {
    Played run;
    DummyWindow w(WindowOverWorld);
    if (!w.backend) return run;
    SdlBackend::Impl& m = w.impl();
    m.holdStillParts = holdStillParts;
    Scene& s = *w.scene;
    long movingFrom = 0;
    for (int frame = 0; frame < 40; ++frame) {
        if (frame >= 10 && frame < 30)  // the cloud drifts behind the window
            s.FindByPath("Cloud")->transform()->SetPosition({-2 + 0.05f * frame, 4, 0});
        if (frame == 18) s.FindByPath("Canvas/Panel/Title")->GetComponent<Text>()->text = "PAUSE";
        if (frame == 24)
            s.FindByPath("Canvas/Panel/Button")->GetComponent<Image>()->color =
                Color::Hex(0xF2B33D);
        if (frame >= 12 && frame < 18)  // the tab moves in every frame: the panel under it holds
            s.FindByPath("Canvas/Panel/Tab")
                ->GetComponent<RectTransform>()
                ->SetAnchoredPosition({110, 1200.0f - 6.0f * static_cast<float>(frame - 11)});
        if (frame == 34)  // the panel fades: no longer a window that hides what is under it
            s.FindByPath("Canvas/Panel")->GetComponent<Image>()->color = Color::Hex(0xFFF4E0, 0.9f);
        w.Frames(1);
        run.frames.push_back(w.Pixels());
        if (frame < 10 && m.recorder->holding()) run.heldFrozenScene = true;
        if (frame >= 14 && frame < 30 && m.recorder->holdingWindow()) run.heldWindow = true;
        if (frame >= 14 && frame < 30 && m.recorder->holdingAroundWindow())
            run.heldAroundWindow = true;
        const long copies = m.recorder->windowCopies();
        if (frame == 12) movingFrom = copies;
        if (frame == 17) run.heldUnderMovingPart = copies - movingFrom == 5;
        if (frame == 39) run.letGo = !m.recorder->holding() && !m.recorder->holdingWindow();
    }
    return run;
}

}  // namespace

TEST(StillParts, AHeldSceneOrWindowIsCopiedAndThePictureIsTheSameAsDrawnWhole) {
    const Played held = Play(true), whole = Play(false);
    ASSERT_EQ(held.frames.size(), 40u);
    ASSERT_EQ(whole.frames.size(), 40u);
    EXPECT_TRUE(held.heldFrozenScene) << "the still scene behind the window was not composed";
    EXPECT_TRUE(held.heldWindow) << "the still window over the drifting cloud was not composed";
    EXPECT_TRUE(held.heldAroundWindow)
        << "the still backdrop under the window's panel was held where the panel covers it";
    EXPECT_TRUE(held.heldUnderMovingPart) << "the panel under the moving tab was drawn again";
    EXPECT_TRUE(held.letGo) << "the composed textures outlived the window";
    for (size_t f = 0; f < held.frames.size(); ++f)
        ASSERT_EQ(held.frames[f], whole.frames[f]) << "frame " << f;
}
