// The JSON form of the record, as the save tool prints and reads it.
#include <gtest/gtest.h>

#include <bit>
#include <nlohmann/json.hpp>

#include "game/persistence/SaveJson.h"
#include "tests/game/persistence/SaveTestSupport.h"

namespace velmora {
namespace {

using nlohmann::ordered_json;

// The typical fixture as a document to spoil one member at a time.
ordered_json Typical() {
    // ordered_json keeps keys in the order of the text, whereas the library's default json type
    // would sort them.
    return ordered_json::parse(test::ReadText(test::SaveFixture("typical.json")));
}

// ForEachSaveMember supplies the expected order, so a member added there but not printed, or
// printed in another place, fails the comparison of the two lists.
TEST(SaveJson, PrintsEveryMemberInFileOrder) {
    Save s = test::SampleSave(12);
    const ordered_json printed = ordered_json::parse(SaveToJson(s));
    std::vector<std::string> keys;
    for (const auto& [key, value] : printed.items()) keys.push_back(key);
    std::vector<std::string> members;
    ForEachSaveMember(s, [&](std::string_view name, const auto&) { members.emplace_back(name); });
    EXPECT_EQ(keys, members);
    EXPECT_EQ(printed["savedAppStartTime"],
              ordered_json::parse(R"({"ticks": 639010008000000000, "kind": 1})"));
    EXPECT_EQ(printed["savedTotalWhileOffline"], ordered_json::parse(R"({"ticks": 0})"));
    EXPECT_EQ(printed["savedMusicVolume"].dump(), "0.8");  // shortest digits, not 0.800000011920929
    EXPECT_TRUE(printed["savedHighScoreRegular"].is_number_integer());
}

// JSON has no literal for NaN or the infinities, so they are written as quoted words. Ordinary
// floats keep a decimal point even when whole, as in 1.0, and negative zero keeps its sign.
TEST(SaveJson, FloatsThatAreNotPlainNumbersRoundTrip) {
    Save s;
    s.savedMusicVolume = std::numeric_limits<float>::quiet_NaN();
    s.savedSfxVolume = -std::numeric_limits<float>::infinity();
    s.savedGameMode = -0.0f;
    s.savedControlMode = 1.0f;
    const std::string text = SaveToJson(s);
    EXPECT_NE(text.find("\"savedMusicVolume\": \"NaN\""), std::string::npos);
    EXPECT_NE(text.find("\"savedSfxVolume\": \"-Infinity\""), std::string::npos);
    EXPECT_NE(text.find("\"savedGameMode\": -0.0"), std::string::npos);
    EXPECT_NE(text.find("\"savedControlMode\": 1.0"), std::string::npos);
    const SaveJsonResult back = SaveFromJson(text);
    ASSERT_TRUE(back.save) << back.error;
    // NaN never equals itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(back.save->savedMusicVolume));
    EXPECT_EQ(back.save->savedSfxVolume, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(std::bit_cast<uint32_t>(back.save->savedGameMode), 0x80000000u);
}

// Read through a double first, this decimal would round twice and land one step too high.
TEST(SaveJson, FloatTextIsRoundedOnceToTheNearestFloat) {
    ordered_json doc = Typical();
    // The replacement is made in the text, since storing the number in the document would already
    // round it to a double. dump() without an indent puts no space after the colon, which the
    // search string relies on; if it were not found, replace would throw.
    std::string text = doc.dump();
    const std::string from = "\"savedMusicVolume\":0.8";
    text.replace(text.find(from), from.size(), "\"savedMusicVolume\":1.00000017881393432617187499");
    const SaveJsonResult r = SaveFromJson(text);
    ASSERT_TRUE(r.save) << r.error;
    // Floats just above 1 are 2^-23 apart. The decimal lies just under 1 + 1.5 * 2^-23, the
    // midpoint between two floats, so the lower one is nearest. As a double it becomes exactly the
    // midpoint, and the tie then goes to the even neighbour, 1 + 2^-22.
    EXPECT_EQ(r.save->savedMusicVolume, 1.0f + 0x1p-23f);
}

TEST(SaveJson, VersionTextThatIsNotUtf8StillPrintsAsJson) {
    Save s;
    s.savedLastRecordedVersion = std::string("1.\xff", 3);
    const ordered_json printed = ordered_json::parse(SaveToJson(s));
    // The stray byte 0xff prints as U+FFFD, whose UTF-8 bytes are ef bf bd. The original byte
    // cannot be recovered from this JSON.
    EXPECT_EQ(printed["savedLastRecordedVersion"], "1.\xef\xbf\xbd");
}

struct JsonCase {
    const char* name;
    const char* member;  // the member to change, or "" to replace the whole text
    const char* value;   // its new JSON value; "<remove>" removes it
    const char* error;   // a part of the expected message
};

class SaveJsonRejects : public ::testing::TestWithParam<JsonCase> {};

TEST_P(SaveJsonRejects, WithAClearError) {
    const JsonCase& c = GetParam();
    std::string text;
    // Some faults need raw text. A repeated key, for example, would be lost on the way through a
    // parsed document, which holds each key once.
    if (std::string(c.member).empty()) {
        text = c.value;
    } else {
        ordered_json doc = Typical();
        // The removal marker is not valid JSON, so it must be recognised before the value is
        // parsed.
        if (std::string(c.value) == "<remove>")
            doc.erase(c.member);
        else
            doc[c.member] = ordered_json::parse(c.value);
        text = doc.dump(2);
    }
    const SaveJsonResult r = SaveFromJson(text);
    EXPECT_FALSE(r.save);
    // Only a part of the message is matched, so the rest of its wording may change without
    // breaking the case.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
}

// Many numeric rows sit just outside a limit: 2147483648 is one above the largest int32_t, and
// 3155378976000000000 is one tick past MaxTicks. 4294967296 would wrap to 0 if cut to 32 bits.
// 1e-50 is too small even for a subnormal float and is refused rather than read as zero. The key
// savedlastOnlineTime really has a small l, so the spelling with a capital counts as unknown.
const JsonCase kJsonCases[] = {
    {"NotJson", "", "{\"savedIsFirstTimeOpened\": tru", "parse error"},
    {"NotAnObject", "", "[1, 2]", "one JSON object"},
    {"DuplicateKey", "", R"({"savedWapples": 1, "savedWapples": 2})", "appears twice"},
    {"TooDeep", "", R"({"savedObtainedWafer": [[true]]})", "nest deeper"},
    {"MissingKey", "savedlastOnlineTime", "<remove>", "missing key \"savedlastOnlineTime\""},
    {"ExtraKey", "savedLastOnlineTime", "{\"ticks\": 0, \"kind\": 0}",
     "unknown key \"savedLastOnlineTime\""},
    {"BoolAsNumber", "savedHasRated", "1", "savedHasRated: expected true or false"},
    {"IntAboveRange", "savedWapples", "2147483648", "savedWapples: expected a whole number"},
    {"IntBelowRange", "savedWapples", "-2147483649", "savedWapples: expected a whole number"},
    {"IntWithFraction", "savedChoco", "7.5", "savedChoco: expected a whole number"},
    {"IntAsString", "savedChoco", "\"7\"", "savedChoco: expected a whole number"},
    {"FloatAboveRange", "savedSfxVolume", "3.5e38", "savedSfxVolume: expected a number within"},
    {"FloatBelowRange", "savedSfxVolume", "1e-50", "savedSfxVolume: expected a number within"},
    {"FloatOtherWord", "savedSfxVolume", "\"nan\"", "savedSfxVolume: expected a number"},
    {"DateWithoutKind", "savedLastClaimed", R"({"ticks": 0})", "savedLastClaimed: expected"},
    {"DateExtraKey", "savedLastClaimed", R"({"ticks": 0, "kind": 0, "offset": 0})",
     "savedLastClaimed: expected"},
    {"DateNegativeTicks", "savedLastClaimed", R"({"ticks": -1, "kind": 0})",
     "savedLastClaimed: expected"},
    {"DatePastLastDate", "savedLastClaimed", R"({"ticks": 3155378976000000000, "kind": 0})",
     "savedLastClaimed: expected"},
    {"DateOtherKind", "savedLastClaimed", R"({"ticks": 0, "kind": 3})",
     "savedLastClaimed: expected"},
    {"DurationTooLarge", "savedTotalWhileOffline", R"({"ticks": 9223372036854775808})",
     "savedTotalWhileOffline: expected"},
    {"DurationAsNumber", "savedTotalWhileOffline", "0", "savedTotalWhileOffline: expected"},
    {"VersionAsNumber", "savedLastRecordedVersion", "1.2", "expected a string or null"},
    {"ArrayOfWrongElements", "savedIsCompleted", "[true, 1]",
     "savedIsCompleted: expected null or an array"},
    {"IntArrayOutOfRange", "savedProgressQuest", "[1, 4294967296]", "savedProgressQuest: expected"},
    {"ArrayAsObject", "savedObtainedWafer", "{}", "savedObtainedWafer: expected null or an array"},
};

// The name of each row becomes part of the test name, so it must be unique and use only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Bad, SaveJsonRejects, ::testing::ValuesIn(kJsonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// This is the counterpart of the rejected rows: the limits themselves must pass. For example,
// 2147483647 is accepted here while 2147483648 is refused there.
TEST(SaveJson, AcceptsTheRangeEnds) {
    ordered_json doc = Typical();
    doc["savedWapples"] = -2147483648LL;
    doc["savedChoco"] = 2147483647;
    // This is the largest finite float written as a double, so narrowing it must give exactly that
    // float and not infinity.
    doc["savedSfxVolume"] = 3.4028234663852886e38;
    doc["savedLastClaimed"] = ordered_json::parse(R"({"ticks": 3155378975999999999, "kind": 2})");
    // The most negative int64_t has no positive counterpart, so a parser that read the digits
    // first and then negated them would overflow.
    doc["savedTotalWhileOffline"] = ordered_json::parse(R"({"ticks": -9223372036854775808})");
    doc["savedMusicVolume"] = 3;  // a whole number is a fine float
    const SaveJsonResult r = SaveFromJson(doc.dump());
    ASSERT_TRUE(r.save) << r.error;
    EXPECT_EQ(r.save->savedWapples, INT32_MIN);
    EXPECT_EQ(r.save->savedSfxVolume, std::numeric_limits<float>::max());
    EXPECT_TRUE(r.save->savedLastClaimed.SameAs({DateTime::MaxTicks, DateTimeKind::Local}));
    EXPECT_EQ(r.save->savedTotalWhileOffline.ticks, INT64_MIN);
    EXPECT_EQ(r.save->savedMusicVolume, 3.0f);
}

}  // namespace
}  // namespace velmora
