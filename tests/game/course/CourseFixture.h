#pragma once
// A small course on the headless backend: a GameManager that only keeps the pause flag and the
// course speed, a spawner whose one set is a row of chips, and a removal zone far above. The
// set template writes down when each copy is placed.
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "game/course/SetMover.h"
#include "game/course/Shredder.h"
#include "game/course/SpawnerBehaviour.h"
#include "game/flow/GameManager.h"

namespace velmora::test {

// A set of `chips` chips side by side, each with its trigger collider.
inline void BuildChipRow(GameObject& root, int chips) {
    root.AddComponent<SetMover>();
    for (int i = 0; i < chips; ++i) {
        GameObject* chip = root.scene().CreateObject("Chip" + std::to_string(i), root.transform());
        chip->tag = "O_Chip";
        chip->transform()->localPosition = {2.3f * static_cast<float>(i), 0, 0};
        chip->AddComponent<BoxCollider2D>()->size = {1.3f, 1.2f};
    }
}

struct CourseOptions {
    float interval = 3;
    float multiplier = 1;
    float objectSpeed = 10;
    double step = 1.0 / 90.0;
};

struct CourseFixture {
    GameManager* gm = nullptr;
    SpawnerBehaviour* spawner = nullptr;
    std::vector<double> placedAt;  // game time of every copy of the set
    Template chips{"ChipSet", [this](GameObject& root) {
                       placedAt.push_back(root.scene().clock().time);
                       BuildChipRow(root, 3);
                   }};
    HeadlessRunner run;

    explicit CourseFixture(CourseOptions o = CourseOptions())
        : run(
              [this, o](Scene& s) {
                  gm = s.CreateObject("GameController")->AddComponent<GameManager>();
                  gm->speedMultiplier = o.multiplier;
                  gm->multiplierIncreaseRate = 0;
                  gm->objectSpeed = o.objectSpeed;
                  GameObject* sp = s.CreateObject("Spawner");
                  sp->transform()->SetPosition({5.38f, -62, 0});
                  spawner = sp->AddComponent<SpawnerBehaviour>();
                  spawner->intervalInSeconds = o.interval;
                  spawner->Level1Sets = {&chips};
                  GameObject* zone = s.CreateObject("Shredder");
                  zone->tag = "Shredder";
                  zone->transform()->SetPosition({10, -27, 0});
                  zone->AddComponent<BoxCollider2D>()->size = {40, 4};
                  zone->AddComponent<Shredder>();
              },
              {.stepSeconds = o.step}) {
        run.StepFrames(1);  // every component has started
    }

    // The run starts: the game unpauses and the spawner steps at once and every second.
    void StartRun() {
        gm->isGamePaused = false;
        spawner->StartSpawning();
    }
    std::vector<SetMover*> Sets() { return run.scene().FindAll<SetMover>(); }
};

}  // namespace velmora::test
