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

struct WholeLimit {
    const char* name;
    int32_t value;
    int32_t lo;
    int32_t hi;
};

}  // namespace

std::string CheckSaveLimits(const Save& s) {
    const WholeLimit wholes[] = {
        // Balances and stocks: every change goes through an adjuster that never goes below 0.
        {"savedWapples", s.savedWapples, 0, kMost},
        {"savedCupcake", s.savedCupcake, 0, kMost},
        {"savedHeadstartAmount", s.savedHeadstartAmount, 0, kMost},
        {"savedDoubleWappleAmount", s.savedDoubleWappleAmount, 0, kMost},
        {"savedHighScoreRegular", s.savedHighScoreRegular, 0, kMost},
        {"savedHighScoreExtreme", s.savedHighScoreExtreme, 0, kMost},
        // The player's level, 0 read as 1.
        {"savedMultiplier", s.savedMultiplier, 0, 30},
        // Upgrade levels: 0 locked to 5.
        {"savedMagnetLevel", s.savedMagnetLevel, 0, 5},
        {"savedShieldLevel", s.savedShieldLevel, 0, 5},
        {"savedSuperspeedLevel", s.savedSuperspeedLevel, 0, 5},
        {"savedRareWappleLevel", s.savedRareWappleLevel, 0, 5},
        {"savedDoubleLevel", s.savedDoubleLevel, 0, 5},
        // Counters only ever count up.
        {"savedWaferEaten", s.savedWaferEaten, 0, kMost},
        {"savedPowerupsUsed", s.savedPowerupsUsed, 0, kMost},
        {"savedHeadstartsUsed", s.savedHeadstartsUsed, 0, kMost},
        {"savedDoubleWapplesUsed", s.savedDoubleWapplesUsed, 0, kMost},
        {"savedWappleSpent", s.savedWappleSpent, 0, kMost},
        {"savedCupcakeSpent", s.savedCupcakeSpent, 0, kMost},
        {"savedPurpleWapplesCollected", s.savedPurpleWapplesCollected, 0, kMost},
        {"savedGameplayCount", s.savedGameplayCount, 0, kMost},
        {"savedPulledWapples", s.savedPulledWapples, 0, kMost},
        {"savedSpinCount", s.savedSpinCount, 0, kMost},
        {"savedScreenshotsTaken", s.savedScreenshotsTaken, 0, kMost},
        {"savedTimesOpened", s.savedTimesOpened, 0, kMost},
    };
    for (const WholeLimit& w : wholes) {
        if (w.value < w.lo || w.value > w.hi)
            return fmt::format("{} is {}; the game holds {} to {}", w.name, w.value, w.lo, w.hi);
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
