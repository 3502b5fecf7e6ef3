// The quest rules of every level: a run's statistics in, the three slots out, then the clamp.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "game/meta/quests/QuestRules.h"
#include "game/session/SessionManager.h"

namespace velmora {
namespace {

using quests::Progress;

// Feeds run statistics through the level rules and compares the three quest slots before and
// after. Each table row holds a level, a function that fills a SessionManager, and the slots on
// both sides; the parameterized test plays the row through ApplyLevelRules. The rules work on the
// uncapped numbers, and the cut to the target is a separate step with its own test. Further tests
// cover a sweep over the levels with quests and an addition that would overflow.
struct Case {
    std::string name;
    int32_t level;
    std::function<void(SessionManager&)> run;  // the statistics the run left behind
    Progress before;
    Progress after;  // before the clamp
};

// Sets the five upgrade levels in one call, because several rules look at them together. The order
// is shield, magnet, double, superspeed, rare wapples.
void Upgrades(SessionManager& s, int32_t shield, int32_t magnet, int32_t dbl, int32_t speed,
              int32_t rare) {
    s.shieldLevel = shield;
    s.magnetLevel = magnet;
    s.doubleLevel = dbl;
    s.superspeedLevel = speed;
    s.rareWapplesLevel = rare;
}

// One row per level shows its three rules at work on a slot that already holds progress: "add"
// adds to it, "set" replaces it, "raise to" keeps the larger, "1 if" sets 1 only when it holds.
const Case kLevels[] = {
    {"L1",
     1,
     [](SessionManager& s) {
         s.wapplesEarned = 30;
         s.currentScore = 900;
         s.waferEaten = 2;
     },
     {10, 100, 1},
     {40, 1000, 2}},
    {"L2",
     2,
     [](SessionManager& s) {
         s.powerupsUsed = 3;
         // A score of 500 is below the 800 already held, so the slot stays at 800: this slot keeps
         // the best run and does not add up.
         s.currentScore = 500;
         s.gameplayCount = 4;
     },
     {1, 800, 2},
     {3, 800, 4}},
    {"L3",
     3,
     [](SessionManager& s) {
         s.wapplesEarned = 50;
         s.currentScore = 7;
         // One headstart replaces the 2 held before, so this slot can go down from one run to the
         // next.
         s.headstartsCount = 1;
     },
     {20, 3, 2},
     {50, 10, 1}},
    {"L4",
     4,
     [](SessionManager& s) {
         s.currentScore = 5;
         s.wappleSpent = 250;
         s.wapplesEarned = 9;
     },
     {5, 0, 1},
     {10, 250, 10}},
    {"L5 no upgrade at 2",
     5,
     [](SessionManager& s) {
         s.currentScore = 300;
         // Five upgrades at level 1 don't count, however many there are; the next row shows that a
         // single one at level 2 is enough to set the slot to 1.
         Upgrades(s, 1, 1, 1, 1, 1);
         s.wapplesEarned = 4;
     },
     {400, 0, 6},
     {400, 0, 10}},
    {"L5 one upgrade at 2",
     5,
     [](SessionManager& s) {
         s.currentScore = 500;
         Upgrades(s, 0, 0, 0, 0, 2);
     },
     {400, 0, 6},
     {500, 1, 6}},
    {"L6",
     6,
     [](SessionManager& s) {
         s.waferEaten = 4;
         s.currentScore = 10;
         s.wapplesEarned = 20;
     },
     {2, 10, 30},
     {4, 20, 30}},
    {"L7 exactly 77 wapples",
     7,
     [](SessionManager& s) {
         s.crashCount = 2;
         s.currentScore = 9;
         // The count must be exactly 77 and is then stored as 77 itself, not as 1. The rows for 76
         // and 78 leave the slot at 0 on both sides of it.
         s.wapplesEarned = 77;
     },
     {1, 10, 0},
     {3, 10, 77}},
    {"L7 76 wapples", 7, [](SessionManager& s) { s.wapplesEarned = 76; }, {0, 0, 0}, {0, 0, 0}},
    {"L7 78 wapples", 7, [](SessionManager& s) { s.wapplesEarned = 78; }, {0, 0, 0}, {0, 0, 0}},
    {"L8",
     8,
     [](SessionManager& s) {
         s.pointsBeforeCrash = 640;
         s.wapplesBeforeCrash = 3;
         s.powerupsUsed = 2;
     },
     {800, 5, 1},
     {800, 5, 2}},
    {"L9 all unlocked",
     9,
     [](SessionManager& s) {
         Upgrades(s, 1, 1, 1, 1, 1);
         s.powerupsUsed = 2;
         s.crashCount = 1;
     },
     {0, 1, 2},
     {1, 2, 2}},
    {"L9 one locked",
     9,
     [](SessionManager& s) {
         // Four upgrades at 5 don't make up for one at 0: the rule asks that each be unlocked, not
         // for a sum.
         Upgrades(s, 5, 5, 5, 5, 0);
         s.crashCount = 3;
     },
     {0, 0, 2},
     {0, 0, 3}},
    {"L10 both boosts, record beaten",
     10,
     [](SessionManager& s) {
         // One headstart together with one double earns the first slot. The following row has two
         // headstarts and one double and earns nothing, so a larger count does not pass in place
         // of the exact one.
         s.headstartsUsed = 1;
         s.doubleWapplesUsed = 1;
         s.cupcakeSpent = 2;
         s.highScoreRegular = 100;
         s.currentScore = 101;
     },
     {0, 1, 0},
     {1, 2, 1}},
    {"L10 two headstarts, record equalled",
     10,
     [](SessionManager& s) {
         s.headstartsUsed = 2;
         s.doubleWapplesUsed = 1;
         s.highScoreRegular = 100;
         // Equalling the record of 100 is not enough; the row above needs 101 to set the slot.
         s.currentScore = 100;
     },
     {0, 0, 0},
     {0, 0, 0}},
    {"L10 the record of the mode played",
     10,
     [](SessionManager& s) {
         // In mode 2 the score is held against the extreme record. 400 beats the regular record of
         // 10 but not the extreme 500, so the slot stays 0; reading the wrong record would give 1.
         s.gameMode = 2;
         s.highScoreRegular = 10;
         s.highScoreExtreme = 500;
         s.currentScore = 400;
     },
     {0, 0, 0},
     {0, 0, 0}},
    {"L11 both other quests done",
     11,
     [](SessionManager& s) {
         // The first slot depends on the completion flags of the other two, so the flags are an
         // input to the rules as well as the statistics. With only one of them set, as in the next
         // row, it stays 0.
         s.isCompleted = {false, true, true};
         s.pulledWapples = 4;
         s.crashCount = 1;
     },
     {0, 100, 5},
     {1, 104, 6}},
    {"L11 one other quest done",
     11,
     [](SessionManager& s) {
         s.isCompleted = {false, false, true};
     },
     {0, 0, 0},
     {0, 0, 0}},
    {"L12 2999 points",
     12,
     [](SessionManager& s) {
         s.wapplesEarned = 8;
         // This slot rewards staying below a score: 2999 sets it to 1 and 3000 leaves it at 0.
         s.currentScore = 2999;
         s.crashCount = 1;
     },
     {10, 0, 1},
     {10, 1, 2}},
    {"L12 3000 points", 12, [](SessionManager& s) { s.currentScore = 3000; }, {0, 0, 0}, {0, 0, 0}},
    {"L13 13131",
     13,
     [](SessionManager& s) {
         s.crashCount = 2;
         // Both ends of the range count: 13131 here and 14141 below set the slot, while 13130 and
         // 14142, one point outside, do not.
         s.currentScore = 13131;
         s.hasRunOutOfChoco = true;
     },
     {1, 0, 0},
     {3, 1, 1}},
    {"L13 14141", 13, [](SessionManager& s) { s.currentScore = 14141; }, {0, 0, 0}, {0, 1, 0}},
    {"L13 13130", 13, [](SessionManager& s) { s.currentScore = 13130; }, {0, 0, 0}, {0, 0, 0}},
    {"L13 14142", 13, [](SessionManager& s) { s.currentScore = 14142; }, {0, 0, 0}, {0, 0, 0}},
    {"L14",
     14,
     [](SessionManager& s) {
         s.waferEaten = 3;
         s.currentScore = 50;
         s.powerupsUsed = 6;
     },
     {1, 60, 2},
     {3, 60, 6}},
    {"L15",
     15,
     [](SessionManager& s) {
         s.cupcakesCollected = 1;
         s.cupcakeSpent = 4;
         Upgrades(s, 0, 3, 0, 0, 0);
     },
     {2, 1, 0},
     {3, 4, 1}},
    {"L16 first wapple 12.9 s after 3.7 s",
     16,
     [](SessionManager& s) {
         // 12.9 - 3.7 is 9.2 seconds, kept as the whole number 9. It replaces the 20 held before,
         // so the slot shows the latest run.
         s.firstWappleTime = 12.9f;
         s.referenceTime = 3.7f;
         s.headstartsUsed = 2;
         s.currentScore = 5;
     },
     {20, 0, 5},
     {9, 2, 10}},
    {"L16 a run without a wapple",
     16,
     [](SessionManager& s) {
         // A first-wapple time of 0 means no wapple was taken. The slot becomes 0, where a plain
         // subtraction would give -40.5 seconds.
         s.firstWappleTime = 0;
         s.referenceTime = 40.5f;
     },
     {7, 0, 0},
     {0, 0, 0}},
    {"L17 exactly 17 wapples",
     17,
     [](SessionManager& s) {
         s.doubleWapplesUsed = 2;
         // One statistic feeds two slots: exactly 17 wapples store 17 in the second, and the same
         // 17 are added to the 100 in the third. With 16 the second stays 0 while the third still
         // grows.
         s.wapplesEarned = 17;
     },
     {1, 0, 100},
     {2, 17, 117}},
    {"L17 16 wapples", 17, [](SessionManager& s) { s.wapplesEarned = 16; }, {0, 0, 0}, {0, 0, 16}},
    {"L18",
     18,
     [](SessionManager& s) {
         s.powerupsUsed = 1;
         s.activeWaferID = 3;
         s.gameplayCount = 6;
     },
     {2, 0, 5},
     {2, 1, 6}},
    {"L18 the first wafer",
     18,
     [](SessionManager& s) {
         // ID 0 is the first wafer and does not satisfy the rule; the row above uses ID 3 and gets
         // a 1.
         s.activeWaferID = 0;
         s.powerupsUsed = 3;
     },
     {2, 0, 0},
     {3, 0, 0}},
    {"L19",
     19,
     [](SessionManager& s) {
         s.currentScore = 700;
         s.wapplesEarned = 5;
         s.crashCount = 2;
     },
     {500, 9, 1},
     {700, 9, 3}},
    {"L20",
     20,
     [](SessionManager& s) {
         // Two power-ups replace the 5 held before, and likewise one cupcake replaces 2, while the
         // purple wapples go up from 3 to 11.
         s.powerupsUsed = 2;
         s.purpleWapplesCollected = 11;
         s.cupcakesCollected = 1;
     },
     {5, 3, 2},
     {2, 11, 1}},
    {"L21 both ranges at their ends",
     21,
     [](SessionManager& s) {
         // 21000 points and 222 wapples both lie on an edge of their ranges and still count. The
         // next row steps just over with 22001 and 211, and both slots stay 0.
         s.currentScore = 21000;
         s.wapplesEarned = 222;
         s.crashCount = 1;
     },
     {0, 0, 3},
     {1, 1, 3}},
    {"L21 just outside",
     21,
     [](SessionManager& s) {
         s.currentScore = 22001;
         s.wapplesEarned = 211;
         s.crashCount = 4;
     },
     {0, 0, 3},
     {0, 0, 4}},
    {"L22",
     22,
     [](SessionManager& s) {
         s.powerupsUsed = 7;
         s.wapplesEarned = 3;
         s.currentScore = 900;
         s.choco = 10;
     },
     {1, 10, 800},
     {7, 13, 900}},
    {"L23 all at 2",
     23,
     [](SessionManager& s) {
         s.pulledWapples = 5;
         s.powerupsUsed = 1;
         Upgrades(s, 2, 2, 2, 2, 2);
     },
     {10, 0, 0},
     {15, 1, 1}},
    {"L23 one at 1",
     23,
     [](SessionManager& s) { Upgrades(s, 2, 2, 2, 1, 5); },
     {0, 0, 0},
     {0, 0, 0}},
    {"L24",
     24,
     [](SessionManager& s) {
         s.crashCount = 1;
         s.currentScore = 10;
         s.wapplesEarned = 40;
     },
     {1, 5, 50},
     {2, 15, 50}},
    {"L25",
     25,
     [](SessionManager& s) {
         s.spinCount = 4;
         s.crashCount = 2;
         s.powerupsUsed = 3;
     },
     {1, 1, 1},
     {4, 3, 3}},
    {"L26",
     26,
     [](SessionManager& s) {
         s.currentScore = 20;
         s.wapplesEarned = 6;
         s.waferEaten = 2;
     },
     {30, 4, 1},
     {30, 10, 2}},
    {"L27",
     27,
     [](SessionManager& s) {
         s.currentScore = 20;
         s.doubleWapplesUsed = 2;
         s.cupcakesCollected = 1;
     },
     {30, 1, 2},
     {50, 2, 2}},
    {"L28",
     28,
     [](SessionManager& s) {
         s.crashCount = 3;
         // The same 12 wapples replace the 40 in the second slot and are added to the 40 in the
         // third, giving 12 and 52.
         s.wapplesEarned = 12;
     },
     {2, 40, 40},
     {5, 12, 52}},
    {"L29",
     29,
     [](SessionManager& s) {
         s.currentScore = 70;
         s.wapplesEarned = 9;
         s.cupcakeSpent = 6;
     },
     {80, 8, 1},
     {80, 9, 6}},
    {"L30 no quests",
     30,
     [](SessionManager& s) {
         // Level 30 is above the last level with rules, so even a run with points and wapples
         // leaves the slots alone.
         s.currentScore = 70;
         s.wapplesEarned = 9;
     },
     {0, 0, 0},
     {0, 0, 0}},
};

class LevelRules : public testing::TestWithParam<Case> {};

TEST_P(LevelRules, MoveTheThreeSlots) {
    const Case& c = GetParam();
    SessionManager s;
    c.run(s);
    // The row is constant and shared, so the rules work on a copy of its slots.
    Progress p = c.before;
    quests::ApplyLevelRules(c.level, s, p);
    EXPECT_EQ(p, c.after);
}

INSTANTIATE_TEST_SUITE_P(Quests, LevelRules, testing::ValuesIn(kLevels), [](const auto& info) {
    std::string n;
    // GoogleTest accepts only letters, digits and underscores in these names, so "L7 76 wapples"
    // becomes "L7_76_wapples". Two rows must not end up with the same name. The cast matters
    // because isalnum is undefined for negative char values.
    for (char ch : info.param.name) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
});

TEST(QuestRules, EveryLevelBelowTheTopHasARule) {
    // Each level 1..29 must move at least one slot for some run: a run with every statistic
    // high and every condition met.
    for (int32_t level = 1; level < quests::kTopLevel; ++level) {
        // A fresh session for each level keeps one level's rules from affecting the next.
        SessionManager s;
        // 13500 lies within level 13's score range, and the 77 below is what level 7 asks for.
        // Conditions that exclude each other, such as level 12's score limit, are covered by
        // another slot of that level moving.
        s.currentScore = 13500;
        s.wapplesEarned = 77;
        s.waferEaten = s.powerupsUsed = s.headstartsCount = s.wappleSpent = s.crashCount = 5;
        s.pointsBeforeCrash = s.wapplesBeforeCrash = s.pulledWapples = s.cupcakeSpent = 5;
        s.cupcakesCollected = s.gameplayCount = s.purpleWapplesCollected = s.spinCount = 5;
        s.headstartsUsed = s.doubleWapplesUsed = 1;
        s.firstWappleTime = 10;
        s.activeWaferID = 1;
        s.hasRunOutOfChoco = true;
        s.isCompleted = {false, true, true};
        Upgrades(s, 3, 3, 3, 3, 3);
        Progress p{0, 0, 0};
        quests::ApplyLevelRules(level, s, p);
        EXPECT_NE(p, (Progress{0, 0, 0})) << "level " << level;
    }
}

TEST(QuestRules, AddingNeverWrapsPastTheTopOfTheCounter) {
    SessionManager s;
    // The sum would be 4,000,000,000, well above the 2,147,483,647 an int32_t can hold. The slot
    // has to stop at that top value; a wrapped sum would turn negative and lose the player's
    // progress.
    s.currentScore = 2'000'000'000;
    Progress p{0, 2'000'000'000, 0};
    quests::ApplyLevelRules(1, s, p);
    EXPECT_EQ(p[1], INT32_MAX);
}

TEST(QuestRules, TheClampShowsExactlyTheTarget) {
    // One value above its target, one just below and one equal to it: only the 120 changes, to
    // 100.
    Progress p{120, 99, 100};
    quests::ClampToTargets(p, {100, 100, 100});
    EXPECT_EQ(p, (Progress{100, 99, 100}));
}

}  // namespace
}  // namespace velmora
