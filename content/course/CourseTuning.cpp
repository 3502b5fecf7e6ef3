#include "content/course/CourseTuning.h"
#include "content/TuningReader.h"

#include <array>

namespace velmora {

bool LoadCourseTuning(const std::string& path, CourseTuning& out, std::string& error) {
    toml::table root;
    if (!ParseTuningFile(path, root, error)) return false;

    CourseTuning t;
    TuningReader r(path, root);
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

    if (!r.ok()) {
        error = r.error();
        return false;
    }
    out = t;
    return true;
}

}  // namespace velmora
