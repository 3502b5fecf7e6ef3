// A save holding every number at its limit (as an edited or damaged file may) is played within
// what the game holds: nothing overflows, no balance is out of range, and the hourly reward is
// never locked beyond one wait.
#include <gtest/gtest.h>

#include <climits>

#include "game/meta/ChocoTimeController.h"
#include "game/persistence/SaveStore.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/TempFolder.h"

using namespace velmora;
using namespace velmora::test;

namespace {

TEST(ExtremeSave, EveryNumberAtItsLimitPlaysWithinTheGamesRange) {
    struct Case {
        const char* what;
        void (*set)(Save&);
    } cases[] = {
        {"the largest numbers",
         [](Save& s) {
             s.savedChoco = INT32_MAX;
             s.savedWapples = INT32_MAX;
             s.savedMultiplier = INT32_MAX;
             s.savedTimesOpened = INT32_MAX;
             s.savedGameplayCount = INT32_MAX;
             s.savedOfflineGameplayAmount = INT32_MAX;
             s.savedCachedChocoAmount = INT32_MAX;
             s.savedCachedChocoSliderValue = INT32_MAX;
             s.savedLastHRClaimed = DateTime::MaxValue();
             s.savedAppStartTime = DateTime::MaxValue();
             s.savedlastOnlineTime = DateTime::MaxValue();
             s.savedTotalWhileOffline = TimeSpan{INT64_MAX};
         }},
        {"the smallest numbers",
         [](Save& s) {
             s.savedChoco = INT32_MIN;
             s.savedWapples = INT32_MIN;
             s.savedCupcake = INT32_MIN;
             s.savedMultiplier = INT32_MIN;
             s.savedMagnetLevel = INT32_MIN;
             s.savedOfflineGameplayAmount = INT32_MIN;
             s.savedCachedChocoAmount = INT32_MIN;
             s.savedCachedChocoSliderValue = INT32_MIN;
             s.savedTotalWhileOffline = TimeSpan{INT64_MIN};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data;
        Save save;
        save.savedIsTutorialCompleted = true;
        c.set(save);
        ASSERT_TRUE(SaveStore(data.str()).Write(save).ok);
        GameHarness::Options o;
        o.dataFolder = data.str();
        o.serverReachable = true;
        GameHarness g(o);
        g.Settle();
        g.StepSeconds(2);
        SessionManager& s = g.ses();
        EXPECT_GE(s.choco, 0);
        EXPECT_LE(s.choco, s.maxChoco);
        EXPECT_GE(s.totalWapples, 0);
        EXPECT_GE(s.cupcake, 0);
        EXPECT_GE(s.gameMultiplier, 1);
        EXPECT_LE(s.gameMultiplier, 30);
        EXPECT_GE(s.magnetLevel, 0);
        EXPECT_GE(s.timesOpened, 0) << "the count of openings stays at its top";
        // The hourly wait is at most one full wait from now, whatever the file said.
        const std::string label = g.Label("Canvas/Menu/Buttons/HourlyReward");
        EXPECT_TRUE(label == "CLAIM NOW!" || label.rfind("0", 0) == 0) << label;
        EXPECT_LE(label.substr(0, 2), "04") << label;
    }
}

}  // namespace
