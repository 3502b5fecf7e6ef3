/*
 * Reads the course, cloud and opening values, each with its allowed range, and checks how related
 * places lie to each other. A caller can pass a reader over a file already parsed, or a path to
 * have it parsed here.
 */
#include "content/course/CourseTuning.h"
#include "content/TuningReader.h"

namespace velmora {

namespace {
// Places in the world, in world units: the course lies within a few dozen of the origin.
constexpr TuningRange kPlace{-1000, 1000};
}  // namespace

void ReadCourseTuning(TuningReader& r, CourseTuning& t) {
    r.Number("course", "waitTime", t.waitTime, {0, 30});
    r.Triple("course", "spawnerPosition", t.spawnerPosition, kPlace);
    r.Triple("course", "shredderPosition", t.shredderPosition, kPlace);
    // Compares the two values just read, so it must follow both. Equal heights are refused; the
    // defaults pass with -27 above -62.
    r.Require(t.shredderPosition.y > t.spawnerPosition.y, "course", "shredderPosition",
              "must lie above the spawner, where the sets rise to");

    r.Triple("clouds", "backStart", t.backStart, kPlace);
    r.Triple("clouds", "midStart", t.midStart, kPlace);
    r.Triple("clouds", "frontStart", t.frontStart, kPlace);
    r.Number("clouds", "cloudSpacing", t.cloudSpacing, {0.5, 100});
    r.Number("clouds", "leftEdge", t.leftEdge, kPlace);
    r.Number("clouds", "rightEdge", t.rightEdge, kPlace);
    r.Require(t.rightEdge > t.leftEdge, "clouds", "rightEdge", "must lie right of leftEdge");

    r.Number("opening", "titleIntensity", t.titleIntensity, {0, 5});
    // The lower bound of 0.001 shuts out zero and negative rates.
    r.Number("opening", "increaseRate", t.increaseRate, {0.001, 5});
    r.Number("opening", "decreaseRate", t.decreaseRate, {0.001, 5});
    r.Triple("opening", "particleOffset", t.particleOffset, {-100, 100});
}

bool LoadCourseTuning(const std::string& path, CourseTuning& out, std::string& error) {
    toml::table root;
    if (!ParseTuningFile(path, root, error)) return false;
    // Filled apart from `out`, so a failed read leaves the caller's values as they were.
    CourseTuning t;
    TuningReader r(path, root);
    ReadCourseTuning(r, t);
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    out = t;
    return true;
}

}  // namespace velmora
