// The world's backdrop drawn with what is known of it: the background and the sky's bands copied
// once where they overlap, the sky's dots copied opaque where they lie over one known colour. The
// rows it knows, the pieces it cuts a rectangle into, and the game's own title and run drawn both
// ways to the same pixels.
#include "engine/backend/sdl/FlatBackdrop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "content/GameScreen.h"
#include "engine/core/Random.h"
#include "game/flow/GameManager.h"
#include "game/screens/DailyRewardsController.h"
#include "game/session/SessionManager.h"
#include "tests/engine/sdl/SdlTestSupport.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/TempFolder.h"

namespace velmora::test {
namespace {

constexpr Rgba8 kSky{40, 20, 80, 255}, kBand{60, 40, 100, 255};

// What a piece said of each pixel it covered; every pixel is in exactly one piece.
struct Said {
    int pieces = 0;
    bool flat = false;
    Rgba8 under;
};
std::vector<Said> Ask(const FlatBackdrop& b, const SDL_Rect& r, int width, int height) {
    std::vector<Said> said(static_cast<size_t>(width) * height);
    b.Pieces(r, [&](const SDL_Rect& p, bool flat, Rgba8 under) {
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x) {
                Said& s = said[static_cast<size_t>(y) * width + x];
                ++s.pieces;
                s.flat = flat;
                s.under = under;
            }
    });
    return said;
}

TEST(FlatBackdrop, OnlyFullWidthOpaqueFillsAreHeldAndTheLastColourOfARowIsDrawnOnce) {
    FlatBackdrop b;
    b.Begin(100, 60);
    EXPECT_FALSE(b.HoldFill({0, 0, 99, 10}, kSky)) << "short of the right side";
    EXPECT_FALSE(b.HoldFill({1, 0, 100, 10}, kSky)) << "short of the left side";
    EXPECT_FALSE(b.HoldFill({0, 0, 100, 10}, Rgba8{40, 20, 80, 254})) << "see-through";
    EXPECT_TRUE(b.HoldFill({-5, -10, 120, 80}, kSky));  // reaching past the area
    EXPECT_TRUE(b.HoldFill({0, 20, 100, 10}, kBand));
    EXPECT_TRUE(b.HoldFill({0, 25, 100, 10}, kBand));
    std::vector<std::pair<SDL_Rect, Rgba8>> drawn;
    b.TakeHeldFills([&](const SDL_Rect& r, Rgba8 c) { drawn.push_back({r, c}); });
    ASSERT_EQ(drawn.size(), 3u);
    auto same = [](const SDL_Rect& a, const SDL_Rect& e) {
        return a.x == e.x && a.y == e.y && a.w == e.w && a.h == e.h;
    };
    EXPECT_TRUE(same(drawn[0].first, {0, 0, 100, 20}) && drawn[0].second == kSky);
    EXPECT_TRUE(same(drawn[1].first, {0, 20, 100, 15}) && drawn[1].second == kBand);
    EXPECT_TRUE(same(drawn[2].first, {0, 35, 100, 25}) && drawn[2].second == kSky);
    EXPECT_FALSE(b.holdingFills());
    int again = 0;
    b.TakeHeldFills([&](const SDL_Rect&, Rgba8) { ++again; });
    EXPECT_EQ(again, 0) << "what was drawn is not drawn again";
    b.End();
    EXPECT_FALSE(b.HoldFill({0, 0, 100, 10}, kSky)) << "nothing is held outside the backdrop";
}

TEST(FlatBackdrop, APieceIsFlatOnlyOverKnownRowsWithNothingDrawnOnThem) {
    FlatBackdrop b;
    b.Begin(100, 60);
    b.HoldFill({0, 10, 100, 30}, kSky);  // rows 0-9 and 40-59 never filled
    b.HoldFill({0, 25, 100, 5}, kBand);
    b.TakeHeldFills([](const SDL_Rect&, Rgba8) {});
    b.Touched({20, 15, 10, 10});
    b.Touched({28, 18, 10, 4});  // overlapping the first, reaching further right
    const SDL_Rect asked{10, 5, 50, 40};
    const std::vector<Said> said = Ask(b, asked, 100, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            const Said& s = said[static_cast<size_t>(y) * 100 + x];
            const bool inside = x >= 10 && x < 60 && y >= 5 && y < 45;
            ASSERT_EQ(s.pieces, inside ? 1 : 0) << x << "," << y;
            if (!inside) continue;
            const bool known = y >= 10 && y < 40;
            const bool touched = (x >= 20 && x < 30 && y >= 15 && y < 25) ||
                                 (x >= 28 && x < 38 && y >= 18 && y < 22);
            ASSERT_EQ(s.flat, known && !touched) << x << "," << y;
            if (s.flat) {
                EXPECT_EQ(s.under, (y >= 25 && y < 30) ? kBand : kSky) << x << "," << y;
            }
        }
}

// Drawing as the painter does, held fills and opaque pieces and all, leaves the same pixels as
// drawing every call at once, whatever the mix of fills, draws and see-through dots. A pixel
// holds a number: a fill's colour, a draw's own mark, or a dot's blend of what lay under it.
TEST(FlatBackdrop, HeldFillsAndOpaqueDotsLeaveThePixelsOfDrawingEveryCallAtOnce) {
    constexpr int W = 48, H = 40;
    const std::array<Rgba8, 3> colours{kSky, kBand, Rgba8{200, 150, 0, 255}};
    auto number = [](Rgba8 c) { return static_cast<long>(c.Packed() & 0xFFFFFF); };
    auto blend = [](long under) { return under * 7 + 1; };  // a dot over `under`
    Random random(11);
    for (int round = 0; round < 60; ++round) {
        FlatBackdrop b;
        b.Begin(W, H);
        std::vector<long> atOnce(W * H, -1), painted(W * H, -1);
        auto paint = [&](std::vector<long>& px, const SDL_Rect& r, auto value) {
            for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, H); ++y)
                for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, W); ++x)
                    px[y * W + x] = value(px[y * W + x]);
        };
        auto flush = [&] {
            b.TakeHeldFills([&](const SDL_Rect& r, Rgba8 c) {
                paint(painted, r, [&](long) { return number(c); });
            });
        };
        long mark = 1000000;
        for (int step = 0; step < 100; ++step) {
            const SDL_Rect r{random.Range(-4, W), random.Range(-4, H), random.Range(1, W / 2),
                             random.Range(1, H / 2)};
            const int what = random.Range(0, 10);
            if (what < 3) {  // a band across the whole area
                const Rgba8 c = colours[static_cast<size_t>(random.Range(0, 3))];
                const SDL_Rect band{-1, random.Range(-2, H), W + 2, random.Range(1, 9)};
                paint(atOnce, band, [&](long) { return number(c); });
                if (!b.HoldFill(band, c)) {
                    flush();
                    paint(painted, band, [&](long) { return number(c); });
                    b.Touched(band);
                }
            } else if (what < 5) {  // anything else
                const long m = ++mark;
                paint(atOnce, r, [&](long) { return m; });
                flush();
                paint(painted, r, [&](long) { return m; });
                b.Touched(r);
            } else {  // a dot: opaque where flat, blended where not
                paint(atOnce, r, blend);
                std::vector<std::pair<SDL_Rect, std::optional<Rgba8>>> pieces;
                b.Pieces(r, [&](const SDL_Rect& p, bool flat, Rgba8 under) {
                    pieces.push_back({p, flat ? std::optional<Rgba8>(under) : std::nullopt});
                });
                const bool allFlat = std::all_of(pieces.begin(), pieces.end(), [](const auto& p) {
                    return p.second.has_value();
                });
                if (!allFlat) flush();
                for (const auto& [p, under] : pieces) {
                    if (!under) {
                        paint(painted, p, blend);
                        continue;
                    }
                    if (allFlat && !b.Keep(p)) flush();
                    paint(painted, p, [&, u = *under](long) { return blend(number(u)); });
                }
                b.Touched(r);
            }
        }
        flush();
        ASSERT_EQ(painted, atOnce) << "round " << round;
    }
}

// The game's screen on the dummy display, each frame drawn with the backdrop known and then call
// by call.
struct GameWindow {
    TempFolder folder;
    DummyWindow window{MakeGameScreen(GameSetup{GameHarness::DefaultAssetFolder()}), 540, 960,
                       folder.str()};
    GameManager& gm() { return *window.scene->Find<GameManager>(true); }
    SessionManager& ses() { return *window.scene->Find<SessionManager>(true); }
    // Frames until `s` seconds of game time have passed: the window's frames take the time they
    // really took, a few milliseconds each in an optimised build.
    void Seconds(double s) {
        const double until = window.scene->clock().time + s;
        for (int i = 0; i < 100000 && window.scene->clock().time < until; ++i) window.Frames(1);
    }
    void PutDailyRewardAway() {
        if (GameObject* container = gm().dailyRewardWindow.Get())
            if (auto* daily = container->GetComponent<DailyRewardsController>())
                daily->CloseMainWindow();
    }
    // The frame as it is now, drawn one way or the other.
    std::vector<uint32_t> Drawn(bool flat) {
        SdlBackend::Impl& m = window.impl();
        m.flatBackdrop = flat;
        m.Draw(*window.scene);
        return window.Pixels();
    }
    void ExpectTheSame(int frames, const char* what) {
        for (int i = 0; i < frames; ++i) {
            window.Frames(1);
            const std::vector<uint32_t> known = Drawn(true), whole = Drawn(false);
            ASSERT_EQ(known, whole) << what << ", frame " << i;
        }
    }
};

TEST(FlatBackdrop, TheTitleAndARunLookTheSameToThePixel) {
    GameWindow w;
    ASSERT_TRUE(w.window.backend);
    w.Seconds(0.5);
    w.PutDailyRewardAway();
    w.Seconds(2.5);
    w.ExpectTheSame(12, "the title");
    EXPECT_GT(w.window.impl().shapes->overCount(), 0u) << "the dots were copied opaque";
    w.ses().isTutorialCompleted = true;
    w.gm().OnPlayButtonClick();
    const double until = w.window.scene->clock().time + 20;
    for (int i = 0; i < 100000 && !w.gm().openingsCleared && w.window.scene->clock().time < until;
         ++i)
        w.window.Frames(1);
    ASSERT_TRUE(w.gm().openingsCleared);
    w.ses().magnetLevel = 5;
    w.ses().superspeedLevel = 5;
    w.ses().SetPowerUps();
    w.ses().MagnetOn(true);
    w.ses().SuperSpeedModeOn(true);
    // The sky's layers drift apart at light-speed, so the front dots come to lie over the
    // middle ones.
    for (int spell = 0; spell < 4; ++spell) {
        w.Seconds(1);
        w.ExpectTheSame(6, "a run");
    }
    EXPECT_GT(w.window.impl().shapes->overCount(), 0u) << "the dots were copied opaque";
}

}  // namespace
}  // namespace velmora::test
