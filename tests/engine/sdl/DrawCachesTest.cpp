// The drawing caches keep little and lose nothing: what they let go is made again the same, a
// rounded panel drawn from its corners is the panel its whole mask would be, and one font face
// serves every size. Drawn by SDL's software renderer into a surface, with no window.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/sdl/Painter.h"
#include "engine/backend/sdl/ShapeCache.h"
#include "engine/backend/sdl/TextCache.h"

using namespace velmora;

namespace {

constexpr int kW = 240, kH = 160;

// A software renderer over a surface of its own, cleared to one colour.
struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    ~Canvas() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void Clear(Rgba8 c = {20, 40, 90, 255}) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer);
    }
    std::vector<uint32_t> Pixels() {
        std::vector<uint32_t> out(static_cast<size_t>(kW) * kH);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kW * 4);
        return out;
    }
};

// The largest difference of any channel of any pixel.
int MaxDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            int d =
                static_cast<int>((a[i] >> shift) & 255u) - static_cast<int>((b[i] >> shift) & 255u);
            worst = std::max(worst, std::abs(d));
        }
    return worst;
}

void Copy(SDL_Renderer* r, const ShapeCache::Drawable& d, int x, int y, Rgba8 c) {
    if (!d.tinted) {
        SDL_SetTextureColorMod(d.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(d.texture, c.a);
    }
    SDL_Rect dst{x, y, d.width, d.height};
    SDL_RenderCopy(r, d.texture, nullptr, &dst);
}

Color ToColor(Rgba8 c) {
    return Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace

TEST(DrawCaches, AShapeLetGoAfterAWhileIsMadeAgainTheSameWhenDrawnAgain) {
    Canvas canvas;
    ASSERT_NE(canvas.renderer, nullptr) << SDL_GetError();
    ShapeCache shapes(canvas.renderer);
    const Rgba8 gold{242, 179, 61, 230};
    auto draw = [&] {
        canvas.Clear();
        ShapeCache::Drawable star = shapes.Get(Shape::Star, 90, 80, 0, 15, gold);
        ShapeCache::Drawable pill = shapes.Get(Shape::RoundedRect, 70, 40, 12, 0, gold);
        ASSERT_NE(star.texture, nullptr);
        ASSERT_NE(pill.texture, nullptr);
        Copy(canvas.renderer, star, 10, 20, gold);
        Copy(canvas.renderer, pill, 130, 50, gold);
    };
    draw();
    shapes.EndFrame();
    const std::vector<uint32_t> first = canvas.Pixels();
    const long made = shapes.rasterizations();
    const size_t firstBytes = shapes.bytes();
    EXPECT_GT(shapes.tintedCount(), 0u) << "a shape seen for the first time is baked at once";
    EXPECT_EQ(shapes.whiteCount(), 0u) << "nothing fades, so no white mask";

    // Steady frames keep the textures and let the coverage go.
    for (int i = 0; i < 5; ++i) {
        draw();
        shapes.EndFrame();
    }
    EXPECT_EQ(shapes.rasterizations(), made);
    const size_t steadyBytes = shapes.bytes();
    EXPECT_LT(steadyBytes, firstBytes) << "the coverage is let go once the textures are made";

    // Ten seconds without the shapes: their textures go.
    for (int i = 0; i < 600; ++i) shapes.EndFrame();
    EXPECT_EQ(shapes.tintedCount(), 0u);
    EXPECT_LT(shapes.bytes(), steadyBytes);

    draw();
    EXPECT_EQ(MaxDifference(canvas.Pixels(), first), 0) << "made again, the same picture";
}

TEST(DrawCaches, AShapeGrowingEveryFrameKeepsOnlyItsLastSizesAndAShapeHeldKeepsItsOwn) {
    Canvas canvas;
    ASSERT_NE(canvas.renderer, nullptr) << SDL_GetError();
    ShapeCache shapes(canvas.renderer);
    const Rgba8 red{224, 72, 62, 180};
    // A ring opening over a second, a new size in every frame, beside a star that holds still.
    for (int frame = 0; frame < 90; ++frame) {
        const int side = 40 + frame;
        ASSERT_NE(shapes.Get(Shape::Ring, side, side, 0, 0, red).texture, nullptr);
        ASSERT_NE(shapes.Get(Shape::Star, 30, 30, 0, 0, red).texture, nullptr);
        shapes.EndFrame();
    }
    EXPECT_LE(shapes.size(), 6u) << "the sizes drawn once are let go";
    EXPECT_LE(shapes.tintedCount(), 6u);
    const long made = shapes.rasterizations();
    ShapeCache::Drawable star = shapes.Get(Shape::Star, 30, 30, 0, 0, red);
    EXPECT_TRUE(star.tinted);
    EXPECT_EQ(shapes.rasterizations(), made) << "the star held still keeps its mask";
}

TEST(DrawCaches, AFadeDrawsFromTheWhiteMaskAndItsEndIsBakedLikeAFreshShape) {
    Canvas canvas;
    ASSERT_NE(canvas.renderer, nullptr) << SDL_GetError();
    ShapeCache shapes(canvas.renderer);
    auto colour = [](int step) {
        return Rgba8{255, 255, 255, static_cast<uint8_t>(40 + step * 8)};
    };
    // The shape shows, then fades in over twenty frames, then holds its colour.
    for (int step = 0; step < 20; ++step) {
        ShapeCache::Drawable d = shapes.Get(Shape::Circle, 60, 60, 0, 0, colour(step));
        ASSERT_NE(d.texture, nullptr);
        if (step > 0) {
            EXPECT_FALSE(d.tinted) << "a colour that changes every frame is tinted, step " << step;
            EXPECT_EQ(shapes.tintedCount(), 0u)
                << "the texture of the first colour goes once the fade starts, step " << step;
        }
        shapes.EndFrame();
    }
    EXPECT_EQ(shapes.whiteCount(), 1u);
    const Rgba8 last = colour(19);
    ShapeCache::Drawable held{};
    for (int i = 0; i < 12; ++i) {
        held = shapes.Get(Shape::Circle, 60, 60, 0, 0, last);
        shapes.EndFrame();
    }
    ASSERT_TRUE(held.tinted) << "a colour that holds is baked";
    // A second of the baked colour only: the white mask is let go.
    for (int i = 0; i < 60; ++i) {
        shapes.Get(Shape::Circle, 60, 60, 0, 0, last);
        shapes.EndFrame();
    }
    EXPECT_EQ(shapes.whiteCount(), 0u);

    // The baked end of the fade, whose coverage was let go and made again, against the same
    // shape baked by a cache that never saw it fade.
    canvas.Clear();
    Copy(canvas.renderer, shapes.Get(Shape::Circle, 60, 60, 0, 0, last), 30, 30, last);
    const std::vector<uint32_t> faded = canvas.Pixels();
    ShapeCache fresh(canvas.renderer);
    canvas.Clear();
    Copy(canvas.renderer, fresh.Get(Shape::Circle, 60, 60, 0, 0, last), 30, 30, last);
    EXPECT_EQ(MaxDifference(faded, canvas.Pixels()), 0);
}

TEST(DrawCaches, APanelDrawnFromItsCornersIsThePanelOfItsWholeMask) {
    struct Case {
        const char* what;
        PixelBox box;
        int radius;
        Rgba8 colour;
    } cases[] = {
        {"opaque, even sides", {120, 80, 200, 100}, 24, {90, 51, 33, 255}},
        {"see-through (a shade)", {120, 80, 180, 90}, 20, {90, 51, 33, 230}},
        {"odd sides, off the pixel grid", {117.3f, 79.6f, 151, 77}, 13, {76, 201, 166, 255}},
        {"radius half the height: round ends", {120, 80, 220, 64}, 32, {242, 123, 168, 255}},
        {"partly outside the drawing area", {200, 140, 120, 80}, 16, {255, 244, 224, 200}},
    };
    for (const Case& c : cases) {
        Canvas canvas;
        ASSERT_NE(canvas.renderer, nullptr) << SDL_GetError();
        ShapeCache shapes(canvas.renderer);
        Painter painter(canvas.renderer, shapes);
        canvas.Clear();
        painter.DrawShape(Shape::RoundedRect, c.box, ToColor(c.colour), 0,
                          static_cast<float>(c.radius));
        const std::vector<uint32_t> panel = canvas.Pixels();

        // The whole mask, copied where the painter copies shapes.
        ShapeCache whole(canvas.renderer);
        canvas.Clear();
        const int w = static_cast<int>(c.box.w), h = static_cast<int>(c.box.h);
        ShapeCache::Drawable d = whole.Get(Shape::RoundedRect, w, h, c.radius, 0, c.colour);
        ASSERT_NE(d.texture, nullptr);
        SDL_FRect dst{c.box.cx - w * 0.5f, c.box.cy - h * 0.5f, static_cast<float>(w),
                      static_cast<float>(h)};
        SDL_RenderCopyF(canvas.renderer, d.texture, nullptr, &dst);
        EXPECT_LE(MaxDifference(panel, canvas.Pixels()), 1) << c.what;
        EXPECT_LT(shapes.bytes(), whole.bytes()) << c.what;
    }
}

// A text cache over a canvas, its regular face opened.
class TextCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ttf.on) << TTF_GetError();
        bool found = false;
        font_ = TextCache::FindFont(false, found);
        if (!found) GTEST_SKIP() << "no font at " << font_;
        ASSERT_NE(canvas.renderer, nullptr) << SDL_GetError();
        std::string error;
        ASSERT_TRUE(text.Open(font_, font_, error)) << error;
    }
    // The font library outlives the cache's faces: it is set up first and let go last.
    struct Ttf {
        bool on = TTF_Init() == 0;
        ~Ttf() { TTF_Quit(); }
    } ttf;
    std::string font_;
    Canvas canvas;
    TextCache text{canvas.renderer};
};

TEST_F(TextCacheTest, OneFaceServesEverySizeAsAFaceOpenedAtThatSizeWould) {
    const std::string words = "Wafer 120";
    int small = 0, large = 0, owners[3] = {};
    // Sizes in turn, back to the first: each label is as wide as the face at its own size says.
    const int sizes[3] = {20, 60, 20};
    for (int i = 0; i < 3; ++i) {
        TextCache::Label l = text.Get(&owners[i], words, sizes[i], false, TextAlign::MiddleCenter,
                                      {255, 255, 255, 255});
        ASSERT_NE(l.texture, nullptr);
        TTF_Font* own = TTF_OpenFont(font_.c_str(), sizes[i]);
        ASSERT_NE(own, nullptr);
        int w = 0, h = 0;
        TTF_SizeUTF8(own, words.c_str(), &w, &h);
        TTF_CloseFont(own);
        EXPECT_NEAR(l.width, w, 1) << "size " << sizes[i];
        EXPECT_EQ(l.height, h) << "size " << sizes[i];
        (sizes[i] == 20 ? small : large) = l.width;
    }
    EXPECT_GT(large, 2 * small);
    EXPECT_EQ(text.fontCount(), 1u) << "one regular face for all three";
}

TEST_F(TextCacheTest, ALabelRecolouredAfterItsGlyphsWereLetGoLooksLikeOneMadeInThatColour) {
    const Rgba8 white{255, 255, 255, 255}, rose{242, 123, 168, 200};
    int label = 0, reference = 0;
    auto drawn = [&](const void* owner, Rgba8 c) {
        canvas.Clear();
        TextCache::Label l = text.Get(owner, "PLAY", 48, true, TextAlign::MiddleCenter, c);
        SDL_Rect dst{10, 10, l.width, l.height};
        SDL_RenderCopy(canvas.renderer, l.texture, nullptr, &dst);
        return canvas.Pixels();
    };
    drawn(&label, white);
    const long once = text.rasterizations();
    // A colour change soon after: coloured again from the kept glyphs.
    drawn(&label, rose);
    EXPECT_EQ(text.rasterizations(), once);
    // Two seconds of one colour: the glyphs are let go, and the next colour rasterises again.
    for (int i = 0; i < 120; ++i) {
        drawn(&label, rose);
        text.EndFrame();
    }
    const std::vector<uint32_t> recoloured = drawn(&label, white);
    EXPECT_EQ(text.rasterizations(), once + 1);
    EXPECT_EQ(MaxDifference(recoloured, drawn(&reference, white)), 0);
    const std::vector<uint32_t> back = drawn(&label, rose);
    EXPECT_EQ(MaxDifference(back, drawn(&reference, rose)), 0);
}

TEST(DrawCaches, ALookComposedIntoOnePictureLooksLikeItsPartsDrawnOneByOne) {
    struct Case {
        const char* look;
        PixelBox box;
        Color tint;
        float angle;
        int worst;  // the largest difference of a channel allowed
    } cases[] = {
        // See-through puffs over one another: only the rounding of each blend may differ.
        {"cloud", {120, 80, 160, 85}, Color::White().WithAlpha(0.6f), 0, 3},
        {"cloud", {120, 85, 208, 110}, Color::White().WithAlpha(0.85f), 0, 3},
        // Opaque parts of several colours, and a look with thin upright bars.
        {"boy", {120, 80, 90, 140}, Color::White(), 0, 3},
        {"wafer", {120, 80, 64, 64}, Color::Hex(0xFFD0A0), 0, 3},
    };
    for (const Case& c : cases) {
        // (Within the drawing area: past its top or left edge, the renderer cuts a part's position
        // towards zero, and the parts may stand a pixel apart from the composed picture's.)
        Canvas canvas;
        ASSERT_NE(canvas.renderer, nullptr) << SDL_GetError();
        // Part by part: the look drawn in one colour, then in another the next frame (a fade),
        // which is not composed until it holds.
        ShapeCache shapes(canvas.renderer);
        Painter byParts(canvas.renderer, shapes);
        canvas.Clear();
        byParts.DrawLook(c.look, c.box, c.tint.WithAlpha(c.tint.a * 0.5f), Color::White(), c.angle);
        byParts.EndFrame();
        shapes.EndFrame();
        canvas.Clear();
        byParts.DrawLook(c.look, c.box, c.tint, Color::White(), c.angle);
        EXPECT_EQ(byParts.looks().size(), 0u)
            << c.look << ": a look changing colour is not composed";
        const std::vector<uint32_t> parts = canvas.Pixels();

        ShapeCache otherShapes(canvas.renderer);
        Painter composed(canvas.renderer, otherShapes);
        composed.EndFrame();  // (nothing is composed in the very first frame)
        canvas.Clear();
        composed.DrawLook(c.look, c.box, c.tint, Color::White(), c.angle);
        ASSERT_EQ(composed.looks().size(), 1u) << c.look << ": seen for the first time, composed";
        EXPECT_EQ(otherShapes.size(), 0u) << c.look << ": no mask of a part is kept";
        EXPECT_LE(MaxDifference(parts, canvas.Pixels()), c.worst) << c.look;
    }
}

TEST_F(TextCacheTest, ALabelWithItsShadowInOneTextureLooksLikeTheShadowDrawnThenTheLabel) {
    const Rgba8 face{242, 179, 61, 255}, shade{90, 58, 42, 255};
    struct Case {
        const char* what;
        int dx, dy;
        uint8_t alpha;  // the label's fade, on both
    } cases[] = {
        {"falling right and down", 4, 4, 255},
        {"falling left and up", -3, -5, 255},
        {"halfway through a fade", 4, 4, 128},
    };
    int composed = 0, shadowOnly = 0, faceOnly = 0;
    for (const Case& c : cases) {
        const Rgba8 f{face.r, face.g, face.b, c.alpha}, s{shade.r, shade.g, shade.b, c.alpha};
        auto copy = [&](const void* owner, Rgba8 colour, TextShadow shadow, int x, int y) {
            TextCache::Label l = text.Get(owner, "VELMORA", 40, true, TextAlign::MiddleCenter, colour, shadow);
            ASSERT_NE(l.texture, nullptr);
            SDL_Rect dst{x + l.left, y + l.top, l.textureWidth, l.textureHeight};
            SDL_RenderCopy(canvas.renderer, l.texture, nullptr, &dst);
        };
        canvas.Clear();
        copy(&composed, f, {s, c.dx, c.dy}, 30, 40);
        const std::vector<uint32_t> one = canvas.Pixels();
        canvas.Clear();
        copy(&shadowOnly, s, {}, 30 + c.dx, 40 + c.dy);
        copy(&faceOnly, f, {}, 30, 40);
        // Blending twice rounds twice: a few levels either way.
        EXPECT_LE(MaxDifference(one, canvas.Pixels()), 3) << c.what;
    }
}
