// The title and the opening on the game screen: the light that fades in and swells, the boy's
// clips with their sounds and handlers, the camera's travel down to the run start position, the
// hand-over to the player's wafer on the centre lane, and the menu bars brought in by the title.
#include <memory>

#include "content/GameScreen.h"
#include "content/OpeningClips.h"
#include "content/ScreenParts.h"
#include "content/Tuning.h"
#include "content/course/CourseContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "game/course/BoyDestroy.h"
#include "game/course/CamReset.h"
#include "game/course/CameraShake.h"
#include "game/course/CourseSetFile.h"
#include "game/course/TitleSound.h"
#include "game/flow/GameManager.h"

namespace velmora {

namespace {

// The thrown wafer ends its fall a little above the player's height; the player's wafer
// settles the rest of the way.
constexpr float kHandOverLift = 0.5f;

Animator* AnimatorOf(GameObject* go) {
    if (!go) return nullptr;
    if (auto* a = go->GetComponent<Animator>()) return a;
    return go->AddComponent<Animator>();
}

}  // namespace

void BuildOpening(Scene& scene, ScreenParts& parts, CourseContent& course) {
    const Tuning& t = parts.tuning;
    const CourseTuning& ct = course.tuning;
    GameManager* gm = parts.gameManager;
    // The one run start position: the camera's throw clip ends there, the corrector keeps the
    // camera there, and arriving there starts the run.
    const Vec3 runStart = GameManager::kRunStartPosition;

    Light* light = scene.Find<Light>(true);
    if (light) light->intensity = ct.titleIntensity;

    if (Animator* cam = AnimatorOf(gm->mainCamera)) {
        clips::SetUpOpeningCamera(*cam, t.titlePosition, runStart, t.openingSeconds);
        // A hit shakes the camera: its clip hands the jolt to the code that owns the camera
        // during the run.
        gm->mainCamera->AddComponent<CameraShake>();
        auto shake = std::make_shared<AnimationClip>();
        shake->name = "Shake";
        shake->length = 0.3f;
        shake->Event(0, "ShakeCamera");
        cam->AddClip(shake);
        cam->AddTransition("Shake", "Shake");
    }
    if (gm->mainCamera)
        if (auto* cr = gm->mainCamera->GetComponent<CamReset>()) cr->defaultPosition = runStart;

    const Vec3 landing(kCourseLaneX[2], gm->waferDefaultPosition.y, gm->waferDefaultPosition.z);
    const Vec3 handOver(landing.x, landing.y + kHandOverLift, 0);
    if (Animator* wafer = AnimatorOf(gm->wafer))
        clips::SetUpWaferLanding(*wafer, {handOver.x, handOver.y, landing.z}, landing);

    if (GameObject* boy = gm->newBoy) {
        GameObject* held = boy->FindChild("TitleWafer");
        const Vec3 inHand = held ? held->transform()->localPosition : Vec3();
        if (Animator* anim = AnimatorOf(boy))
            clips::SetUpBoyClips(*anim, boy->transform()->position(), inHand, handOver,
                                 t.titlePosition, runStart, t.openingSeconds);
        boy->AddComponent<TitleSound>();
        if (auto* bd = boy->GetComponent<BoyDestroy>()) {
            bd->boyParticles = &course.burst;
            bd->offset = ct.particleOffset;
            bd->mainCamPos = runStart;  // where the camera's throw clip ends
            bd->main = light;
            bd->increaseRate = ct.increaseRate;
            bd->decreaseRate = ct.decreaseRate;
        }
    }

    if (Animator* title = AnimatorOf(gm->title)) clips::SetUpTitleEntry(*title);
    for (Animator* bar : {gm->buttonAnim, gm->topBarAnim, gm->buttomButtonAnim})
        if (bar) clips::StartAway(*bar);
}

}  // namespace velmora
