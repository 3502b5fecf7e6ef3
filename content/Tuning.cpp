#include "content/Tuning.h"
#include "content/TuningReader.h"
#include "content/windows/UpgradeTablesTuning.h"

#include <climits>

namespace velmora {

bool LoadTuning(const std::string& path, Tuning& out, std::string& error) {
    toml::table root;
    if (!ParseTuningFile(path, root, error)) return false;

    Tuning t;
    TuningReader r(path, root);
    r.Number("flow", "scrollSpeed", t.scrollSpeed);
    r.Require(t.scrollSpeed < 0, "flow", "scrollSpeed", "must be below 0");
    r.Pair("flow", "startingOffsetBack", t.startingOffsetBack);
    r.Pair("flow", "startingOffsetMid", t.startingOffsetMid);
    r.Pair("flow", "startingOffsetFront", t.startingOffsetFront);
    r.Pair("flow", "offsetNegative", t.offsetNegative);
    r.Number("flow", "speedMultiplier", t.speedMultiplier);
    r.Require(t.speedMultiplier > 0, "flow", "speedMultiplier", "must be above 0");
    r.Number("flow", "multiplierIncreaseRate", t.multiplierIncreaseRate);
    r.Require(t.multiplierIncreaseRate >= 0, "flow", "multiplierIncreaseRate",
              "must not be below 0");
    r.Number("flow", "objectSpeed", t.objectSpeed);
    r.Require(t.objectSpeed > 0, "flow", "objectSpeed", "must be above 0");
    r.Number("flow", "reviveTimer", t.reviveTimer);
    r.Require(t.reviveTimer > 0, "flow", "reviveTimer", "must be above 0");

    r.Whole("session", "wappleTransferSeconds", t.wappleTransferSeconds);
    r.Require(t.wappleTransferSeconds > 0, "session", "wappleTransferSeconds", "must be above 0");
    r.Number("session", "superspeedDelay", t.superspeedDelay);
    r.Require(t.superspeedDelay > 0, "session", "superspeedDelay", "must be above 0");
    r.Number("session", "allowedDifference", t.allowedDifference);
    r.Number("session", "wappleSFXTolerance", t.wappleSFXTolerance);
    std::array<float, 3> quests{};
    if (r.Numbers("session", "progressQuest", quests))
        for (size_t i = 0; i < 3; ++i) t.progressQuest[i] = static_cast<int32_t>(quests[i]);

    struct {
        const char* key;
        float* field;
    } powerups[] = {
        {"initialDoubleDuration", &t.initialDoubleDuration},
        {"initialShieldDuration", &t.initialShieldDuration},
        {"initialMagnetDuration", &t.initialMagnetDuration},
        {"initialSuperspeedDuration", &t.initialSuperspeedDuration},
        {"initialmagnetPower", &t.initialmagnetPower},
        {"initialRareWapplesChance", &t.initialRareWapplesChance},
        {"initialSuperspeedTimeScale", &t.initialSuperspeedTimeScale},
    };
    for (auto& p : powerups) {
        r.Number("powerups", p.key, *p.field);
        r.Require(*p.field > 0, "powerups", p.key, "must be above 0");
    }

    r.Triple("camera", "titlePosition", t.titlePosition);
    r.Number("camera", "openingSeconds", t.openingSeconds);
    r.Require(t.openingSeconds > 0, "camera", "openingSeconds", "must be above 0");
    r.Number("clouds", "backSpeed", t.cloudBackSpeed);
    r.Number("clouds", "midSpeed", t.cloudMidSpeed);
    r.Number("clouds", "frontSpeed", t.cloudFrontSpeed);
    r.Number("course", "intervalInSeconds", t.intervalInSeconds);
    r.Require(t.intervalInSeconds > 0, "course", "intervalInSeconds", "must be above 0");
    r.Whole("time", "timeTolerance", t.timeTolerance);
    r.Require(t.timeTolerance >= 0, "time", "timeTolerance", "must not be below 0");

    struct {
        const char* table;
        const char* key;
        float* field;
    } player[] = {
        {"wafer", "interval", &t.player.interval},
        {"wafer", "intervalDuration", &t.player.intervalDuration},
        {"wafer", "hitInterval", &t.player.hitInterval},
        {"wafer", "transparency", &t.player.transparency},
        {"wafer", "opaqueReturnSpeed", &t.player.opaqueReturnSpeed},
        {"wafer", "intervalUp", &t.player.intervalUp},
        {"wafer", "intervalDown", &t.player.intervalDown},
        {"pickups", "requiredDistancePowerup", &t.player.requiredDistancePowerup},
    };
    for (auto& p : player) {
        r.Number(p.table, p.key, *p.field);
        r.Require(*p.field > 0, p.table, p.key, "must be above 0");
    }
    r.Require(t.player.transparency <= 1, "wafer", "transparency", "must not be above 1");
    // The glow must at least climb above full daylight, or the top layer never comes back.
    r.Number("wafer", "intendedIntensity", t.player.intendedIntensity);
    r.Require(t.player.intendedIntensity > 1, "wafer", "intendedIntensity", "must be above 1");
    r.Number("pickups", "magnetPos", t.player.magnetPos);
    r.Require(t.player.magnetPos >= 0 && t.player.magnetPos <= 1, "pickups", "magnetPos",
              "must lie between 0 and 1");

    ReadUpgradeTables(r, t.upgrades);

    if (!r.ok()) {
        error = r.error();
        return false;
    }
    out = t;
    return true;
}

}  // namespace velmora
