#pragma once
// The course, the title sky and the opening on the game screen: what is read once when the game
// starts (the set files and their tuning, made into templates) and what each screen build adds.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/course/CourseTemplates.h"
#include "content/course/CourseTuning.h"
#include "engine/core/Scene.h"

namespace velmora {

struct GameSetup;
struct ScreenParts;
struct Tuning;

struct CourseContent {
    CourseTuning tuning;
    std::vector<Template> sets;      // one per set file, in file name order
    std::array<Template, 3> clouds;  // the middle, front and back layers of the title sky
    Template burst;                  // the sparkles of the opening
    // Set by the pickups' part of the screen; each spawn point of a copied set is handed to it.
    SpawnPointDresser dressSpawnPoint;
};

// Reads the course's tuning and every set of assets/sets/. Null on failure, with `error` naming
// the file and the line.
std::shared_ptr<CourseContent> LoadCourse(const GameSetup& setup, const Tuning& tuning,
                                          std::string& error);

// The spawner's sets and place, the removal zone, the title sky and the debug controls.
void BuildCourse(Scene& scene, ScreenParts& parts, CourseContent& course);
// The clips of the title and the opening, the light, and the handlers they call.
void BuildOpening(Scene& scene, ScreenParts& parts, CourseContent& course);
// The cloud templates of the three layers, drifting at the speeds of the screen's tuning.
void MakeCloudTemplates(CourseContent& course, const Tuning& tuning);
// The three cloud layers of the title, each renewing itself through its spawn zone.
void BuildTitleSky(Scene& scene, const CourseContent& course);

}  // namespace velmora
