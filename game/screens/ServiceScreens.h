#pragma once
// The game service's two screens, drawn by the game in its own style from the records the
// service hands over (GameService::SetScreens):
// - AchievementsScreen: every achievement of the game, locked and unlocked, with the date each
//   was unlocked, and the player's progress towards the level achievements still to come;
// - LeaderboardsScreen: the REGULAR and EXTREME boards, each with its ten best scores and their
//   dates, the player's best and its rank; from it the achievements are one press away.
#include <cstdint>
#include <string>
#include <vector>

#include "game/flow/Window.h"
#include "platform/games/GameRecords.h"

namespace velmora {

class Button;
class Text;

// A date of the player's calendar, "2026-12-25"; "" for no time.
std::string ServiceDate(int64_t secondsSince1970);

class AchievementsScreen : public Window {
  public:
    struct Row {
        Text* name = nullptr;
        Text* state = nullptr;
    };
    std::vector<Row> rows;  // by GPGSIds::achievements()
    Text* summary = nullptr;

    void Show(const GameRecords& records);
    void Back() override { Close(); }

    // The name of an achievement on its row, by its place in GPGSIds::achievements(). The row
    // says its date once unlocked, else how far the player is (the level against the level
    // it asks for, the wafers owned of fifteen).
    static std::string NameOf(size_t index);
};

class LeaderboardsScreen : public Window {
  public:
    struct Row {
        Text* rank = nullptr;
        Text* score = nullptr;
        Text* date = nullptr;
    };
    std::vector<Row> rows;  // GameRecords::kTopScores
    Text* best = nullptr;
    Text* empty = nullptr;      // shown on a board without scores
    std::vector<Button*> tabs;  // REGULAR, EXTREME
    int32_t board = 0;          // the board shown: 0 REGULAR, 1 EXTREME

    void Show(const GameRecords& records);
    void ShowBoard(int32_t index);
    void AchievementsButtonClick();
    void Back() override { Close(); }

  private:
    GameRecords records_;
};

}  // namespace velmora
