#include "content/Tuning.h"
#include "content/TuningReader.h"
#include "content/windows/UpgradeTablesTuning.h"

namespace velmora {

namespace {

// Every value has the range the game can play with: past it a run stalls (a course speed of a
// million, a spawn interval of nothing) or stops making sense.
constexpr TuningRange kOffset{-10, 10};      // background texture offsets and their steps
constexpr TuningRange kPlace{-1000, 1000};   // places in the world
constexpr TuningRange kDuration{0.5, 120};   // power-up lengths, counted seconds
constexpr TuningRange kTick{0.001, 1};       // seconds between ticks, steps per tick
constexpr TuningRange kCloudSpeed{-10, 10};  // world units a second

}  // namespace

bool LoadTuning(const std::string& path, Tuning& out, std::string& error) {
    toml::table root;
    if (!ParseTuningFile(path, root, error)) return false;

    Tuning t;
    TuningReader r(path, root);
    r.Number("flow", "scrollSpeed", t.scrollSpeed, {-5, -0.001});
    r.Pair("flow", "startingOffsetBack", t.startingOffsetBack, kOffset);
    r.Pair("flow", "startingOffsetMid", t.startingOffsetMid, kOffset);
    r.Pair("flow", "startingOffsetFront", t.startingOffsetFront, kOffset);
    r.Pair("flow", "offsetNegative", t.offsetNegative, kOffset);
    r.Number("flow", "speedMultiplier", t.speedMultiplier, {0.1, 5});
    r.Number("flow", "multiplierIncreaseRate", t.multiplierIncreaseRate, {0, 1});
    r.Number("flow", "objectSpeed", t.objectSpeed, {0.5, 60});
    r.Number("flow", "reviveTimer", t.reviveTimer, {0.5, 60});

    r.Whole("session", "wappleTransferSeconds", t.wappleTransferSeconds, 1, 60);
    r.Number("session", "superspeedDelay", t.superspeedDelay, {0.05, 10});
    r.Number("session", "allowedDifference", t.allowedDifference, {0, 60});
    r.Number("session", "wappleSFXTolerance", t.wappleSFXTolerance, {0, 10});
    r.Number("session", "boostsOfferSeconds", t.boostsOfferSeconds, {1, 60});
    std::array<float, 3> quests{};
    if (r.Numbers("session", "progressQuest", quests, {0, 1000000}))
        for (size_t i = 0; i < 3; ++i) t.progressQuest[i] = static_cast<int32_t>(quests[i]);

    struct {
        const char* key;
        float* field;
        TuningRange range;
    } powerups[] = {
        {"initialDoubleDuration", &t.initialDoubleDuration, kDuration},
        {"initialShieldDuration", &t.initialShieldDuration, kDuration},
        {"initialMagnetDuration", &t.initialMagnetDuration, kDuration},
        {"initialSuperspeedDuration", &t.initialSuperspeedDuration, kDuration},
        {"initialmagnetPower", &t.initialmagnetPower, {0.1, 50}},
        {"initialRareWapplesChance", &t.initialRareWapplesChance, {0, 100}},
        {"initialSuperspeedTimeScale", &t.initialSuperspeedTimeScale, {1, 4}},
    };
    for (auto& p : powerups) r.Number("powerups", p.key, *p.field, p.range);

    r.Triple("camera", "titlePosition", t.titlePosition, kPlace);
    r.Number("camera", "openingSeconds", t.openingSeconds, {0.1, 30});
    r.Number("clouds", "backSpeed", t.cloudBackSpeed, kCloudSpeed);
    r.Number("clouds", "midSpeed", t.cloudMidSpeed, kCloudSpeed);
    r.Number("clouds", "frontSpeed", t.cloudFrontSpeed, kCloudSpeed);
    r.Number("course", "intervalInSeconds", t.intervalInSeconds, {0.2, 60});
    // Seconds the device clock may differ from the server's before the clock-cheat guard acts.
    r.Whole("time", "timeTolerance", t.timeTolerance, 0, 3600);

    struct {
        const char* table;
        const char* key;
        float* field;
        TuningRange range;
    } player[] = {
        // A lane change steps at most one lane (2.3 units) a tick.
        {"wafer", "interval", &t.player.interval, {0.01, 2.3}},
        {"wafer", "intervalDuration", &t.player.intervalDuration, kTick},
        {"wafer", "hitInterval", &t.player.hitInterval, {0.01, 2.3}},
        {"wafer", "transparency", &t.player.transparency, {0.01, 1}},
        {"wafer", "opaqueReturnSpeed", &t.player.opaqueReturnSpeed, kTick},
        // The glow must at least climb above full daylight, or the top layer never comes back.
        {"wafer", "intendedIntensity", &t.player.intendedIntensity, {1.01, 5}},
        {"wafer", "intervalUp", &t.player.intervalUp, kTick},
        {"wafer", "intervalDown", &t.player.intervalDown, kTick},
        {"pickups", "requiredDistancePowerup", &t.player.requiredDistancePowerup, {1, 200}},
        {"pickups", "magnetPos", &t.player.magnetPos, {0, 1}},
    };
    for (auto& p : player) r.Number(p.table, p.key, *p.field, p.range);

    // The wheel's slow phase must stay above the crawl it brakes towards (0.3), and below the
    // slowest spin, or the middle phase would have nothing to brake.
    r.Number("wheel", "maxSlowingDownSpeed", t.wheel.maxSlowingDownSpeed, {0.5, 6});
    r.Number("wheel", "minspeed", t.wheel.minspeed, {6, 30});
    r.Number("wheel", "maxspeed", t.wheel.maxspeed, {6, 30});
    r.Number("wheel", "speedToAngleMultiplier", t.wheel.speedToAngleMultiplier, {0.0001, 1});

    // The course's values come from the same parse.
    ReadCourseTuning(r, t.course);

    ReadUpgradeTables(r, t.upgrades);

    if (!r.ok()) {
        error = r.error();
        return false;
    }
    out = t;
    return true;
}

}  // namespace velmora
