#include "content/course/CourseTuning.h"

#include <toml++/toml.h>

#include <array>
#include <filesystem>
#include <sstream>

namespace velmora {

namespace {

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

    void Triple(const char* table, const char* key, Vec3& out) {
        const toml::node* n = Find(table, key);
        if (!n) return;
        const toml::array* a = n->as_array();
        std::array<double, 3> v{};
        bool good = a && a->size() == 3;
        for (size_t i = 0; good && i < 3; ++i) {
            auto x = (*a)[i].value<double>();
            good = x.has_value();
            if (good) v[i] = *x;
        }
        if (!good) {
            Fail(n, key, "must be a list of 3 numbers");
            return;
        }
        out = Vec3(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
    }

    void Require(bool holds, const char* table, const char* key, const std::string& what) {
        if (ok() && !holds) Fail(Find(table, key), key, what);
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

bool LoadCourseTuning(const std::string& path, CourseTuning& out, std::string& error) {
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

    CourseTuning t;
    Reader r(path, root);
    r.Number("course", "waitTime", t.waitTime);
    r.Require(t.waitTime >= 0, "course", "waitTime", "must not be below 0");
    r.Triple("course", "spawnerPosition", t.spawnerPosition);
    r.Triple("course", "shredderPosition", t.shredderPosition);
    r.Require(t.shredderPosition.y > t.spawnerPosition.y, "course", "shredderPosition",
              "must lie above the spawner, where the sets rise to");

    r.Triple("clouds", "backStart", t.backStart);
    r.Triple("clouds", "midStart", t.midStart);
    r.Triple("clouds", "frontStart", t.frontStart);
    r.Number("clouds", "cloudSpacing", t.cloudSpacing);
    r.Require(t.cloudSpacing > 0, "clouds", "cloudSpacing", "must be above 0");
    r.Number("clouds", "leftEdge", t.leftEdge);
    r.Number("clouds", "rightEdge", t.rightEdge);
    r.Require(t.rightEdge > t.leftEdge, "clouds", "rightEdge", "must lie right of leftEdge");

    r.Number("opening", "titleIntensity", t.titleIntensity);
    r.Number("opening", "increaseRate", t.increaseRate);
    r.Require(t.increaseRate > 0, "opening", "increaseRate", "must be above 0");
    r.Number("opening", "decreaseRate", t.decreaseRate);
    r.Require(t.decreaseRate > 0, "opening", "decreaseRate", "must be above 0");
    r.Triple("opening", "particleOffset", t.particleOffset);
    r.Triple("opening", "mainCamPos", t.mainCamPos);

    if (!r.ok()) {
        error = r.error();
        return false;
    }
    out = t;
    return true;
}

}  // namespace velmora
