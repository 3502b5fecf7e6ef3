#pragma once
// Helpers shared by the save tests: fixture files, temporary folders, record comparison.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/persistence/Save.h"
#include "game/persistence/SaveJson.h"
#include "game/persistence/SaveWriter.h"
#include "tests/harness/TempFolder.h"

namespace velmora::test {

// The saves written by the other runtime. A missing one fails the test that reads it, naming
// the path (the fixtures folder is set when the build is configured: VELMORA_FIXTURE_DIR).
inline std::filesystem::path SaveFixture(const std::string& name) {
    std::filesystem::path p = std::filesystem::path(VELMORA_FIXTURE_DIR) / "save" / name;
    if (!std::filesystem::exists(p)) ADD_FAILURE() << "missing save fixture " << p;
    return p;
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Two records are the same when they encode to the same bytes: that compares every member,
// float bits and date-time kinds included. The JSON forms are compared first for a readable diff.
inline void ExpectSameRecord(const Save& actual, const Save& expected) {
    EXPECT_EQ(SaveToJson(actual), SaveToJson(expected));
    EXPECT_EQ(EncodeSave(actual), EncodeSave(expected));
}

// A record with something in every member, for store tests.
inline Save SampleSave(int32_t wapples) {
    Save s;
    s.savedIsFirstTimeOpened = true;
    s.savedMultiplier = 4;
    s.savedWapples = wapples;
    s.savedMusicVolume = 0.8f;
    s.savedSfxVolume = 0.5f;
    s.savedObtainedWafer = std::vector<bool>(15, false);
    (*s.savedObtainedWafer)[0] = true;
    s.savedAppStartTime = DateTime{639010008000000000, DateTimeKind::Utc};
    s.savedLastRecordedVersion = "1.4.2";
    s.savedProgressQuest = std::vector<int32_t>{40, 1200, 1};
    s.savedIsCompleted = std::vector<bool>{false, false, true};
    return s;
}

}  // namespace velmora::test
