// The course as a player sees it in a REGULAR run: below the wafer there is always something
// coming (an obstacle or a pickup) but for short breaths between sets. A crash never ends the
// sampled runs: the wafer's hitbox is off, so the whole ramp is seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/flow/GameManager.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

bool OnTheCourse(const GameObject& go) {
    return go.tag.rfind("O_", 0) == 0 || go.tag.rfind("C_", 0) == 0;
}

// Whether anything of the course is in view between the bottom of the screen and the wafer.
bool SomethingComing(GameHarness& g) {
    GameManager& gm = g.gm();
    auto* camera = gm.mainCamera->GetComponent<Camera>();
    const float bottom = gm.mainCamera->transform()->position().y - camera->orthographicSize;
    const float wafer = gm.wafer->transform()->position().y;
    for (const auto& obj : g.scene().objects()) {
        const GameObject& go = *obj;
        if (!go.activeInHierarchy() || go.isDestroying() || !OnTheCourse(go)) continue;
        const float y = go.transform()->position().y;
        if (y >= bottom && y <= wafer) return true;
    }
    return false;
}

struct Emptiness {
    double longest = 0;  // seconds of game time
    double share = 0;    // of the sampled time
};

// A REGULAR run of `seconds`, sampled every frame from the first set in view on.
Emptiness SampleRun(uint64_t seed, double seconds) {
    GameHarness::Options options;
    options.seed = seed;
    GameHarness g(options);
    g.CompleteTutorial();
    g.Settle();
    EXPECT_TRUE(g.StartRun());
    auto* hitbox = g.gm().wafer->GetComponentInChildren<BoxCollider2D>(true);
    const double step = 1.0 / g.scene().clock().targetFrameRate;
    Emptiness out;
    bool seen = false;
    double empty = 0, emptyTotal = 0, sampled = 0;
    for (double t = 0; t < seconds; t += step) {
        hitbox->SetEnabled(false);
        g.StepFrames(1);
        if (g.gm().IsGamePaused()) continue;
        const bool coming = SomethingComing(g);
        seen = seen || coming;
        if (!seen) continue;
        sampled += step;
        if (coming) {
            empty = 0;
        } else {
            empty += step;
            emptyTotal += step;
            out.longest = std::max(out.longest, empty);
        }
    }
    out.share = sampled > 0 ? emptyTotal / sampled : 1;
    return out;
}

TEST(CourseFill, BelowTheWaferSomethingIsAlwaysComingButForShortBreaths) {
    double longest = 0, share = 0;
    const uint64_t seeds[] = {3, 11, 29};
    for (uint64_t seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Emptiness e = SampleRun(seed, 60);
        longest = std::max(longest, e.longest);
        share += e.share / std::size(seeds);
    }
    ::testing::Test::RecordProperty("longestEmptySeconds", std::to_string(longest));
    std::printf("longest empty stretch %.2f s, empty %.0f%% of the time\n", longest, 100 * share);
    EXPECT_LE(longest, 1.5);
}

}  // namespace
}  // namespace velmora::test
