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

namespace velmora::test {

inline std::filesystem::path SaveFixture(const std::string& name) {
    return std::filesystem::path(VELMORA_FIXTURE_DIR) / "save" / name;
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

// A fresh folder below the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "velmora-save-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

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
