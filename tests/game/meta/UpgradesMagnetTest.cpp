// The magnet's last upgrade keeps the promise of its text: one magnet in two goes light-speed.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/session/SessionManager.h"
#include "tests/game/player/PlayerWorld.h"

using namespace velmora;
using namespace velmora::test;

namespace {

TEST(MagnetUpgrade, AtLevelFiveHalfTheMagnetsGoLightSpeed) {
    struct Case {
        int32_t magnetLevel;
        int32_t draw;  // scripted coin: 0 light-speed, 1 magnet
        bool lightSpeed;
    } cases[] = {{5, 0, true}, {5, 1, false}, {4, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.magnetLevel * 10 + c.draw);
        PlayerWorld w;
        w.Go();
        w.ses->magnetLevel = c.magnetLevel;
        w.runner().scene().random().Script({c.draw});
        w.Spawn(w.pickups.magnet, w.wafer->transform()->position());
        w.runner().StepFrames(2);
        EXPECT_EQ(w.ses->superspeedState, c.lightSpeed);
        EXPECT_TRUE(w.ses->magnetState);  // light-speed pulls pickups like the magnet
        // Below the last level no coin is thrown: the scripted draw is still waiting.
        if (c.magnetLevel < 5) {
            EXPECT_EQ(w.runner().scene().random().Range(0, 100), c.draw);
        }
    }
}

}  // namespace
