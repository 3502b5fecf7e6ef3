// An opaque window's panel hides what is drawn beneath it, so the backend leaves that out: the
// picture is the same to the pixel, and only a panel that really hides all of its rectangle counts.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/sdl/SdlTestSupport.h"

using namespace velmora;

namespace {

struct Options {
    float panelAlpha = 1;
    Vec2 panelSize{860, 1040};
    bool inScrollView = false;
};

// A world of backdrop stripes, dots and a sprite; over it a shade, a window's panel with an
// outline, and a label and button on the panel.
ScreenBuilder WindowOverWorld(const Options& o) {
    return [o](Scene& s) {
        GameObject* cam = s.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        auto* c = cam->AddComponent<Camera>();
        c->orthographicSize = 5;
        c->backgroundColor = Color::Hex(0x2B1B4A);
        auto sprite = [&](const char* name, Shape shape, Vec2 size, Vec3 at, unsigned rgb,
                          float a) {
            GameObject* go = s.CreateObject(name);
            go->transform()->SetPosition(at);
            auto* r = go->AddComponent<SpriteRenderer>();
            r->shape = shape;
            r->size = size;
            r->color = Color::Hex(rgb, a);
        };
        sprite("Stripes", Shape::Stripes, {7, 12}, {0, 0, 0}, 0x3A2766, 1);
        sprite("Dots", Shape::Dots, {7, 12}, {0, 0, 0}, 0xFFFFFF, 0.08f);
        sprite("Star", Shape::Star, {1, 1}, {0.4f, 0.3f, 0}, 0xF2B33D, 1);
        sprite("Edge", Shape::Circle, {1.2f, 1.2f}, {2.2f, 2.6f, 0}, 0x4CC9A6, 1);

        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();  // 1080 x 1920 units on 540 x 960 pixels
        UiImage(s, "Shade", canvas->transform(), {540, 960}, {1080, 1920},
                Color::Black().WithAlpha(0.5f), Shape::Rect);
        Transform* parent = canvas->transform();
        if (o.inScrollView) {
            GameObject* view = UiImage(s, "View", parent, {540, 960}, {1000, 1800}, Color::Clear());
            view->AddComponent<ScrollRect>();
            parent = view->transform();
        }
        GameObject* panel = UiImage(s, "Panel", parent, {540, 900}, o.panelSize,
                                    Color::Hex(0xFFF4E0, o.panelAlpha));
        auto* img = panel->GetComponent<Image>();
        img->outline = Color::Hex(0x5A3321);
        img->outlineWidth = 10;
        img->cornerRadius = 40;
        UiImage(s, "Button", panel->transform(), {540, 900}, {560, 140}, Color::Hex(0x4CC9A6));
        GameObject* title =
            UiImage(s, "Title", panel->transform(), {540, 1300}, {600, 120}, Color::Clear());
        title->GetComponent<Image>()->SetEnabled(false);
        title->AddComponent<Text>()->text = "PAUSED";
    };
}

// A frame drawn over a window cleared to magenta, so a pixel wrongly left out shows.
std::vector<uint32_t> Frame(DummyWindow& w) {
    SdlBackend::Impl& m = w.impl();
    SDL_RenderSetViewport(m.renderer, nullptr);
    SDL_SetRenderDrawColor(m.renderer, 255, 0, 255, 255);
    SDL_RenderClear(m.renderer);
    w.Frames(1);
    return w.Pixels();
}

}  // namespace

TEST(PanelCover, WhatAnOpaquePanelHidesIsLeftOutAndThePictureIsTheSame) {
    DummyWindow w(WindowOverWorld({}));
    ASSERT_TRUE(w.backend);
    SdlBackend::Impl& m = w.impl();
    SDL_Rect cover{};
    const GameObject* owner = m.ui->FindCover(*w.scene, m.box.width, m.box.height, cover);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->name(), "Panel");
    // Inside the panel's outline (the panel is 430 x 520 pixels centred at 270, 510, its outline
    // 5 pixels wide and its corners 15 pixels round).
    EXPECT_GE(cover.x, 270 - 215 + 5);
    EXPECT_LE(cover.x + cover.w, 270 + 215 - 5);
    EXPECT_GE(cover.y, 510 - 260 + 5);
    EXPECT_LE(cover.y + cover.h, 510 + 260 - 5);
    EXPECT_GT(cover.w * cover.h, 380 * 440);

    for (int frame = 0; frame < 12; ++frame) {  // the first frames, and once colours are baked
        m.coverPanels = true;
        const std::vector<uint32_t> covered = Frame(w);
        m.coverPanels = false;
        const std::vector<uint32_t> whole = Frame(w);
        ASSERT_EQ(covered, whole) << "frame " << frame;
    }
}

TEST(PanelCover, OnlyALargeOpaquePanelDrawnWholeCovers) {
    struct Case {
        const char* what;
        Options options;
    } cases[] = {
        {"see-through panel", {0.9f, {860, 1040}, false}},
        {"a panel smaller than an eighth of the screen", {1, {400, 300}, false}},
        {"a panel a scroll view may cut", {1, {860, 1040}, true}},
    };
    for (const Case& c : cases) {
        DummyWindow w(WindowOverWorld(c.options));
        ASSERT_TRUE(w.backend);
        SdlBackend::Impl& m = w.impl();
        SDL_Rect cover{};
        EXPECT_EQ(m.ui->FindCover(*w.scene, m.box.width, m.box.height, cover), nullptr) << c.what;
    }
}
