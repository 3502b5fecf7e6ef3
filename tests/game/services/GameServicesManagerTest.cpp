// The game service from the game's side: one sign-in a second after the first start, the social
// button for a player signed in or not, and the service's screens as the game draws them.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/meta/ChocoTimeController.h"
#include "game/screens/AudioManager.h"
#include "game/services/GPGSIds.h"
#include "game/services/GameServicesManager.h"
#include "game/session/SessionManager.h"
#include "platform/games/RecordingGameService.h"
#include "tests/game/menu/MenuPaths.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

// Each test runs a game of its own in simulated time, clicks the canvas objects by path, then
// compares the shown windows and labels with the counters kept by the recording service. Time must
// pass before the social button is of use: the sign-in is sent a second in, so the button tests
// step 1.5 seconds and put the daily reward away before they click. The paths that end in a slash
// are prefixes to which a test adds a row or a button.
constexpr const char* kSocial = "Canvas/BottomBar/Bar/SocialButton";
constexpr const char* kNotSignedIn = "Canvas/Windows/NotSignedInWindow";
constexpr const char* kNotSignedInOK = "Canvas/Windows/NotSignedInWindow/Panel/OK";
constexpr const char* kScores = "Canvas/Windows/LeaderboardsWindow";
constexpr const char* kScoresPanel = "Canvas/Windows/LeaderboardsWindow/Panel/";
constexpr const char* kAchievements = "Canvas/Windows/AchievementsWindow";
constexpr const char* kAchievementsPanel = "Canvas/Windows/AchievementsWindow/Panel/";

TEST(GameServices, SignInComesOnceASecondAfterTheFirstStartAndNeverAgainAfterAReload) {
    GameHarness game;
    // 0.9 and then 0.2 seconds put the two checks on either side of the one-second mark, so a
    // sign-in sent at once or much too late fails.
    game.StepSeconds(0.9);
    EXPECT_EQ(game.gameService().authenticateCount, 0);
    EXPECT_TRUE(game.services().hasSignedIn) << "marked before the sign-in answers";
    game.StepSeconds(0.2);
    EXPECT_EQ(game.gameService().authenticateCount, 1);
    GameServicesManager* first = &game.services();
    game.scene().Reload();
    // Longer than the one-second delay, so a sign-in sent by the reloaded screen would have been
    // counted by now.
    game.StepSeconds(2);
    EXPECT_EQ(game.scene().FindAll<GameServicesManager>(true).size(), 1u)
        << "the reloaded screen's copy destroyed itself";
    // One manager left is not enough: the address shows that it is the first one, with its state,
    // and not the new copy.
    EXPECT_EQ(&game.services(), first);
    EXPECT_EQ(game.gameService().authenticateCount, 1);
    EXPECT_EQ(game.gameService().activateCount, 1);
}

TEST(GameServices, APlayerNotSignedInGetsTheNoteAndTheDeniedSound) {
    GameHarness game;
    // Set before any time is stepped, because the answer is settled when the sign-in goes out a
    // second later.
    game.gameService().signInWorks = false;
    game.CompleteTutorial();
    game.StepSeconds(1.5);
    game.PutDailyRewardAway();
    // The sign-in has been tried and has failed by now, so the note below answers a failure and
    // not a sign-in still to come.
    ASSERT_EQ(game.gameService().authenticateCount, 1);
    ASSERT_TRUE(game.Click(kSocial));
    EXPECT_TRUE(game.Shown(kNotSignedIn));
    EXPECT_TRUE(game.audio().deniedButton->isPlaying());
    EXPECT_EQ(game.gameService().leaderboardsShown, 1) << "the service is asked all the same";
    EXPECT_FALSE(game.Shown(kScores)) << "and shows nothing to a player not signed in";
    ASSERT_TRUE(game.Click(kNotSignedInOK));
    EXPECT_FALSE(game.Shown(kNotSignedIn));
    // Each press of the button says it again: no second sign-in is tried.
    ASSERT_TRUE(game.Click(kSocial));
    EXPECT_TRUE(game.Shown(kNotSignedIn));
    EXPECT_EQ(game.gameService().authenticateCount, 1);
}

TEST(GameServices, ASignedInPlayerSeesTheBestScoresAndTheAchievements) {
    GameHarness game;
    game.CompleteTutorial();
    game.StepSeconds(1.5);
    game.PutDailyRewardAway();
    RecordingGameService& service = game.gameService();
    ASSERT_TRUE(service.IsAuthenticated());
    GameServicesManager& gsm = game.services();
    // Sent out of order on purpose: the rows must come back sorted as 1200, 300, 50, with the
    // fourth left blank.
    for (int64_t s : {300, 1200, 50})
        gsm.AddScoreToLeaderboard(GPGSIds::leaderboard_high_score__regular, s);
    // Higher than every regular score, so it would take the first row if the two boards were
    // mixed.
    gsm.AddScoreToLeaderboard(GPGSIds::leaderboard_high_score__extreme, 9000);
    // The level has to be set before the unlock call that reads it: 3 gives three unlocked
    // achievements and leaves the fourth at 3 / 4.
    game.ses().gameMultiplier = 3;
    game.ses().UnlockAchievements();

    ASSERT_TRUE(game.Click(kSocial));
    EXPECT_TRUE(game.Shown(kScores));
    EXPECT_FALSE(game.Shown(kNotSignedIn));
    EXPECT_FALSE(game.audio().deniedButton->isPlaying());
    const std::string p = kScoresPanel;
    EXPECT_EQ(game.Label(p + "Scores/Row1/Score"), "1200");
    EXPECT_EQ(game.Label(p + "Scores/Row2/Score"), "300");
    EXPECT_EQ(game.Label(p + "Scores/Row3/Score"), "50");
    EXPECT_EQ(game.Label(p + "Scores/Row4/Score"), "");
    EXPECT_EQ(game.Label(p + "Best/Text"), "YOUR BEST 1200   RANK #1");
    ASSERT_TRUE(game.Click(p + "EXTREME"));
    EXPECT_EQ(game.Label(p + "Scores/Row1/Score"), "9000");
    // The blank second row shows that the regular board's 300 was cleared when the board changed.
    EXPECT_EQ(game.Label(p + "Scores/Row2/Score"), "");

    ASSERT_TRUE(game.Click(p + "Achievements"));
    EXPECT_EQ(service.achievementsShown, 1);
    EXPECT_TRUE(game.Shown(kAchievements));
    const std::string a = kAchievementsPanel;
    EXPECT_EQ(game.Label(a + "Achievement3/Name"), "LEVEL 3");
    EXPECT_EQ(game.Label(a + "Achievement3/State"), "UNLOCKED");
    EXPECT_EQ(game.Label(a + "Achievement4/State"), "3 / 4");
    EXPECT_EQ(game.Label(a + "Achievement31/Name"), "WAFERS");
    EXPECT_EQ(game.Label(a + "Summary"), "3 of 31 unlocked");
    game.Press(Key::Escape);
    EXPECT_FALSE(game.Shown(kAchievements));
    EXPECT_TRUE(game.Shown(kScores)) << "the scores are still under it";
}

}  // namespace
}  // namespace velmora::test
