// One setting decides whether the developer's aids are live: the keyboard shortcuts, the debug
// controls and the diagnostics line. Off, as in a release build without --developer, a player's
// stray key press gives nothing away.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"

namespace velmora::test {
namespace {

TEST(DeveloperAids, OneSettingSwitchesTheShortcutsTheDebugControlsAndTheDiagnostics) {
    for (const bool aids : {true, false}) {
        SCOPED_TRACE(aids ? "aids on" : "aids off");
        GameHarness::Options o;
        o.developerAids = aids;
        GameHarness game(o);
        game.Settle();
        EXPECT_EQ(game.Shown("Canvas/FPS"), aids);
        EXPECT_EQ(game.Shown("Canvas/Debug"), aids);
        EXPECT_EQ(game.Shown("Canvas/DeveloperTools"), aids);
        EXPECT_EQ(game.Shown("Canvas/Diagnostics"), aids);
        const int32_t cupcakes = game.ses().cupcake;
        const int32_t chocos = game.ses().choco;
        game.ses().choco = 1;
        game.Press(Key::H);  // a free cupcake
        game.StepFrames(1);
        game.Press(Key::R);  // a full energy bar
        game.StepFrames(1);
        EXPECT_EQ(game.ses().cupcake, aids ? cupcakes + 1 : cupcakes);
        EXPECT_EQ(game.ses().choco > 1, aids) << chocos;
    }
}

}  // namespace
}  // namespace velmora::test
