/*
 * Builds a small headless scene around the player's wafer and gives the tests shortcuts to drive
 * it. The constructor makes the pickup templates, hands Build to the runner and steps one frame;
 * Go then has to run before lane input has any effect. The other helpers change or read scene
 * objects through the raw pointers that Build stored, which point into the runner's scene.
 */
#include "tests/game/player/PlayerWorld.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flow/GameManager.h"
#include "game/player/WaferBehaviour.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"

namespace velmora::test {

PlayerWorld::PlayerWorld(PlayerTuning t) : tuning(t) {
    MakePickupTemplates(pickups, tuning);
    runner_ = std::make_unique<HeadlessRunner>([this](Scene& s) { Build(s); });
    // Recording starts before the first frame, so the log that Sounds reads covers the components'
    // start too.
    scene().audio().record = true;
    runner_->StepFrames(1);  // every component starts
}

void PlayerWorld::Build(Scene& scene) {
    GameObject* controller = scene.CreateObject("Controller");
    gm = controller->AddComponent<GameManager>();
    ses = controller->AddComponent<SessionManager>();
    audio = controller->AddComponent<AudioManager>();
    for (const auto& slot : AudioManager::Slots()) {
        auto* source =
            scene.CreateObject(slot.name, controller->transform())->AddComponent<AudioSource>();
        auto clip = std::make_shared<AudioClip>();
        clip->name = slot.name;
        source->clip = clip;
        // The slot holds a pointer to member, which picks the AudioManager field that receives
        // this source.
        audio->*slot.source = source;
    }

    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cameraAnim = cam->AddComponent<Animator>();
    light = scene.CreateObject("Light")->AddComponent<Light>();

    wafer = scene.CreateObject("Wafer");
    wafer->tag = "Wafer";
    // Exactly the x of lane 2. The controls wake only on an exact match, so 10.0 would keep
    // gameStart false in Go.
    wafer->transform()->SetPosition({9.98f, 0, 0});
    for (const char* part : {"Body", "Grid"}) {
        auto* s = scene.CreateObject(part, wafer->transform())->AddComponent<SpriteRenderer>();
        s->size = {1.6f, 1.6f};
    }
    waferAnim = wafer->AddComponent<Animator>();
    wafer->AddComponent<WaferBehaviour>();
    parts = DressWafer(scene, *wafer, tuning, light);

    set = scene.CreateObject("Set");
}

void PlayerWorld::Go() {
    gm->isGamePaused = false;
    runner_->StepUntil([this] { return parts.behaviour->gameStart; }, 1.0);
}

// Position and currentPos are set together, or the next move would start from the wrong lane. The
// lane is not range-checked and must be a valid index into lockedPositions.
void PlayerWorld::PlaceOnLane(int lane) {
    WaferBehaviour& wb = *parts.behaviour;
    Vec3 p = wafer->transform()->position();
    p.x = wb.lockedPositions[static_cast<size_t>(lane)];
    wafer->transform()->SetPosition(p);
    wb.currentPos = lane;
}

float PlayerWorld::WaferX() const {
    return wafer->transform()->position().x;
}

void PlayerWorld::Hit(const std::string& tag) {
    GameObject* obstacle = scene().CreateObject(tag);
    obstacle->tag = tag;
    obstacle->transform()->SetPosition(parts.hitbox->transform()->position());
    obstacle->AddComponent<BoxCollider2D>();
    // One frame for the contact, then one for the removal, so two calls in a row are two separate
    // contacts.
    runner_->StepFrames(1);
    scene().Destroy(obstacle);
    runner_->StepFrames(1);
}

GameObject* PlayerWorld::Spawn(const Template& pickup, Vec3 at) {
    return scene().Instantiate(pickup, at, Quat::Identity(), set->transform());
}

GameObject* PlayerWorld::SpawnPoint(const std::string& tag, Vec3 at) {
    GameObject* point = scene().CreateObject(tag, set->transform());
    point->tag = tag;
    point->transform()->SetPosition(at);
    MakeSpawnPoint(*point, pickups, tuning, set);
    return point;
}

int PlayerWorld::CountTagged(const std::string& tag) const {
    int n = 0;
    // An object already marked for destruction can still be in the list, so it is left out.
    for (const auto& o : runner_->scene().objects())
        if (o->tag == tag && !o->isDestroying()) ++n;
    return n;
}

int PlayerWorld::Sounds(const std::string& verb, const std::string& source) const {
    // The spaces make whole words match: "Play crash " does not count a "PlayOneShot crash" line.
    const std::string prefix = verb + " " + source + " ";
    int n = 0;
    for (const auto& line : runner_->scene().audio().log)
        if (line.rfind(prefix, 0) == 0) ++n;
    return n;
}

}  // namespace velmora::test
