// The game screen as it starts: what the player sees at the title, and a bad data file.
#include <gtest/gtest.h>

#include <fstream>

#include "content/GameScreen.h"
#include "content/Tuning.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/flow/GameManager.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

using namespace velmora;
using namespace velmora::test;

TEST(GameScreen, TitleOfANewPlayer) {
    GameHarness game;
    game.Settle();
    EXPECT_TRUE(game.Shown(paths::Title));
    EXPECT_TRUE(game.Shown(paths::Play));
    EXPECT_FALSE(game.Shown(paths::ScorePanel));
    EXPECT_FALSE(game.Shown(paths::Pause));
    EXPECT_FALSE(game.Shown(paths::Countdown));
    EXPECT_EQ(game.Label(paths::Wapples), "1000");
    EXPECT_EQ(game.Label(paths::Cupcakes), "10");
    EXPECT_EQ(game.Label(paths::Chocos), "10/10");
    EXPECT_EQ(game.scene().clock().targetFrameRate, 90);
}
