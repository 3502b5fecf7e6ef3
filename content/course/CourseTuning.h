#pragma once
// The tuning values of the course, the title sky and the opening, read from the [course],
// [clouds] and [opening] tables of assets/tuning.toml (the spawn interval and the cloud speeds
// are read with the rest of the screen's values).
#include <string>

#include "engine/core/Math.h"

namespace velmora {

struct CourseTuning {
    // The course.
    float waitTime = 1;
    Vec3 spawnerPosition{9.98f, -62, 0};
    Vec3 shredderPosition{10, -27, 0};

    // The title sky: where each layer's new clouds come in, and the two far edges.
    Vec3 backStart{-0.5f, 8.6f, 0};
    Vec3 midStart{20.5f, 4.2f, 0};
    Vec3 frontStart{-0.5f, -5.5f, 0};
    float cloudSpacing = 9;
    float leftEdge = -6;
    float rightEdge = 26;

    // The opening.
    float titleIntensity = 0.4f;
    float increaseRate = 0.15f;
    float decreaseRate = 0.05f;
    Vec3 particleOffset{0, 0.6f, -1};
};

class TuningReader;

// Reads the [course], [clouds] and [opening] values from a tuning file already parsed (the
// screen's values are read with them, from the same parse).
void ReadCourseTuning(TuningReader& r, CourseTuning& t);

// Reads the file into `out`. On failure returns false and sets `error` to a message naming the
// file and the line.
bool LoadCourseTuning(const std::string& path, CourseTuning& out, std::string& error);

}  // namespace velmora
