// The course on the game screen: the spawner with its sets, the removal zone above the visible
// course, and the debug controls that show the latest set and change the course's pace.
#include "content/course/CourseContent.h"

#include "content/GameScreen.h"
#include "content/ScreenParts.h"
#include "content/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/course/CountdownTest.h"
#include "content/course/CourseRouteAtLoad.h"
#include "game/course/CourseSetFile.h"
#include "game/course/Shredder.h"
#include "game/course/SpawnerBehaviour.h"
#include "game/flow/GameManager.h"

namespace velmora {

namespace {

// The removal zone reaches well past the outer lanes.
constexpr Vec2 kShredderSize{40, 4};

// The debug controls show only with the developer's aids.
InputField* DebugField(UiKit& ui, GameObject* parent, const char* name, float y, const char* hint) {
    Image* box = ui.Panel(name, parent, {0, y}, {340, 72}, palette::Ink.WithAlpha(0.35f),
                          Anchor::BottomLeft);
    box->cornerRadius = 10;
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->placeholder = hint;
    field->characterLimit = 8;
    return field;
}

void BuildDebug(Scene& scene, ScreenParts& parts) {
    UiKit ui(scene);
    GameManager* gm = parts.gameManager;
    const Color faint = palette::Cream.WithAlpha(0.4f);
    GameObject* debug =
        ui.Node("Debug", parts.canvasObject, {16, 700}, {360, 330}, Anchor::BottomLeft);
    gm->setText = ui.Label("SetText", debug, {0, 260}, {360, 64}, "Set Type", 40, faint,
                           Anchor::BottomLeft, TextAlign::LowerLeft);
    gm->objectSpeedInput = DebugField(ui, debug, "ObjectSpeed", 176, "object speed");
    gm->objectSpeedInput->AddOnEndEdit([gm](const std::string&) { gm->SetObjectSpeed(); });
    gm->spawnerIntervalInput = DebugField(ui, debug, "SpawnerInterval", 96, "spawn interval");
    gm->spawnerIntervalInput->AddOnEndEdit([gm](const std::string&) { gm->SetSpawnerInterval(); });

    // The countdown label on its own, with the button that runs it.
    GameObject* label = ui.Node("TestCountdown", parts.canvasObject, {0, 0}, {900, 300});
    ui.Label("Text", label, {0, 0}, {900, 300}, "", 90, palette::Cream);
    label->SetActive(false);
    auto* test = debug->AddComponent<CountdownTest>();
    test->countdown = label;
    ui.MakeButton(
        "CountdownTest", debug, {0, 8}, {340, 72}, "countdown", palette::Ink.WithAlpha(0.35f),
        [test, label] {
            label->SetActive(true);
            test->CountdownStart();
        },
        40, Anchor::BottomLeft);
    debug->SetActive(scene.application().developerAids);
}

}  // namespace

std::shared_ptr<CourseContent> LoadCourse(const GameSetup& setup, const Tuning& tuning,
                                          std::string& error) {
    auto course = std::make_shared<CourseContent>();
    // Read with the screen's values, from the one parse of the tuning file.
    course->tuning = tuning.course;
    const std::string setsFolder = setup.assetFolder + "/sets";
    CourseSetListResult list = CourseSetFile::ReadFolder(setsFolder);
    if (!list.ok) {
        error = list.error.Describe();
        return nullptr;
    }
    // A set the wafer cannot get through at the top speed is refused here, not met in a run.
    if (!CheckRoutes(list.sets, RouteModelOf(tuning), setsFolder, error)) return nullptr;
    const float originX = course->tuning.spawnerPosition.x;
    for (const CourseSet& set : list.sets)
        course->sets.push_back(MakeSetTemplate(set, originX, &course->dressSpawnPoint));
    course->burst = MakeBurstTemplate();
    MakeCloudTemplates(*course, tuning);
    return course;
}

void BuildCourse(Scene& scene, ScreenParts& parts, CourseContent& course) {
    if (auto* spawner = scene.Find<SpawnerBehaviour>(true)) {
        spawner->transform()->SetPosition(course.tuning.spawnerPosition);
        spawner->waitTime = course.tuning.waitTime;
        spawner->Level1Sets.clear();
        for (const Template& t : course.sets) spawner->Level1Sets.push_back(&t);
    }
    GameObject* shredder = scene.CreateObject("Shredder");
    shredder->tag = "Shredder";
    shredder->transform()->SetPosition(course.tuning.shredderPosition);
    shredder->AddComponent<BoxCollider2D>()->size = kShredderSize;
    shredder->AddComponent<Shredder>();

    BuildTitleSky(scene, course);
    BuildDebug(scene, parts);
}

}  // namespace velmora
