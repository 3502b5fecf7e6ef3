// The save files the game has always written: the writer must reproduce them byte for byte and
// the reader must give back their values.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "game/persistence/SaveJson.h"
#include "game/persistence/SaveReader.h"
#include "game/persistence/SaveWriter.h"
#include "tests/game/persistence/SaveTestSupport.h"

namespace velmora {
namespace {

using test::ReadBytes;
using test::ReadText;
using test::SaveFixture;

// Each parameter is the base name of a fixture pair: the .sdat holds the bytes and the .json holds
// the same record as readable values. The tests compare the two, so both files of a pair must
// change together.
class SaveFixtures : public ::testing::TestWithParam<const char*> {
  protected:
    std::vector<uint8_t> Bytes() const {
        return ReadBytes(SaveFixture(std::string(GetParam()) + ".sdat"));
    }
    Save FromJson() const {
        const SaveJsonResult r =
            SaveFromJson(ReadText(SaveFixture(std::string(GetParam()) + ".json")));
        // A fatal ASSERT cannot be used in a function that returns a value. A failed parse is
        // therefore recorded here, and the default record below lets the test go on without
        // dereferencing an empty optional.
        EXPECT_TRUE(r.save) << r.error;
        return r.save.value_or(Save{});
    }
};

TEST_P(SaveFixtures, WriterReproducesTheFileFromItsValues) {
    const std::vector<uint8_t> expected = Bytes();
    // Without this check an empty fixture and an empty encoding would agree, and the loop below
    // would compare nothing.
    ASSERT_FALSE(expected.empty());
    const std::vector<uint8_t> written = EncodeSave(FromJson());
    // Equal sizes must be established first, because the loop indexes both vectors with the same
    // i.
    ASSERT_EQ(written.size(), expected.size());
    // Name the first differing byte rather than dumping both files.
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(written[i], expected[i]) << "first difference at byte " << i;
    }
}

TEST_P(SaveFixtures, ReaderGivesBackTheValues) {
    const SaveDecodeResult decoded = DecodeSave(Bytes());
    ASSERT_TRUE(decoded.save) << decoded.error;
    test::ExpectSameRecord(*decoded.save, FromJson());
}

TEST_P(SaveFixtures, JsonFormReadsBackToTheSameRecord) {
    const SaveDecodeResult decoded = DecodeSave(Bytes());
    ASSERT_TRUE(decoded.save) << decoded.error;
    const SaveJsonResult again = SaveFromJson(SaveToJson(*decoded.save));
    ASSERT_TRUE(again.save) << again.error;
    // Comparing encoded bytes is stricter than comparing values with ==, which would take -0.0 and
    // 0.0 as equal.
    EXPECT_EQ(EncodeSave(*again.save), Bytes());
}

INSTANTIATE_TEST_SUITE_P(All, SaveFixtures,
                         ::testing::Values("typical", "nulls", "version-empty-arrays", "mixed",
                                           "random-7"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // Test names may not contain a hyphen, so "random-7" becomes
                             // "random7". Names that differ only in hyphens would collide.
                             std::erase(name, '-');
                             return name;
                         });

// Spot checks against values read straight off the fixture tables, so that a mistake shared by
// the reader and the JSON form cannot hide.
TEST(SaveFixtureValues, ReaderDecodesEachKindOfMember) {
    const SaveDecodeResult typical = DecodeSave(ReadBytes(SaveFixture("typical.sdat")));
    ASSERT_TRUE(typical.save) << typical.error;
    EXPECT_EQ(typical.save->savedHighScoreRegular, 48210);
    // Comparing the bit patterns demands the exact stored float, with no tolerance.
    EXPECT_EQ(std::bit_cast<uint32_t>(typical.save->savedMusicVolume),
              std::bit_cast<uint32_t>(0.8f));
    ASSERT_TRUE(typical.save->savedObtainedWafer);
    EXPECT_EQ(typical.save->savedObtainedWafer->size(), 15u);
    EXPECT_TRUE(typical.save->savedObtainedWafer->at(0));
    EXPECT_EQ(typical.save->savedProgressQuest, (std::vector<int32_t>{40, 1200, 1}));
    EXPECT_EQ(typical.save->savedIsCompleted, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(typical.save->savedLastRecordedVersion);
    EXPECT_EQ(typical.save->savedTimesOpened, 5);

    const SaveDecodeResult mixed = DecodeSave(ReadBytes(SaveFixture("mixed.sdat")));
    ASSERT_TRUE(mixed.save) << mixed.error;
    // SameAs is needed for these dates because == ignores the kind and would let a lost Local or
    // Utc label pass.
    EXPECT_TRUE(mixed.save->savedAppStartTime.SameAs({638400000000000000, DateTimeKind::Local}));
    EXPECT_TRUE(mixed.save->savedAppEndTime.SameAs({638400036000000000, DateTimeKind::Utc}));
    EXPECT_TRUE(mixed.save->savedLastHRClaimed.SameAs({DateTime::MaxTicks, DateTimeKind::Utc}));
    // Durations are signed: this is minus 3600 seconds, and the sign must survive decoding.
    EXPECT_EQ(mixed.save->savedTotalWhileOffline.ticks, -36000000000);
    EXPECT_EQ(mixed.save->savedCachedChocoAmount, INT32_MIN);
    EXPECT_EQ(mixed.save->savedLastRecordedVersion, "1.2.3");
    EXPECT_EQ(mixed.save->savedControlMode, -1.5f);

    const SaveDecodeResult random = DecodeSave(ReadBytes(SaveFixture("random-7.sdat")));
    ASSERT_TRUE(random.save) << random.error;
    // -0.0 == 0.0 holds in floating point, so only the bits show that the sign was kept.
    EXPECT_EQ(std::bit_cast<uint32_t>(random.save->savedControlMode), 0x80000000u);  // -0.0
    // A reader that flushed subnormals to zero would give 0 here.
    EXPECT_EQ(std::bit_cast<uint32_t>(random.save->savedSfxVolume), 1u);  // smallest subnormal
    EXPECT_FALSE(random.save->savedIsCompleted);

    const SaveDecodeResult nulls = DecodeSave(ReadBytes(SaveFixture("nulls.sdat")));
    ASSERT_TRUE(nulls.save) << nulls.error;
    // A null array decodes to an empty optional, which is distinct from an optional holding an
    // array with no elements.
    EXPECT_FALSE(nulls.save->savedObtainedWafer);
    EXPECT_FALSE(nulls.save->savedProgressQuest);
}

}  // namespace
}  // namespace velmora
