// Notices broken into lines that fit their label.
#include "game/screens/WrapLines.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(WrapLines, BreaksBetweenWordsAndKeepsTheTextsOwnBreaks) {
    struct Case {
        const char* text;
        size_t width;
        const char* wrapped;
    };
    // The width is inclusive: "exactly ten" has 11 characters and fits 11. At 9, "three four"
    // would need 10, so it breaks. A longer word stays whole, and double spaces shrink to one.
    const Case cases[] = {
        {"", 10, ""},
        {"short", 10, "short"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"exactly ten", 11, "exactly ten"},
        {"a\nb c", 10, "a\nb c"},
        {"unbreakableword here", 5, "unbreakableword\nhere"},
        {"two  spaces", 20, "two spaces"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapLines(c.text, c.width), c.wrapped) << c.text;
    }
    // Empty text has no lines; otherwise two breaks make three.
    EXPECT_EQ(LineCount(""), 0u);
    EXPECT_EQ(LineCount("a\nb\nc"), 3u);
}
