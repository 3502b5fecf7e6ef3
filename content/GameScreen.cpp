#include "content/GameScreen.h"

#include <memory>

#include "content/DeveloperContent.h"
#include "content/PowerUpContent.h"
#include "content/SaveFailureContent.h"
#include "content/ScreenFitting.h"
#include "content/ScreenParts.h"
#include "content/Tuning.h"
#include "content/course/CourseContent.h"
#include "content/windows/QuestBookFile.h"
#include "engine/core/Log.h"

namespace velmora {

ScreenBuilder MakeGameScreen(const GameSetup& setup, std::string* error) {
    auto tuning = std::make_shared<Tuning>();
    std::string problem;
    // The problem is said once: to the caller that asked for it, else in the log.
    auto refuse = [&] {
        if (error)
            *error = problem;
        else
            Log::Error("{}", problem);
        return ScreenBuilder{};
    };
    if (!LoadTuning(setup.assetFolder + "/tuning.toml", *tuning, problem)) return refuse();
    auto questBook = std::make_shared<QuestBook>();
    if (!LoadQuestBook(setup.assetFolder + "/quests.toml", *questBook, problem)) return refuse();
    std::shared_ptr<CourseContent> course = LoadCourse(setup, *tuning, problem);
    if (!course) return refuse();
    auto templates = std::make_shared<ScreenTemplates>();
    MakePickupTemplates(templates->pickups, tuning->player);
    // Each spawn point of a copied course set brings its pickups from these templates.
    course->dressSpawnPoint = [templates, tuning](GameObject& point, GameObject& set) {
        MakeSpawnPoint(point, templates->pickups, tuning->player, &set);
    };
    return [tuning, templates, course, questBook, setup](Scene& scene) {
        ScreenParts parts{*tuning, setup, *templates};
        parts.course = course.get();
        parts.questBook = questBook.get();
        BuildControllers(scene, parts);
        BuildAudio(scene, parts);
        BuildWorld(scene, parts);
        BuildHud(scene, parts);
        BuildWindows(scene, parts);
        BuildTimeContent(scene, parts);
        // The power-ups' looks hang on the wafer, the camera and the score panel.
        BuildPowerUpLooks(scene, parts);
        BuildCourse(scene, parts, *course);
        BuildOpening(scene, parts, *course);
        BuildDeveloperTools(scene, parts);
        KeepInsideSafeArea(parts);
        AddButtonFeedback(scene);
        // Last, so that it is drawn over everything else.
        BuildSaveFailureNotice(scene, parts);
    };
}

}  // namespace velmora
