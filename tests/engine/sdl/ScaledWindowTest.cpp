// A window that scales in or out (its panel's own scale animated) is drawn at its full size once
// and shown as that picture scaled: no shape or label is made again while it scales, the picture
// lands where the scaled window belongs, fades as one, and the window drawn at its full size
// again (its held panel taken from that picture) is the same to the pixel as one that never
// scaled.
#include <cmath>
#include <vector>

#include "engine/backend/sdl/ScaledPicture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/sdl/SdlTestSupport.h"

using namespace velmora;

namespace {

constexpr uint32_t kBackdrop = 0x2B1B4A, kPanel = 0xFFF4E0, kButton = 0x4CC9A6;

// On a plain backdrop: a shade, and a panel (centred at 540, 900 in canvas units, 860 x 1400)
// holding a button, a see-through card, a tab that sticks out of its side and a label.
void ScalingWindow(Scene& s) {
    GameObject* cam = s.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 5;
    c->backgroundColor = Color::Hex(kBackdrop);
    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();  // 1080 x 1920 units on 540 x 960 pixels
    UiImage(s, "Shade", canvas->transform(), {540, 960}, {1080, 1920},
            Color::Black().WithAlpha(0.5f), Shape::Rect);
    GameObject* panel =
        UiImage(s, "Panel", canvas->transform(), {540, 900}, {860, 1400}, Color::Hex(kPanel));
    panel->AddComponent<CanvasGroup>();
    auto* img = panel->GetComponent<Image>();
    img->outline = Color::Hex(0x5A3321);
    img->outlineWidth = 10;
    img->cornerRadius = 40;
    // Placed from the panel's lower left corner (110, 200 on the canvas).
    UiImage(s, "Button", panel->transform(), {430, 900}, {560, 140}, Color::Hex(kButton));
    UiImage(s, "Card", panel->transform(), {430, 300}, {700, 200}, Color::White().WithAlpha(0.55f));
    UiImage(s, "Tab", panel->transform(), {0, 1000}, {120, 120}, Color::Hex(0xE0483E),
            Shape::Circle);
    GameObject* title =
        UiImage(s, "Title", panel->transform(), {430, 1200}, {600, 120}, Color::Clear());
    title->GetComponent<Image>()->SetEnabled(false);
    title->AddComponent<Text>()->text = "UPGRADES";
}

uint32_t At(const std::vector<uint32_t>& px, int x, int y) {
    return px[static_cast<size_t>(y) * 540 + static_cast<size_t>(x)] & 0xFFFFFFu;
}

// The largest difference of one channel between two colours.
int Distance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16})
        d = std::max(d, std::abs(static_cast<int>((a >> shift) & 255u) -
                                 static_cast<int>((b >> shift) & 255u)));
    return d;
}

Transform* PanelOf(DummyWindow& w) {
    return w.scene->FindByPath("Canvas/Panel")->transform();
}

}  // namespace

TEST(ScaledWindow, ScalingInMakesNoShapeOrLabelAgainAndComposesTheWindowOnce) {
    DummyWindow w(ScalingWindow);
    if (!w.backend) return;
    SdlBackend::Impl& m = w.impl();
    PanelOf(w)->localScale = {0.85f, 0.85f, 1};
    w.Frames(1);
    const long shapes = w.backend->shapeRasterizations(), labels = w.backend->textRasterizations();
    EXPECT_EQ(m.recorder->groupCompositions(), 1);
    for (int frame = 1; frame <= 20; ++frame) {  // the pop-in, a new size in every frame
        const float k = 0.85f + 0.15f * static_cast<float>(frame) / 20.0f;
        PanelOf(w)->localScale = {k, k, 1};
        w.Frames(1);
    }
    // The shade's bands beside the growing panel may step down to a narrower strip once or
    // twice (strips come in widths of 64 columns); nothing is made per frame.
    EXPECT_LE(w.backend->shapeRasterizations() - shapes, 2);
    EXPECT_EQ(w.backend->textRasterizations(), labels);
    EXPECT_EQ(m.recorder->groupCompositions(), 1);
    // A change inside the window while it scales is composed again.
    w.scene->FindByPath("Canvas/Panel/Title")->GetComponent<Text>()->text = "UPGRADE";
    PanelOf(w)->localScale = {0.9f, 0.9f, 1};
    w.Frames(1);
    EXPECT_EQ(m.recorder->groupCompositions(), 2);
}

// The window open a while (longer than a picture is kept once its window is gone) shrinks away
// from the picture its entrance made, without composing it again in the first frame of Back.
TEST(ScaledWindow, AWindowSentBackAfterAWhileOpenShrinksFromItsEntrancesPicture) {
    DummyWindow w(ScalingWindow);
    if (!w.backend) return;
    for (float k : {0.85f, 0.9f, 0.95f, 1.0f}) {
        PanelOf(w)->localScale = {k, k, 1};
        w.Frames(1);
    }
    w.Frames(60);
    EXPECT_EQ(w.impl().recorder->groupCount(), 1u);
    for (float k : {0.95f, 0.9f, 0.85f}) {
        PanelOf(w)->localScale = {k, k, 1};
        w.Frames(1);
    }
    EXPECT_EQ(w.impl().recorder->groupCompositions(), 1);
}

TEST(ScaledWindow, TheScaledPictureLandsWhereTheScaledWindowBelongsAndFadesAsOne) {
    DummyWindow w(ScalingWindow);
    if (!w.backend) return;
    w.scene->FindByPath("Canvas/Panel")->SetActive(false);
    w.Frames(1);
    const std::vector<uint32_t> shadeOnly = w.Pixels();
    w.scene->FindByPath("Canvas/Panel")->SetActive(true);
    // Half size about the panel's centre (270, 510 in pixels): the panel spans 162..378 across
    // and 335..685 down; the button's centre moves from (270, 410) to (270, 460).
    PanelOf(w)->localScale = {0.5f, 0.5f, 1};
    w.Frames(1);
    std::vector<uint32_t> px = w.Pixels();
    EXPECT_LE(Distance(At(px, 270, 560), kPanel), 2);
    EXPECT_LE(Distance(At(px, 270, 460), kButton), 2);
    // Just outside it, where the window at its full size would be: the shade alone.
    for (auto [x, y] : {std::pair{150, 510}, {390, 510}, {270, 320}, {270, 700}})
        EXPECT_EQ(At(px, x, y), At(shadeOnly, x, y)) << x << ", " << y;
    // Faded to half as a whole: the panel's inside mixes its colour with the shade behind it.
    w.scene->FindByPath("Canvas/Panel")->GetComponent<CanvasGroup>()->alpha = 0.5f;
    w.Frames(1);
    px = w.Pixels();
    const uint32_t behind = At(shadeOnly, 270, 560);
    uint32_t mix = 0;
    for (int shift : {0, 8, 16})
        mix |= ((((kPanel >> shift) & 255u) + ((behind >> shift) & 255u) + 1) / 2) << shift;
    EXPECT_LE(Distance(At(px, 270, 560), mix), 3);
    // Faded out: nothing of it shows.
    w.scene->FindByPath("Canvas/Panel")->GetComponent<CanvasGroup>()->alpha = 0;
    w.Frames(1);
    EXPECT_EQ(w.Pixels(), shadeOnly);
}

TEST(ScaledWindow, AtItsFullSizeAgainTheWindowIsTheSameAsOneThatNeverScaled) {
    DummyWindow scaled(ScalingWindow), still(ScalingWindow);
    if (!scaled.backend || !still.backend) return;
    for (float k : {0.85f, 0.9f, 0.95f, 1.0f}) {
        PanelOf(scaled)->localScale = {k, k, 1};
        scaled.Frames(1);
    }
    scaled.Frames(2);
    still.Frames(6);
    EXPECT_EQ(scaled.Pixels(), still.Pixels());
    // Its held panel was taken from the entrance's picture, not composed again.
    EXPECT_EQ(scaled.impl().recorder->windowsFromPictures(), 1);
    EXPECT_TRUE(scaled.impl().recorder->holdingWindow());
    EXPECT_EQ(still.impl().recorder->windowsFromPictures(), 0);
}

// Sent Back, a window shrinks and fades over what was behind it as the fade began, held in one
// texture: the same to the pixel as drawing every call, and let go once the window stops
// fading or is gone.
TEST(ScaledWindow, AFadingWindowShowsWhatWasBehindItAsTheFadeBegan) {
    DummyWindow held(ScalingWindow), whole(ScalingWindow);
    if (!held.backend || !whole.backend) return;
    whole.impl().holdStillParts = false;
    auto both = [&](auto&& change) {
        for (DummyWindow* w : {&held, &whole}) change(*w);
        held.Frames(1);
        whole.Frames(1);
    };
    auto fade = [](float k, float alpha) {
        return [=](DummyWindow& w) {
            PanelOf(w)->localScale = {k, k, 1};
            w.scene->FindByPath("Canvas/Panel")->GetComponent<CanvasGroup>()->alpha = alpha;
        };
    };
    both([](DummyWindow&) {});
    // The first frame composes the window's picture, the next what is behind it.
    both(fade(0.97f, 0.8f));
    EXPECT_FALSE(held.impl().recorder->holdingBehind());
    both(fade(0.95f, 0.7f));
    EXPECT_TRUE(held.impl().recorder->holdingBehind());
    EXPECT_EQ(held.Pixels(), whole.Pixels());
    // The shade behind darkens while the window fades: it shows as it was.
    held.scene->FindByPath("Canvas/Shade")->GetComponent<Image>()->color.a = 0.8f;
    both(fade(0.9f, 0.4f));
    EXPECT_EQ(held.Pixels(), whole.Pixels());
    // Held still, see-through at another size: what is behind shows as it is now.
    whole.scene->FindByPath("Canvas/Shade")->GetComponent<Image>()->color.a = 0.8f;
    both(fade(0.9f, 0.4f));
    EXPECT_FALSE(held.impl().recorder->holdingBehind());
    EXPECT_EQ(held.Pixels(), whole.Pixels());
    // Fading again, and faded out in the fade's last frame: what was behind as the fade began
    // still shows, held, rather than drawn whole for a window no longer seen.
    both(fade(0.85f, 0.3f));
    both(fade(0.8f, 0.0f));
    EXPECT_TRUE(held.impl().recorder->holdingBehind());
    EXPECT_EQ(held.Pixels(), whole.Pixels());
    // Gone: the same, and nothing is held.
    both([](DummyWindow& w) { w.scene->FindByPath("Canvas/Panel")->SetActive(false); });
    EXPECT_FALSE(held.impl().recorder->holding());
    EXPECT_EQ(held.Pixels(), whole.Pixels());
    // The window's picture goes soon after the window.
    held.Frames(31);
    EXPECT_EQ(held.impl().recorder->groupCount(), 0u);
}

// The picture is 4 x 2 pixels at (10, 20) of the drawing area; each case places it and reads
// the pixels that land in a 10 x 4 area at (8, 19).
TEST(ScalePicture, EachPixelShowsThePicturesPixelItsCentreFallsIn) {
    constexpr int kW = 4, kH = 2;
    std::vector<uint32_t> bordered((kW + 2) * (kH + 2), 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            bordered[static_cast<size_t>((y + 1) * (kW + 2) + x + 1)] =
                0xFF000000u | static_cast<uint32_t>(y * 16 + x + 1);
    auto place = [&](float pivotX, float pivotY, float scale, uint8_t alpha) {
        std::vector<uint32_t> out(10 * 4, 0xDEADBEEFu);
        ScalePicture(bordered.data(), kW, kH, {10, 20, pivotX, pivotY, scale, scale}, alpha, 8, 19,
                     10, 4, out.data(), 10);
        return out;
    };
    auto pixel = [](const std::vector<uint32_t>& out, int x, int y) {
        return out[static_cast<size_t>((y - 19) * 10 + (x - 8))];
    };
    // At its own size: one to one, clear around it.
    std::vector<uint32_t> out = place(12, 21, 1, 255);
    EXPECT_EQ(pixel(out, 10, 20), 0xFF000001u);
    EXPECT_EQ(pixel(out, 13, 21), 0xFF000014u);
    EXPECT_EQ(pixel(out, 9, 20), 0u);
    EXPECT_EQ(pixel(out, 14, 20), 0u);
    EXPECT_EQ(pixel(out, 10, 22), 0u);
    // Twice its size about its top left corner: each pixel covers two by two.
    out = place(10, 20, 2, 255);
    EXPECT_EQ(pixel(out, 11, 21), 0xFF000001u);
    EXPECT_EQ(pixel(out, 12, 22), 0xFF000012u);
    EXPECT_EQ(pixel(out, 17, 22), 0xFF000014u);
    EXPECT_EQ(pixel(out, 9, 20), 0u);
    // Half faded: the colours stay, the alpha halves (rounded).
    out = place(12, 21, 1, 128);
    EXPECT_EQ(pixel(out, 11, 20), 0x80000002u);
}

TEST(ScaledWindow, ASmallPartThatScalesIsDrawnSharpAtEachSize) {
    DummyWindow w(ScalingWindow);
    if (!w.backend) return;
    w.Frames(1);
    Transform* button = w.scene->FindByPath("Canvas/Panel/Button")->transform();
    for (float k : {0.9f, 0.92f, 0.94f}) {  // a pressed button: no panel in it
        button->localScale = {k, k, 1};
        w.Frames(1);
    }
    EXPECT_EQ(w.impl().recorder->groupCompositions(), 0);
    EXPECT_EQ(w.impl().recorder->groupCount(), 0u);
}
