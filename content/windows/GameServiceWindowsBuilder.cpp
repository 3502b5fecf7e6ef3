// The game service's windows: its two screens as the game draws them (the leaderboards, with
// the way to the achievements, and the achievements list), the note for a player who is not
// signed in, and the note that the service cannot keep its records.
#include <memory>
#include <string>

#include "content/ScreenParts.h"
#include "content/windows/WindowKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/NoteWindow.h"
#include "game/screens/ServiceScreens.h"
#include "game/services/GPGSIds.h"

namespace velmora {

// The window is made with every score label blank: the tabs, rows, empty text and best line are
// handed to the screen through its fields, so text can be written into them later. The button
// handlers hold the raw screen pointer, so the screen must live as long as its buttons.
void BuildLeaderboardsWindow(WindowKit& kit) {
    auto* w = kit.Make<LeaderboardsScreen>("SCORES", {980, 1640});
    UiKit& ui = kit.ui;
    GameObject* p = WindowKit::PanelOf(w);
    int32_t index = 0;
    // The order of the modes is the order of the board indexes: REGULAR is 0 on the left, EXTREME
    // is 1 on the right.
    for (const char* mode : {"REGULAR", "EXTREME"}) {
        const float x = index == 0 ? -210.0f : 210.0f;
        // The handler copies index, so the first tab keeps calling ShowBoard(0) after the loop has
        // moved on. A capture by reference would dangle once this function returns. The push order
        // keeps tabs[0] and board 0 the same mode.
        w->tabs.push_back(ui.MakeButton(
            mode, p, {x, 600}, {400, 110}, mode, palette::ChocoLight,
            [w, index] { w->ShowBoard(index); }, 48));
        ++index;
    }
    GameObject* list = ui.Node("Scores", p, {0, 40}, {880, 960});
    // Rows run downwards from y 430 in steps of 96. With bands 86 high that leaves a gap of 10:
    // row 0 sits at 430, row 1 at 334, row 2 at 238.
    for (int i = 0; i < GameRecords::kTopScores; ++i) {
        const float y = 430.0f - static_cast<float>(i) * 96.0f;
        const std::string n = std::to_string(i + 1);
        Image* band = ui.Panel("Row" + n, list, {0, y}, {860, 86},
                               i % 2 ? palette::Cream : palette::Wapple.WithAlpha(0.25f));
        // The band is decoration and must not take presses.
        band->raycastTarget = false;
        band->cornerRadius = 30;
        GameObject* r = band->gameObject();
        LeaderboardsScreen::Row row;
        row.rank = ui.Label("Rank", r, {-350, 0}, {120, 80}, "", 46, palette::ChocoLight);
        row.score = ui.Label("Score", r, {-60, 0}, {360, 80}, "", 50, palette::Ink, Anchor::Center,
                             TextAlign::MiddleRight);
        row.score->bold = true;
        row.date = ui.Label("Date", r, {270, 0}, {280, 80}, "", 40, palette::ChocoLight);
        // Rows are pushed from the top down, so rows[0] is the band named Row1.
        w->rows.push_back(row);
    }
    // This label shares its space with the second and third rows: it sits at 300 in the panel,
    // while they sit at 374 and 278 once the list's own offset of 40 is added.
    w->empty = ui.Label("Empty", p, {0, 300}, {820, 90}, "", 48, palette::ChocoLight);
    Image* bestBand = ui.Panel("Best", p, {0, -510}, {860, 100}, palette::Choco);
    bestBand->raycastTarget = false;
    bestBand->cornerRadius = 40;
    w->best = ui.Label("Text", bestBand->gameObject(), {0, 0}, {840, 100}, "", 50, palette::Wapple);
    w->best->bold = true;
    ui.MakeButton(
        "Achievements", p, {-215, -680}, {410, 130}, "ACHIEVEMENTS", palette::Mint,
        [w] { w->AchievementsButtonClick(); }, 44);
    ui.MakeButton(
        "Close", p, {215, -680}, {410, 130}, "CLOSE", palette::ChocoLight, [w] { w->Close(); }, 48);
    // Published so that code outside this builder can reach the screen.
    kit.parts.leaderboardsScreen = w;
}

// One row is made for each entry of the achievement list, with its name fixed here and its state
// left blank for later. Rows keep the list's order, so rows[i], NameOf(i) and entry i of the list
// must all mean the same achievement.
void BuildAchievementsWindow(WindowKit& kit) {
    auto* w = kit.Make<AchievementsScreen>("ACHIEVEMENTS", {1040, 1780});
    UiKit& ui = kit.ui;
    GameObject* p = WindowKit::PanelOf(w);
    w->summary = ui.Label("Summary", p, {0, 690}, {900, 60}, "", 40, palette::ChocoLight);
    // Two columns: the levels 1 to 16 on the left, 17 to 30 and the wafers on the right.
    const auto& all = GPGSIds::achievements();
    // Entry 15 ends the left column at y 600 - 15 * 84 = -660, just above the close button, and
    // entry 16 starts the right one at 600. There is room for 32 entries: entry 32 would wrap to
    // the top of the right column and cover entry 16.
    constexpr size_t kPerColumn = 16;
    for (size_t i = 0; i < all.size(); ++i) {
        const float x = i < kPerColumn ? -257.0f : 257.0f;
        const float y = 600.0f - static_cast<float>(i % kPerColumn) * 84.0f;
        // The stripes line up across the two columns because a column holds an even number of
        // rows: entries 0 and 16 are both tinted.
        Image* band = ui.Panel("Achievement" + std::to_string(i + 1), p, {x, y}, {506, 78},
                               i % 2 ? palette::Cream : palette::Wapple.WithAlpha(0.2f));
        band->raycastTarget = false;
        band->cornerRadius = 26;
        GameObject* r = band->gameObject();
        AchievementsScreen::Row row;
        row.name = ui.Label("Name", r, {-123, 0}, {240, 70}, AchievementsScreen::NameOf(i), 40,
                            palette::Ink, Anchor::Center, TextAlign::MiddleLeft);
        row.name->bold = true;
        row.state = ui.Label("State", r, {118, 0}, {258, 70}, "", 40, palette::ChocoLight,
                             Anchor::Center, TextAlign::MiddleRight);
        w->rows.push_back(row);
    }
    ui.MakeButton(
        "Close", p, {0, -790}, {440, 130}, "CLOSE", palette::ChocoLight, [w] { w->Close(); }, 48);
    kit.parts.achievementsScreen = w;
}

void BuildNotSignedInWindow(WindowKit& kit) {
    // The pointer is copied out so that the handler does not hold on to kit, which is only
    // borrowed for the build.
    GameManager* gm = kit.gm;
    kit.MakeNote("SCORES", "You are not signed in\nto the game service.", "OK",
                 [gm] { gm->SocialRejectOkay(); });
}

void BuildGameServiceNote(WindowKit& kit) {
    // The note closes itself: its button is made with the answer, before the note exists.
    auto self = std::make_shared<NoteWindow*>(nullptr);
    // The handler shares ownership of the cell, so it outlives this function and sees the window
    // stored in it below. Until then the cell is null, which the handler checks before closing.
    WindowKit::Note note = kit.MakeNote("ACHIEVEMENTS", "", "OK", [self] {
        if (*self) (*self)->Close();
    });
    *self = note.window;
    // The message was made empty, so both the window and its label are published: the text has to
    // be set through the label.
    kit.parts.gameServiceNote = note.window;
    kit.parts.gameServiceNoteText = note.message;
}

}  // namespace velmora
