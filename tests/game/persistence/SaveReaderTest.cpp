// The reader on bytes that are not a player record: each gives an error saying what is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/persistence/SaveFormat.h"
#include "game/persistence/SaveReader.h"
#include "game/persistence/SaveWriter.h"
#include "tests/game/persistence/SaveTestSupport.h"

namespace velmora {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes B(std::initializer_list<int> v) {
    Bytes out;
    for (int x : v) out.push_back(static_cast<uint8_t>(x));
    return out;
}
Bytes B(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

// Replaces the one occurrence of `from` (the test fails if there is not exactly one).
void Replace(Bytes& bytes, const Bytes& from, const Bytes& to) {
    const auto it = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    ASSERT_NE(it, bytes.end()) << "pattern not found";
    ASSERT_EQ(std::search(it + 1, bytes.end(), from.begin(), from.end()), bytes.end())
        << "pattern not unique";
    const auto at = it - bytes.begin();
    bytes.erase(bytes.begin() + at, bytes.begin() + at + static_cast<std::ptrdiff_t>(from.size()));
    bytes.insert(bytes.begin() + at, to.begin(), to.end());
}

// Every member set, and the ids 3 (wafers), 4 (version), 5 (quests), 6 (completion).
Save Full() {
    Save s = test::SampleSave(3120);
    s.savedLastRecordedVersion = "1.0";
    return s;
}

const size_t kValuesAt = save_format::Prefix().size();

struct BadCase {
    const char* name;
    std::function<void(Bytes&)> spoil;
    const char* error;  // a part of the expected message
};

class SaveReaderRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(SaveReaderRejects, WithAClearError) {
    Bytes bytes = EncodeSave(Full());
    ASSERT_TRUE(DecodeSave(bytes).save);
    GetParam().spoil(bytes);
    const SaveDecodeResult r = DecodeSave(bytes);
    EXPECT_FALSE(r.save);
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << r.error;
}

const BadCase kBadCases[] = {
    {"Empty", [](Bytes& b) { b.clear(); }, "empty"},
    {"NotAStream", [](Bytes& b) { b = B("{\"savedWapples\": 1}"); }, "stream header"},
    {"OtherHeaderVersion", [](Bytes& b) { b[9] = 2; }, "major version"},
    {"OtherLibrary", [](Bytes& b) { Replace(b, B("Velmora, Version"), B("Velmorb, Version")); },
     "library name"},
    {"OtherClass",
     [](Bytes& b) {
         Replace(b, B({4, 'S', 'a', 'v', 'e', 52}), B({4, 'S', 'a', 'f', 'e', 52}));
     },
     "class name"},
    {"OtherMemberCount",
     [](Bytes& b) {
         Replace(b, B({'S', 'a', 'v', 'e', 52}), B({'S', 'a', 'v', 'e', 51}));
     },
     "member count"},
    {"RenamedMember",
     [](Bytes& b) { Replace(b, B("savedlastOnlineTime"), B("savedLastOnlineTime")); },
     "name of member 24"},
    {"MembersInOtherOrder",
     [](Bytes& b) {
         Replace(b, B("\x0csavedWapples\x0asavedChoco"), B("\x0asavedChoco\x0csavedWapples"));
     },
     "name of member 6"},
    {"MemberOfOtherType",  // savedMusicVolume declared as a string
     [](Bytes& b) { b[kValuesAt - 4 - 51 - 52 + 15] = 1; }, "binary type"},
    {"MemberOfOtherPrimitive",  // savedIsFirstTimeOpened declared as Int32
     [](Bytes& b) { b[kValuesAt - 4 - 51] = 8; }, "primitive type"},
    {"OtherLibraryId", [](Bytes& b) { b[kValuesAt - 4] = 9; }, "library id"},
    {"RecordIdIsNotTheRoot", [](Bytes& b) { b[1] = 7; }, "root id"},
    {"BooleanNotZeroOrOne", [](Bytes& b) { b[kValuesAt] = 2; }, "expected 0 or 1"},
    {"StringWhereArrayReference",
     [](Bytes& b) {
         Replace(b, B({9, 3, 0, 0, 0}), B({6, 3, 0, 0, 0, 0}));
     },
     "expected an array reference"},
    {"ArrayWhereString",
     [](Bytes& b) {
         Replace(b, B({6, 4, 0, 0, 0, 3}), B({9, 4, 0, 0, 0}));
     },
     "expected a string or null"},
    {"StringLongerThanTheFile",
     [](Bytes& b) {
         Replace(b, B({6, 4, 0, 0, 0, 3}), B({6, 4, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x07}));
     },
     "ends inside"},
    {"StringLengthOfSixGroups",
     [](Bytes& b) {
         Replace(b, B({6, 4, 0, 0, 0, 3}), B({6, 4, 0, 0, 0, 0x83, 0x80, 0x80, 0x80, 0x80, 0}));
     },
     "bad length"},
    {"StringRepeatsTheRecordId",
     [](Bytes& b) {
         Replace(b, B({6, 4, 0, 0, 0, 3}), B({6, 1, 0, 0, 0, 3}));
     },
     "repeats id 1"},
    {"NegativeId",
     [](Bytes& b) {
         Replace(b, B({6, 4, 0, 0, 0, 3}), B({6, 0xfc, 0xff, 0xff, 0xff, 3}));
     },
     "must be positive"},
    {"HugeArrayLength",
     [](Bytes& b) {
         Replace(b, B({15, 3, 0, 0, 0, 15, 0, 0, 0}), B({15, 3, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f}));
     },
     "claims 2147483647 elements"},
    {"NegativeArrayLength",
     [](Bytes& b) {
         Replace(b, B({15, 3, 0, 0, 0, 15, 0, 0, 0}), B({15, 3, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}));
     },
     "claims -1 elements"},
    {"ArrayOfOtherElementType",
     [](Bytes& b) {
         Replace(b, B({15, 3, 0, 0, 0, 15, 0, 0, 0, 1}), B({15, 3, 0, 0, 0, 15, 0, 0, 0, 8}));
     },
     "element type"},
    {"ArrayIdRepeats",
     [](Bytes& b) {
         Replace(b, B({15, 6, 0, 0, 0}), B({15, 5, 0, 0, 0}));
     },
     "repeats id 5"},
    {"ArrayNobodyRefersTo",
     [](Bytes& b) {
         b.insert(b.end() - 1, {15, 9, 0, 0, 0, 0, 0, 0, 0, 1});
     },
     "array 9 is not referred to"},
    {"ReferenceToNowhere",
     [](Bytes& b) {
         // Cut the last array (the completion flags) off.
         Replace(b, B({15, 6, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 1, 11}), B({11}));
     },
     "savedIsCompleted refers to object 6"},
    {"ReferenceToTheRecordItself",
     [](Bytes& b) {
         Replace(b, B({9, 6, 0, 0, 0}), B({9, 1, 0, 0, 0}));
         Replace(b, B({15, 6, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 1, 11}), B({11}));
     },
     "refers to object 1"},
    {"SharedArrayOfTwoTypes",  // the quest counts (Int32) pointed at the wafer flags (Boolean)
     [](Bytes& b) {
         Replace(b, B({9, 5, 0, 0, 0}), B({9, 3, 0, 0, 0}));
         Replace(b, B({15, 5, 0, 0, 0, 3, 0, 0, 0, 8}), B({15, 9, 0, 0, 0, 3, 0, 0, 0, 8}));
     },
     "different types"},
    {"OtherRecordAmongArrays", [](Bytes& b) { b.insert(b.end() - 1, 12); }, "found record type 12"},
    {"NoMessageEnd", [](Bytes& b) { b.pop_back(); }, "no message end"},
    {"BytesAfterTheEnd", [](Bytes& b) { b.push_back(0); }, "after the message end"},
};

INSTANTIATE_TEST_SUITE_P(Bad, SaveReaderRejects, ::testing::ValuesIn(kBadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveReader, RejectsADateTimePastTheLastDate) {
    Save s = Full();
    s.savedLastClaimed.ticks = DateTime::MaxTicks + 1;
    const SaveDecodeResult r = DecodeSave(EncodeSave(s));
    EXPECT_FALSE(r.save);
    EXPECT_NE(r.error.find("savedLastClaimed"), std::string::npos) << r.error;
}

TEST(SaveReader, EveryCutShortFileIsRejected) {
    const Bytes whole = EncodeSave(Full());
    for (size_t n = 0; n < whole.size(); ++n) {
        const SaveDecodeResult r = DecodeSave(std::span(whole).first(n));
        ASSERT_FALSE(r.save) << "accepted the first " << n << " bytes";
        ASSERT_FALSE(r.error.empty());
    }
}

// A one-bit change anywhere is either refused or read as exactly what the changed bytes say.
// (The fixture's date-times are all of unspecified kind, so no change can set both kind bits.)
TEST(SaveReader, EveryOneBitChangeIsRefusedOrReadFaithfully) {
    const Bytes whole = test::ReadBytes(test::SaveFixture("typical.sdat"));
    int accepted = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            Bytes changed = whole;
            changed[i] ^= static_cast<uint8_t>(1 << bit);
            const SaveDecodeResult r = DecodeSave(changed);
            if (!r.save) {
                ASSERT_FALSE(r.error.empty());
                continue;
            }
            ++accepted;
            ASSERT_EQ(EncodeSave(*r.save), changed) << "byte " << i << " bit " << bit;
        }
    }
    EXPECT_GT(accepted, 0);  // the value bytes, at least, may hold anything
}

// The runtime marks a local time in the repeated hour of a clock change with both kind bits.
TEST(SaveReader, BothKindBitsReadAsLocal) {
    Bytes bytes = EncodeSave(Full());
    Save s = Full();
    const uint64_t raw = s.savedAppStartTime.ToBinary() | (uint64_t{3} << 62);
    Bytes from, to;
    for (int i = 0; i < 8; ++i) {
        from.push_back(static_cast<uint8_t>(s.savedAppStartTime.ToBinary() >> (8 * i)));
        to.push_back(static_cast<uint8_t>(raw >> (8 * i)));
    }
    Replace(bytes, from, to);
    const SaveDecodeResult r = DecodeSave(bytes);
    ASSERT_TRUE(r.save) << r.error;
    EXPECT_TRUE(r.save->savedAppStartTime.SameAs({s.savedAppStartTime.ticks, DateTimeKind::Local}));
}

// Other writers may number objects differently and place the arrays in another order.
TEST(SaveReader, AcceptsOtherConsistentIds) {
    Bytes bytes = EncodeSave(Full());
    Replace(bytes, B({9, 3, 0, 0, 0}), B({9, 40, 0, 0, 0}));
    Replace(bytes, B({15, 3, 0, 0, 0}), B({15, 40, 0, 0, 0}));
    // Move the wafer array behind the others.
    const Bytes header = B({15, 40, 0, 0, 0});
    const auto start =
        std::search(bytes.begin(), bytes.end(), header.begin(), header.end()) - bytes.begin();
    const Bytes wafers(bytes.begin() + start, bytes.begin() + start + 10 + 15);
    bytes.erase(bytes.begin() + start, bytes.begin() + start + 10 + 15);
    bytes.insert(bytes.end() - 1, wafers.begin(), wafers.end());
    // Root id 9 and library id 7 instead of 1 and 2, in the header, library and class records.
    bytes[1] = 9;
    bytes[18] = 7;
    ASSERT_EQ(bytes[85], 5);  // the class record
    bytes[86] = 9;
    bytes[kValuesAt - 4] = 7;
    const SaveDecodeResult r = DecodeSave(bytes);
    ASSERT_TRUE(r.save) << r.error;
    test::ExpectSameRecord(*r.save, Full());
}

}  // namespace
}  // namespace velmora
