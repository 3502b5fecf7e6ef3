// Writing and reading the record: object ids, values that must survive bit for bit, and the
// rules a loaded record passes through.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>

#include "game/persistence/SaveReader.h"
#include "game/persistence/SaveWriter.h"
#include "tests/game/persistence/SaveTestSupport.h"

namespace velmora {
namespace {

using Bytes = std::vector<uint8_t>;

bool Contains(const Bytes& bytes, const Bytes& part) {
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

Save RoundTrip(const Save& s) {
    const SaveDecodeResult r = DecodeSave(EncodeSave(s));
    EXPECT_TRUE(r.save) << r.error;
    return r.save.value_or(Save{});
}

// Ids go to the objects in the order the members meet them, and an absent one takes none.
TEST(SaveWriter, HandsOutIdsInMemberOrderSkippingAbsentObjects) {
    Save s;
    s.savedLastRecordedVersion = "2.0.1";          // first object met: id 3
    s.savedIsCompleted = std::vector<bool>{true};  // then id 4
    const Bytes bytes = EncodeSave(s);
    EXPECT_TRUE(Contains(bytes, {6, 3, 0, 0, 0, 5, '2', '.', '0', '.', '1'}));
    EXPECT_TRUE(Contains(bytes, {9, 4, 0, 0, 0}));
    // The array follows the class record, right before the message end.
    const Bytes tail(bytes.end() - 12, bytes.end());
    EXPECT_EQ(tail, (Bytes{15, 4, 0, 0, 0, 1, 0, 0, 0, 1, 1, 11}));
}

TEST(SaveWriter, AbsentAndEmptyAreDifferent) {
    Save s;
    s.savedLastRecordedVersion = "";
    s.savedProgressQuest = std::vector<int32_t>{};
    const Save back = RoundTrip(s);
    EXPECT_EQ(back.savedLastRecordedVersion, std::optional<std::string>(""));
    EXPECT_EQ(back.savedProgressQuest, std::optional<std::vector<int32_t>>(std::vector<int32_t>{}));
    EXPECT_FALSE(back.savedObtainedWafer);
    EXPECT_FALSE(RoundTrip(Save{}).savedLastRecordedVersion);
}

TEST(SaveWriter, FloatsKeepTheirBits) {
    for (uint32_t bits : {0x80000000u /* -0.0 */, 0x7fc00001u /* NaN with a payload */,
                          0xffbfffffu /* signalling NaN */, 0x7f800000u /* infinity */,
                          0x00000001u /* smallest subnormal */, 0x3f4ccccdu /* 0.8 */}) {
        Save s;
        s.savedGameMode = std::bit_cast<float>(bits);
        EXPECT_EQ(std::bit_cast<uint32_t>(RoundTrip(s).savedGameMode), bits) << std::hex << bits;
    }
}

TEST(SaveWriter, DateTimesKeepKindAndTicksAndDurationsTheirSign) {
    Save s;
    s.savedAppStartTime = {639010008000000000, DateTimeKind::Utc};
    s.savedAppEndTime = DateTime::MinValue();
    s.savedlastOnlineTime = {DateTime::MaxTicks, DateTimeKind::Local};
    s.savedTotalWhileOffline = TimeSpan{std::numeric_limits<int64_t>::min()};
    const Save back = RoundTrip(s);
    EXPECT_TRUE(back.savedAppStartTime.SameAs(s.savedAppStartTime));
    EXPECT_TRUE(back.savedAppEndTime.SameAs({0, DateTimeKind::Unspecified}));
    EXPECT_TRUE(back.savedlastOnlineTime.SameAs(s.savedlastOnlineTime));
    EXPECT_EQ(back.savedTotalWhileOffline, s.savedTotalWhileOffline);
}

TEST(SaveWriter, LongArraysAndTextRoundTrip) {
    Save s;
    s.savedObtainedWafer = std::vector<bool>(1000);
    for (size_t i = 0; i < 1000; i += 3) (*s.savedObtainedWafer)[i] = true;
    s.savedProgressQuest = std::vector<int32_t>{INT32_MIN, -1, 0, INT32_MAX};
    s.savedLastRecordedVersion = std::string(300, 'v') + "\xc3\xa9";  // a two-group length
    test::ExpectSameRecord(RoundTrip(s), s);
}

struct LoadRuleCase {
    float volume;
    int32_t level;
    float volumeAfter;
    int32_t levelAfter;
};

TEST(SaveLoadRules, UnsetVolumesAndLevelReadAsDefaults) {
    const LoadRuleCase cases[] = {
        {0.0f, 0, 1.0f, 1},       {-0.0f, 1, 1.0f, 1},  {0.01f, 2, 0.01f, 2},
        {1e-45f, -3, 1e-45f, -3}, {0.5f, 30, 0.5f, 30},
    };
    for (const LoadRuleCase& c : cases) {
        Save s;
        s.savedMusicVolume = c.volume;
        s.savedSfxVolume = c.volume;
        s.savedMultiplier = c.level;
        s.savedGameMode = 0.0f;  // not a volume: stays
        ApplyLoadRules(s);
        EXPECT_EQ(s.savedMusicVolume, c.volumeAfter) << c.volume;
        EXPECT_EQ(s.savedSfxVolume, c.volumeAfter) << c.volume;
        EXPECT_EQ(s.savedMultiplier, c.levelAfter) << c.level;
        EXPECT_EQ(s.savedGameMode, 0.0f);
    }
}

}  // namespace
}  // namespace velmora
