#include "content/Tuning.h"

#include <toml++/toml.h>

#include <climits>
#include <filesystem>
#include <sstream>

namespace velmora {

namespace {

// Reads the keys of one table, keeping the first problem with its line.
class Reader {
  public:
    Reader(const std::string& path, const toml::table& root) : path_(path), root_(root) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    void Number(const char* table, const char* key, float& out) {
        const toml::node* n = Find(table, key);
        if (!n) return;
        if (auto v = n->value<double>()) {
            out = static_cast<float>(*v);
            return;
        }
        Fail(n, key, "must be a number");
    }

    void Whole(const char* table, const char* key, int32_t& out) {
        const toml::node* n = Find(table, key);
        if (!n) return;
        if (auto v = n->as_integer()) {
            int64_t x = v->get();
            if (x >= INT32_MIN && x <= INT32_MAX) {
                out = static_cast<int32_t>(x);
                return;
            }
        }
        Fail(n, key, "must be a whole number");
    }

    template <size_t N>
    bool Numbers(const char* table, const char* key, std::array<float, N>& out) {
        const toml::node* n = Find(table, key);
        if (!n) return false;
        const toml::array* a = n->as_array();
        if (!a || a->size() != N) {
            Fail(n, key, "must be a list of " + std::to_string(N) + " numbers");
            return false;
        }
        for (size_t i = 0; i < N; ++i) {
            auto v = (*a)[i].value<double>();
            if (!v) {
                Fail(n, key, "must be a list of " + std::to_string(N) + " numbers");
                return false;
            }
            out[i] = static_cast<float>(*v);
        }
        return true;
    }

    void Pair(const char* table, const char* key, Vec2& out) {
        std::array<float, 2> v{};
        if (Numbers(table, key, v)) out = Vec2(v[0], v[1]);
    }

    void Triple(const char* table, const char* key, Vec3& out) {
        std::array<float, 3> v{};
        if (Numbers(table, key, v)) out = Vec3(v[0], v[1], v[2]);
    }

    // A value that was read but is out of its range.
    void Require(bool holds, const char* table, const char* key, const std::string& what) {
        if (!ok() || holds) return;
        Fail(Find(table, key), key, what);
    }

  private:
    const toml::node* Find(const char* table, const char* key) {
        if (!ok()) return nullptr;
        const toml::node* t = root_.get(table);
        if (!t || !t->is_table()) {
            error_ = path_ + ":1: the table [" + table + "] is missing";
            return nullptr;
        }
        const toml::node* n = t->as_table()->get(key);
        if (!n) {
            error_ = path_ + ":" + std::to_string(t->source().begin.line) + ": [" + table +
                     "] has no '" + key + "'";
            return nullptr;
        }
        return n;
    }

    void Fail(const toml::node* n, const std::string& key, const std::string& what) {
        if (!ok()) return;
        unsigned line = n ? n->source().begin.line : 1;
        error_ = path_ + ":" + std::to_string(line) + ": '" + key + "' " + what;
    }

    const std::string& path_;
    const toml::table& root_;
    std::string error_;
};

}  // namespace

bool LoadTuning(const std::string& path, Tuning& out, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": the file is missing";
        return false;
    }
    toml::table root;
    try {
        root = toml::parse_file(path);
    } catch (const toml::parse_error& e) {
        std::ostringstream msg;
        msg << path << ":" << e.source().begin.line << ": " << e.description();
        error = msg.str();
        return false;
    }

    Tuning t;
    Reader r(path, root);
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

    if (!r.ok()) {
        error = r.error();
        return false;
    }
    out = t;
    return true;
}

}  // namespace velmora
