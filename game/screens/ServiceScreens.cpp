/*
 * Fills the achievement and leaderboard windows from the records passed to Show, then opens them.
 * Records are looked up by the account's own ids, which the services manager translates from the
 * game's constants. The leaderboard window keeps a copy of the records, so ShowBoard can redraw
 * either board later without being handed them again. Progress on locked achievements comes mainly
 * from the session, and the board shown first follows its game mode.
 */
#include "game/screens/ServiceScreens.h"

#include <ctime>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/GPGSIds.h"
#include "game/services/GameServicesManager.h"
#include "game/session/GameModes.h"
#include "game/session/SessionManager.h"

namespace velmora {

namespace {

constexpr Color kDone = Color::Hex(0x2E8B57);
constexpr Color kLocked = Color::Hex(0x8A7F78);
constexpr Color kTabOn = Color::Hex(0xD9466F);
constexpr Color kTabOff = Color::Hex(0x8A5A3C);

GameServicesManager* Manager(Scene& scene) {
    return scene.Find<GameServicesManager>(true);
}

// Without a manager the result refers to the argument itself, so the argument must outlive it.
const std::string& Account(GameServicesManager* m, const std::string& constant) {
    return m ? m->AccountId(constant) : constant;
}

}  // namespace

// The day is taken in the device's local time zone. The text needs 10 characters and a terminator,
// which the 16-byte buffer holds.
std::string ServiceDate(int64_t seconds) {
    if (seconds <= 0) return "";
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return "";
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

// Indexes 0 to 29 are the level achievements, so index 4 is "LEVEL 5"; Show uses the same limit of
// 30 to choose the progress text.
std::string AchievementsScreen::NameOf(size_t index) {
    if (index < 30) return "LEVEL " + std::to_string(index + 1);
    return "WAFERS";
}

void AchievementsScreen::Show(const GameRecords& records) {
    GameServicesManager* m = Manager(scene());
    const SessionManager* ses = scene().Find<SessionManager>(true);
    const auto& all = GPGSIds::achievements();
    int unlocked = 0;
    for (size_t i = 0; i < all.size() && i < rows.size(); ++i) {
        // An achievement with no record is treated as locked.
        const AchievementRecord* a = records.Achievement(Account(m, all[i]));
        const bool done = a && a->percent >= 100.0;
        std::string state;
        if (done) {
            ++unlocked;
            state = a->completedAt ? ServiceDate(a->completedAt) : "UNLOCKED";
        } else if (i < 30 && ses) {
            // With a gameMultiplier of 3, the row at index 4 reads "3 / 5".
            state = std::to_string(ses->gameMultiplier) + " / " + std::to_string(i + 1);
        } else if (a && a->steps > 0) {
            // Reached by rows past the levels, or by level rows when there is no session; recorded
            // steps take precedence over the count of owned wafers.
            state = std::to_string(a->steps) + " STEPS";
        } else if (ses && ses->isWaferObtained.size() > 14) {
            int owned = 0;
            for (bool w : ses->isWaferObtained) owned += w;
            state = std::to_string(owned) + " / 15";
        } else {
            state = "LOCKED";
        }
        if (Text* n = rows[i].name) n->color = done ? kDone : kLocked;
        if (Text* s = rows[i].state) {
            s->text = state;
            s->color = done ? kDone : kLocked;
        }
    }
    if (summary)
        summary->text =
            std::to_string(unlocked) + " of " + std::to_string(all.size()) + " unlocked";
    Open();
}

void LeaderboardsScreen::Show(const GameRecords& records) {
    records_ = records;
    const SessionManager* ses = scene().Find<SessionManager>(true);
    ShowBoard(ses && IsExtreme(ses->gameMode) ? 1 : 0);
    Open();
}

void LeaderboardsScreen::ShowBoard(int32_t index) {
    // Any index but 1 falls back to board 0, which keeps the lookups below within the two boards.
    board = index == 1 ? 1 : 0;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (auto* img = tabs[i]->GetComponent<Image>())
            img->color = static_cast<int32_t>(i) == board ? kTabOn : kTabOff;
    const std::string& id =
        Account(Manager(scene()), GPGSIds::leaderboards()[static_cast<size_t>(board)]);
    const LeaderboardRecord* b = records_.Leaderboard(id);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are reused between boards, so those past the last score are blanked: with 3 scores,
        // the fourth row onward is emptied rather than left showing the other board.
        const bool has = b && i < b->top.size();
        if (rows[i].rank) rows[i].rank->text = has ? std::to_string(i + 1) + "." : "";
        if (rows[i].score) rows[i].score->text = has ? std::to_string(b->top[i].score) : "";
        if (rows[i].date) rows[i].date->text = has ? ServiceDate(b->top[i].reportedAt) : "";
    }
    const bool none = !b || b->top.empty();
    if (empty) {
        // A read problem is tested first, so a failed read is not reported as a board without
        // scores.
        empty->text = !records_.problem.empty() ? "The scores cannot be read just now."
                      : none                    ? "No scores yet: play a run!"
                                                : "";
    }
    // The line is cleared when this board has no best score, so the other board's best does not
    // stay on show.
    if (best)
        best->text = b && b->hasBest ? "YOUR BEST " + std::to_string(b->best) + "   RANK #" +
                                           std::to_string(b->rank)
                                     : "";
}

void LeaderboardsScreen::AchievementsButtonClick() {
    if (GameServicesManager* m = Manager(scene())) m->ShowAchievementsUI();
}

}  // namespace velmora
