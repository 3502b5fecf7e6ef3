// The game screen as it starts: what the player sees at the title, and a bad data file.
#include <gtest/gtest.h>

#include <functional>

#include "content/GameScreen.h"
#include "content/Tuning.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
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

// Every label of the screen, windows included, stays readable on a small phone.
TEST(GameScreen, LabelsAreLegibleAt540x960) {
    GameHarness::Options o;
    o.width = 540;
    o.height = 960;
    GameHarness game(o);
    game.StepFrames(1);
    GameObject* canvasObject = game.run().Find("Canvas");
    ASSERT_NE(canvasObject, nullptr);
    const float scale = canvasObject->GetComponent<Canvas>()->ScaleFactor();
    EXPECT_FLOAT_EQ(scale, 0.5f);
    int labels = 0;
    for (Text* t : canvasObject->GetComponentsInChildren<Text>(true)) {
        if (t->gameObject()->name() == "FPS") continue;  // the developer's diagnostics line
        EXPECT_GE(t->fontSize * scale, 20.0f) << t->gameObject()->name() << ": " << t->text;
        ++labels;
    }
    EXPECT_GT(labels, 40);
}
