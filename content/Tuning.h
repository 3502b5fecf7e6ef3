#pragma once
// The tuning values of the game screen, read from assets/tuning.toml.
#include <array>
#include <cstdint>
#include <string>

#include "content/course/CourseTuning.h"
#include "content/player/PlayerTuning.h"
#include "engine/core/Math.h"
#include "game/meta/upgrades/UpgradeTables.h"

namespace velmora {

struct Tuning {
    // Run flow.
    float scrollSpeed = -0.05f;
    Vec2 startingOffsetBack, startingOffsetMid, startingOffsetFront;
    Vec2 offsetNegative;
    float speedMultiplier = 0.9f;
    float multiplierIncreaseRate = 0.02f;
    float objectSpeed = 10;
    float reviveTimer = 5;

    // Session.
    int32_t wappleTransferSeconds = 2;
    float superspeedDelay = 1;
    float allowedDifference = 3;
    float wappleSFXTolerance = 0.5f;
    std::array<int32_t, 3> progressQuest{0, 0, 0};
    float boostsOfferSeconds = 6;

    // Power-ups at their first level.
    float initialDoubleDuration = 8, initialShieldDuration = 8, initialMagnetDuration = 6,
          initialSuperspeedDuration = 4, initialmagnetPower = 3, initialRareWapplesChance = 1,
          initialSuperspeedTimeScale = 1.5f;

    // Camera and title scenery.
    Vec3 titlePosition{10, 0, -10};
    float openingSeconds = 2;
    float cloudBackSpeed = 0.15f, cloudMidSpeed = -0.25f, cloudFrontSpeed = 0.4f;

    // Course.
    float intervalInSeconds = 2;

    // Clock checks.
    int32_t timeTolerance = 60;

    // The player's wafer and the pickups.
    PlayerTuning player;

    // The course's placement, the title sky and the opening.
    CourseTuning course;

    // Prices and shown gains of the power-up upgrades.
    UpgradeTables upgrades;

    // The magic wheel's spin: the bounds of its speed, the speed of its slow last phase, and the
    // swipe's pixels a second to spin speed.
    struct Wheel {
        float minspeed = 7, maxspeed = 13, maxSlowingDownSpeed = 3, speedToAngleMultiplier = 0.005f;
    } wheel;
};

// Reads the file, once, into `out`: the screen's values and the course's. On failure returns
// false and sets `error` to a message that names the file, the line and the key, and for a
// value out of its range the range ("…/tuning.toml:12: 'objectSpeed' must lie between ...").
bool LoadTuning(const std::string& path, Tuning& out, std::string& error);

}  // namespace velmora
