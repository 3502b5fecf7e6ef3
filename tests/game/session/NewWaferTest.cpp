// Earning a wafer: the new-wafer window with the wafer's colour, its words and the sparkles of
// the special wafers, the all-wafers achievement, the window's close and the developer's key K.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/screens/AudioManager.h"
#include "game/screens/SelectionController.h"
#include "game/session/SessionManager.h"
#include "platform/games/RecordingGameService.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

// Grants a wafer, through the session or by a key, and reads the result from the window, the
// sounds and the unlocks recorded by the game service. The expected colour comes from the
// selection screen's own list, so the window and that screen have to agree. Granting takes effect
// within the call, while closing the window takes time and has to be stepped through.
constexpr const char* kWindow = "Canvas/Windows/NewWaferWindow";
constexpr const char* kText = "Canvas/Windows/NewWaferWindow/Panel/Text";
constexpr const char* kWafer = "Canvas/Windows/NewWaferWindow/Panel/Wafer";
constexpr const char* kSparkles = "Canvas/Windows/NewWaferWindow/Panel/ParticleEffect";
constexpr const char* kBack = "Canvas/Windows/NewWaferWindow/Panel/Back";

// Adds one for each matching id in the recorded list, so a test can ask for exactly one entry and
// not just for its presence.
int AllWaferUnlocks(GameHarness& game) {
    int n = 0;
    for (const std::string& id : game.gameService().Unlocked())
        n += id == "achievement_collect_all_wafers";
    return n;
}

TEST(NewWafer, ShowsTheWaferAndUnlocksAllWafersOnlyWithTenAndFourteenOwned) {
    struct Case {
        int32_t id;
        bool tenOwned;
        const char* text;
        bool sparkles;
        int allWafers;
    };
    const Case cases[] = {
        {10, false, "You earned a\nnew Wafer!", false, 0},
        {10, true, "You earned a\nnew Wafer!", false, 0},  // 14 still missing
        {11, false, "You earned a\nSpecial Wafer!", true, 0},
        {14, false, "You earned a\nSpecial Wafer!", true, 0},
        {14, true, "You earned a\nSpecial Wafer!", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The id alone does not name the row, since 10 and 14 each come twice.
        SCOPED_TRACE(c.tenOwned);
        GameHarness game;
        game.Settle();
        SessionManager& s = game.ses();
        // Has to be set before the grant, which is when the collection is checked. Granting 14
        // with 10 owned unlocks the achievement; granting 14 without it does not.
        s.isWaferObtained[10] = c.tenOwned;
        s.NewWafer(c.id);
        EXPECT_TRUE(s.isWaferObtained[static_cast<size_t>(c.id)]);
        EXPECT_TRUE(game.Shown(kWindow));
        EXPECT_EQ(game.Label(kText), c.text);
        EXPECT_EQ(game.Shown(kSparkles), c.sparkles);
        const Color want = game.scene().Find<SelectionController>(true)->waferColors[c.id];
        // Red, green and blue are compared and alpha is left out.
        const Color got = game.run().Find(kWafer)->GetComponent<Image>()->color;
        EXPECT_EQ(got.r, want.r);
        EXPECT_EQ(got.g, want.g);
        EXPECT_EQ(got.b, want.b);
        EXPECT_TRUE(game.audio().heavenly->isPlaying());
        EXPECT_EQ(AllWaferUnlocks(game), c.allWafers);
    }
}

TEST(NewWafer, TheButtonOrTheBackKeyClosesItAfterItsClip) {
    GameHarness game;
    game.Settle();
    // Both rounds use the same game, so the second also shows that a closed window can open again.
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        game.ses().NewWafer(3);
        game.StepSeconds(0.3);  // the panel has popped in
        ASSERT_TRUE(game.Shown(kWindow));
        if (byKey)
            game.Press(Key::Escape);
        else
            ASSERT_TRUE(game.Click(kBack));
        EXPECT_TRUE(game.audio().buttonClick->isPlaying());
        // Still open after 0.2 seconds and gone after 0.35, which places the close between the
        // two.
        game.StepSeconds(0.2);
        EXPECT_TRUE(game.Shown(kWindow)) << "the clip plays first";
        game.StepSeconds(0.15);
        EXPECT_FALSE(game.Shown(kWindow));
    }
}

TEST(NewWafer, TheDevelopersKeyKGrantsWaferFive) {
    GameHarness game;
    game.Settle();
    // Wafer 5 must be missing at first, or the key could not be shown to grant it.
    ASSERT_FALSE(game.ses().isWaferObtained[5]);
    game.Press(Key::K);
    EXPECT_TRUE(game.ses().isWaferObtained[5]);
    EXPECT_TRUE(game.Shown(kWindow));
}

}  // namespace
}  // namespace velmora::test
