#include "game/persistence/SaveLimits.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "game/persistence/SaveStore.h"
#include "game/persistence/SaveWriter.h"

namespace velmora {

namespace {

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
// The game's full bar of chocos (SessionManager's maxChoco): every change of the balance goes
// through an adjuster that keeps it within 0 and the bar.
constexpr int32_t kFullBar = 10;
// Counters of events between two start-up checks (runs paid, warnings): a check comes at every
// launch and every return, so a million is far beyond any player, and adding to it stays far from
// the end of the 32-bit range.
constexpr int32_t kManyEvents = 1'000'000;

struct WholeLimit {
    const char* name;
    int32_t Save::*member;
    int32_t lo;
    int32_t hi;
};

// The one set of limits: the save tool refuses a record outside them, the game's loading brings a
// value outside them to the nearest one within.
constexpr WholeLimit kWholes[] = {
    // Balances and stocks: every change goes through an adjuster that never goes below 0.
    {"savedWapples", &Save::savedWapples, 0, kMost},
    {"savedChoco", &Save::savedChoco, 0, kFullBar},
    {"savedCupcake", &Save::savedCupcake, 0, kMost},
    {"savedHeadstartAmount", &Save::savedHeadstartAmount, 0, kMost},
    {"savedDoubleWappleAmount", &Save::savedDoubleWappleAmount, 0, kMost},
    {"savedHighScoreRegular", &Save::savedHighScoreRegular, 0, kMost},
    {"savedHighScoreExtreme", &Save::savedHighScoreExtreme, 0, kMost},
    // The player's level, 0 read as 1.
    {"savedMultiplier", &Save::savedMultiplier, 0, 30},
    // Upgrade levels: 0 locked to 5.
    {"savedMagnetLevel", &Save::savedMagnetLevel, 0, 5},
    {"savedShieldLevel", &Save::savedShieldLevel, 0, 5},
    {"savedSuperspeedLevel", &Save::savedSuperspeedLevel, 0, 5},
    {"savedRareWappleLevel", &Save::savedRareWappleLevel, 0, 5},
    {"savedDoubleLevel", &Save::savedDoubleLevel, 0, 5},
    {"savedOfflineGameplayAmount", &Save::savedOfflineGameplayAmount, 0, kManyEvents},
    {"savedWarningCount", &Save::savedWarningCount, 0, kManyEvents},
    // Counters only ever count up.
    {"savedWaferEaten", &Save::savedWaferEaten, 0, kMost},
    {"savedPowerupsUsed", &Save::savedPowerupsUsed, 0, kMost},
    {"savedHeadstartsUsed", &Save::savedHeadstartsUsed, 0, kMost},
    {"savedDoubleWapplesUsed", &Save::savedDoubleWapplesUsed, 0, kMost},
    {"savedWappleSpent", &Save::savedWappleSpent, 0, kMost},
    {"savedCupcakeSpent", &Save::savedCupcakeSpent, 0, kMost},
    {"savedPurpleWapplesCollected", &Save::savedPurpleWapplesCollected, 0, kMost},
    {"savedGameplayCount", &Save::savedGameplayCount, 0, kMost},
    {"savedPulledWapples", &Save::savedPulledWapples, 0, kMost},
    {"savedSpinCount", &Save::savedSpinCount, 0, kMost},
    {"savedScreenshotsTaken", &Save::savedScreenshotsTaken, 0, kMost},
    {"savedTimesOpened", &Save::savedTimesOpened, 0, kMost},
};

struct DateLimit {
    const char* name;
    DateTime Save::*member;
};

constexpr DateLimit kDates[] = {
    {"savedAppStartTime", &Save::savedAppStartTime},
    {"savedAppEndTime", &Save::savedAppEndTime},
    {"savedlastOnlineTime", &Save::savedlastOnlineTime},
    {"savedLastClaimed", &Save::savedLastClaimed},
    {"savedLastHRClaimed", &Save::savedLastHRClaimed},
};

}  // namespace

std::vector<std::string> BringWithinSaveLimits(Save& s) {
    std::vector<std::string> changed;
    for (const WholeLimit& w : kWholes) {
        int32_t& v = s.*w.member;
        if (v >= w.lo && v <= w.hi) continue;
        const int32_t to = v < w.lo ? w.lo : w.hi;
        changed.push_back(fmt::format("{} {} read as {}", w.name, v, to));
        v = to;
    }
    for (const DateLimit& d : kDates) {
        DateTime& v = s.*d.member;
        if (v.ticks >= 0 && v.ticks <= DateTime::MaxTicks) continue;
        const int64_t to = v.ticks < 0 ? 0 : DateTime::MaxTicks;
        changed.push_back(fmt::format("{} {} read as {}", d.name, v.ticks, to));
        v.ticks = to;
    }
    auto volume = [&](const char* name, float& v) {
        if (v >= 0.0f && v <= 1.0f) return;
        const float to = v > 1.0f ? 1.0f : 0.0f;  // NaN and below 0 read as 0, which is full
        changed.push_back(fmt::format("{} {} read as {}", name, v, to));
        v = to;
    };
    volume("savedMusicVolume", s.savedMusicVolume);
    volume("savedSfxVolume", s.savedSfxVolume);
    if (!(s.savedGameMode == 0.0f || s.savedGameMode == 1.0f || s.savedGameMode == 2.0f)) {
        changed.push_back(fmt::format("savedGameMode {} read as 1 (REGULAR)", s.savedGameMode));
        s.savedGameMode = 1.0f;
    }
    if (!(s.savedControlMode == 0.0f || s.savedControlMode == 1.0f)) {
        changed.push_back(fmt::format("savedControlMode {} read as 0 (SWIPE)", s.savedControlMode));
        s.savedControlMode = 0.0f;
    }
    return changed;
}

std::string CheckSaveLimits(const Save& s) {
    for (const WholeLimit& w : kWholes) {
        const int32_t v = s.*w.member;
        if (v < w.lo || v > w.hi)
            return fmt::format("{} is {}; the game holds {} to {}", w.name, v, w.lo, w.hi);
    }
    for (const DateLimit& d : kDates) {
        const int64_t v = (s.*d.member).ticks;
        if (v < 0 || v > DateTime::MaxTicks)
            return fmt::format("{} is {} ticks; the calendar ends at {}", d.name, v,
                               DateTime::MaxTicks);
    }
    // The sliders' values; exactly 0 is read as full volume.
    const std::pair<const char*, float> volumes[] = {{"savedMusicVolume", s.savedMusicVolume},
                                                     {"savedSfxVolume", s.savedSfxVolume}};
    for (const auto& [name, v] : volumes) {
        if (!(v >= 0.0f && v <= 1.0f))
            return fmt::format("{} is {}; the game holds 0 to 1", name, v);
    }
    if (!(s.savedGameMode == 0.0f || s.savedGameMode == 1.0f || s.savedGameMode == 2.0f))
        return fmt::format("savedGameMode is {}; the game holds 0, 1 (REGULAR) or 2 (EXTREME)",
                           s.savedGameMode);
    if (!(s.savedControlMode == 0.0f || s.savedControlMode == 1.0f))
        return fmt::format("savedControlMode is {}; the game holds 0 (SWIPE) or 1 (TAP)",
                           s.savedControlMode);
    // Whatever the values, the file must be one the game reads.
    const std::vector<uint8_t> bytes = EncodeSave(s);
    if (bytes.size() > SaveStore::kMaxFileSize)
        return fmt::format("the record takes {} bytes; the game reads save files of at most {}",
                           bytes.size(), SaveStore::kMaxFileSize);
    return {};
}

}  // namespace velmora
