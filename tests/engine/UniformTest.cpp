// The game's own uniform draws: the same numbers from the same generator on every standard library.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Uniform.h"

using namespace velmora;

namespace {
// Hands out the words it is given, so a test decides what the generator says.
struct ScriptedWords {
    using result_type = uint64_t;
    static constexpr uint64_t min() { return 0; }
    static constexpr uint64_t max() { return std::numeric_limits<uint64_t>::max(); }
    std::deque<uint64_t> words;
    int drawn = 0;
    uint64_t operator()() {
        ++drawn;
        uint64_t w = words.front();
        words.pop_front();
        return w;
    }
};
constexpr uint64_t kTop = std::numeric_limits<uint64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
}  // namespace

TEST(UniformInt, MapsWordsIntoTheRangeAndDrawsAgainBelowTheBiasThreshold) {
    struct Case {
        const char* what;
        int64_t lo, hi;
        std::deque<uint64_t> words;
        int64_t expected;
        int drawn;
    };
    // 2^64 leaves 1 over when split in threes, so the word 0 would favour the low end and is
    // thrown away; 2^64 splits evenly in twos, so nothing is thrown away there.
    const Case cases[] = {
        {"a span of three rejects the one word below its threshold", 10, 12, {0, 1}, 11, 2},
        {"a span of three takes the word above it",
         10,
         12,
         {kTop},
         10 + static_cast<int64_t>(kTop % 3),
         1},
        {"negative bounds", -5, -3, {4}, -5 + 4 % 3, 1},
        {"a span of two never rejects", 0, 1, {0}, 0, 1},
        {"one value", 7, 7, {}, 7, 0},
        {"an empty range gives its lower bound", 7, 3, {}, 7, 0},
        {"every 64-bit value: the word itself", kMin, kMax, {5}, kMin + 5, 1},
        {"every 64-bit value: the top word", kMin, kMax, {kTop}, kMax, 1},
    };
    for (const Case& c : cases) {
        ScriptedWords g{c.words};
        EXPECT_EQ(UniformInt(g, c.lo, c.hi), c.expected) << c.what;
        EXPECT_EQ(g.drawn, c.drawn) << c.what;
    }
}

TEST(UniformUnit, UsesTheTop53BitsAndStaysBelowOne) {
    ScriptedWords g{{0, kTop, uint64_t{1} << 63, (uint64_t{1} << 11) - 1}};
    EXPECT_EQ(UniformUnit(g), 0.0);
    EXPECT_EQ(UniformUnit(g), 1.0 - 0x1.0p-53);
    EXPECT_EQ(UniformUnit(g), 0.5);
    EXPECT_EQ(UniformUnit(g), 0.0) << "the low 11 bits are not used";
}

TEST(Random, WholeDrawsCoverTheirRangeEvenly) {
    Random random(99);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        int32_t v = random.Range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        ++counts[static_cast<size_t>(v + 2)];
    }
    for (int c : counts) EXPECT_NEAR(c, 10000, 400);
}

// What a seed means is part of the game: simulations, tests and the web build all rely on seed 7
// giving these draws, whatever standard library the game is built with.
TEST(Random, ASeedGivesTheSameDrawsOnEveryBuild) {
    Random random(7);
    std::vector<int32_t> whole;
    for (int i = 0; i < 4; ++i) whole.push_back(random.Range(0, 1000));
    EXPECT_EQ(whole, (std::vector<int32_t>{15, 250, 878, 46}));
    EXPECT_FLOAT_EQ(random.Range(0.0f, 1.0f), 0.141271561f);
}
