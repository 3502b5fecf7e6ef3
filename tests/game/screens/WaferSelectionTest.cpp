// The wafer collection: the tiles' marks, choosing a wafer (and its metallic look), the
// all-wafers achievement on showing, the Back key, and the chosen look at the next start.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/GameManager.h"
#include "game/meta/quests/QuestRules.h"
#include "game/screens/SelectionController.h"
#include "game/session/SessionManager.h"
#include "platform/games/RecordingGameService.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/TempFolder.h"

namespace velmora::test {
namespace {

constexpr const char* kWindow = "Canvas/Windows/WafersWindow";
// A prefix to which the wafer's id is appended: ".../Wafer4" is the tile, and ".../Wafer4/Wafer"
// the wafer drawn on it.
constexpr const char* kTiles = "Canvas/Windows/WafersWindow/Panel/Tiles/Wafer";

Color TileColor(GameHarness& game, int id) {
    return game.run().Find(kTiles + std::to_string(id))->GetComponent<Image>()->color;
}
Color WaferColor(GameHarness& game, int id) {
    return game.run().Find(kTiles + std::to_string(id) + "/Wafer")->GetComponent<Image>()->color;
}
// Compares red, green and blue and leaves alpha out. The text in `what` tells the calls apart,
// since a failure is reported at the lines in here.
void Same(Color got, Color want, const std::string& what) {
    EXPECT_FLOAT_EQ(got.r, want.r) << what;
    EXPECT_FLOAT_EQ(got.g, want.g) << what;
    EXPECT_FLOAT_EQ(got.b, want.b) << what;
}

SelectionController& Selection(GameHarness& game) {
    return *game.scene().Find<SelectionController>(true);
}

void OpenWafers(GameHarness& game) {
    game.gm().WaferButtonClick();
    game.StepFrames(2);  // the mark comes 0.01 s after the tiles
}

TEST(WaferSelection, TheChosenTileIsMarkedAndWafersNotOwnedAreDarkAndInert) {
    GameHarness game;
    game.CompleteTutorial();
    game.Settle();
    // Only 0 and 4 are set as owned, which gives one chosen tile, one owned but not chosen, and
    // others that stay locked.
    game.ses().isWaferObtained[0] = true;
    game.ses().isWaferObtained[4] = true;
    game.gm().WaferButtonClick();
    SelectionController& sel = Selection(game);
    // Checked before any frame is stepped: the window opens with its tiles unmarked, and the mark
    // follows after the wait.
    Same(TileColor(game, 0), sel.unselectedWafer, "not marked before the wait");
    game.StepFrames(2);
    ASSERT_TRUE(game.Shown(kWindow));
    Same(TileColor(game, 0), sel.selectedWafer, "wafer 0 chosen");
    Same(TileColor(game, 4), sel.unselectedWafer, "owned");
    Same(WaferColor(game, 4), sel.waferColors[4], "owned, in its colour");
    for (int id : {1, 7, 14}) {
        Same(TileColor(game, id), Color::Hex(0x323232), "not owned: 50, 50, 50");
        Same(WaferColor(game, id), Color::Hex(0x323232), "its wafer too");
        EXPECT_FALSE(
            game.run().Find(kTiles + std::to_string(id))->GetComponent<Button>()->interactable);
        // The click's result is ignored on purpose, because a locked tile may refuse it; what
        // counts is that the active wafer stays 0.
        game.Click(kTiles + std::to_string(id));
        game.StepFrames(2);
        EXPECT_EQ(game.ses().activeWaferID, 0) << id << " cannot be chosen";
    }
}

TEST(WaferSelection, ChoosingAWaferGivesItsLookMetallicFromTwelveAndSavesIt) {
    // Declared before both games and so destroyed after them, which keeps the folder in place for
    // the second start.
    TempFolder folder;
    GameHarness::Options o;
    o.dataFolder = folder.str();
    {
        GameHarness game(o);
        game.CompleteTutorial();
        game.Settle();
        // With all wafers owned, every tile in the list below can be clicked.
        std::fill(game.ses().isWaferObtained.begin(), game.ses().isWaferObtained.end(), true);
        OpenWafers(game);
        SelectionController& sel = Selection(game);
        // The order crosses the border at 12 in both directions, such as 12 to 3 and 11 to 14, so
        // a metallic look that is not taken off again would show. It ends on 14, the wafer the
        // next start must find.
        for (int id : {12, 3, 13, 11, 14, 0, 14}) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(game.Click(kTiles + std::to_string(id)));
            game.StepFrames(2);
            EXPECT_EQ(game.ses().activeWaferID, id);
            Same(sel.waferMaterial->color, sel.waferColors[id], "the wafer's colour");
            // 11 is the last plain wafer, with both values at 0, and 12 the first metallic one,
            // with 0.5 and 1.
            const bool metallic = id >= 12;
            EXPECT_FLOAT_EQ(sel.waferMaterial->GetFloat("_Glossiness"), metallic ? 0.5f : 0.0f);
            EXPECT_FLOAT_EQ(sel.waferMaterial->GetFloat("_Metallic"), metallic ? 1.0f : 0.0f);
            Same(TileColor(game, id), sel.selectedWafer, "marked");
            // All other tiles are checked after each choice, so the mark must have left the
            // previous tile as well as reached the new one.
            for (int other = 0; other < 15; ++other)
                if (other != id) Same(TileColor(game, other), sel.unselectedWafer, "unmarked");
        }
        game.FlushSaves();
    }
    // The next start of the game puts the chosen wafer's look on at once.
    GameHarness again(o);
    // One frame is enough and the window is never opened here, so the look has to come from the
    // start of the game and not from showing the tiles.
    again.StepFrames(1);
    EXPECT_EQ(again.ses().activeWaferID, 14);
    SelectionController& sel = Selection(again);
    Same(sel.waferMaterial->color, sel.waferColors[14], "chosen look at start-up");
    EXPECT_FLOAT_EQ(sel.waferMaterial->GetFloat("_Metallic"), 1.0f);
}

TEST(WaferSelection, ShowingItWithTenAndFourteenOwnedUnlocksAllWafers) {
    struct Case {
        bool ten, fourteen;
        int unlocks;
    };
    // Wafers 10 and 14 must both be owned; either one alone unlocks nothing.
    for (Case c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        GameHarness game;
        game.CompleteTutorial();
        game.Settle();
        game.ses().isWaferObtained[10] = c.ten;
        game.ses().isWaferObtained[14] = c.fourteen;
        OpenWafers(game);
        // Counts the entries instead of looking for one, so an achievement unlocked twice would
        // give 2 and fail.
        int n = 0;
        for (const std::string& id : game.gameService().Unlocked())
            n += id == "achievement_collect_all_wafers";
        EXPECT_EQ(n, c.unlocks);
    }
}

TEST(WaferSelection, TheBackKeyClosesItLikeItsButton) {
    GameHarness game;
    game.CompleteTutorial();
    game.Settle();
    // Both ways of closing are tried in the same game, so the second round also shows that the
    // window opens properly after being closed by the key.
    for (bool byKey : {false, true}) {
        OpenWafers(game);
        ASSERT_TRUE(game.Shown(kWindow));
        if (byKey)
            game.Press(Key::Escape);
        else
            ASSERT_TRUE(game.Click("Canvas/Windows/WafersWindow/Panel/Back"));
        game.StepSeconds(0.2);
        EXPECT_TRUE(game.Shown(kWindow)) << "the clip plays first";
        // 0.35 s in all: the window is still there at 0.2 s and gone by now.
        game.StepSeconds(0.15);
        EXPECT_FALSE(game.Shown(kWindow));
    }
}

TEST(WaferSelection, ChoosingAWaferInTheWindowCountsForTheLevel18Quest) {
    GameHarness game;
    game.CompleteTutorial();
    game.Settle();
    // Matches the level handed to ApplyLevelRules below.
    game.ses().gameMultiplier = 18;
    game.ses().isWaferObtained[6] = true;
    OpenWafers(game);
    // The rules write into the progress they are given, so before and after each start from zeros
    // and the second result owes nothing to the first. The wafer quest is the entry at index 1.
    quests::Progress before{0, 0, 0};
    quests::ApplyLevelRules(18, game.ses(), before);
    EXPECT_EQ(before[1], 0) << "still the first wafer";
    // Chosen by a click in the window, so the quest's condition is met by the same path a player
    // takes.
    ASSERT_TRUE(game.Click(kTiles + std::string("6")));
    quests::Progress after{0, 0, 0};
    quests::ApplyLevelRules(18, game.ses(), after);
    EXPECT_EQ(after[1], 1);
}

}  // namespace
}  // namespace velmora::test
