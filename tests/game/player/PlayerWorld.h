#pragma once
// A small screen for the wafer's tests: the run's controllers, a camera and a light, and the
// player's wafer dressed as the game screen dresses it, standing on the centre lane at y = 0.
// The run is already going (not paused) and the controls are live once Go() returns.
#include <memory>
#include <string>

#include "content/player/PlayerContent.h"
#include "engine/backend/headless/HeadlessRunner.h"

namespace velmora {
class Animator;
class AudioManager;
class AudioSource;
class GameManager;
class Light;
class SessionManager;
}  // namespace velmora

namespace velmora::test {

class PlayerWorld {
  public:
    explicit PlayerWorld(PlayerTuning tuning = {});

    HeadlessRunner& runner() { return *runner_; }
    Scene& scene() { return runner_->scene(); }

    // Unpauses the run and steps until the controls are live.
    void Go();
    // Puts the wafer on a lane, as if it had driven there.
    void PlaceOnLane(int lane);
    float WaferX() const;

    // An obstacle with that tag over the wafer for one frame, then gone again.
    void Hit(const std::string& tag = "O_Donut");
    // A fresh pickup from its template, or a spawn point with that tag.
    GameObject* Spawn(const Template& pickup, Vec3 at);
    GameObject* SpawnPoint(const std::string& tag, Vec3 at);
    // Objects of the screen with that tag, by now.
    int CountTagged(const std::string& tag) const;
    // Times the audio log shows that verb on that source, e.g. ("Play", "crash").
    int Sounds(const std::string& verb, const std::string& source) const;

    PlayerTuning tuning;
    PickupTemplates pickups;
    GameManager* gm = nullptr;
    SessionManager* ses = nullptr;
    AudioManager* audio = nullptr;
    Light* light = nullptr;
    Animator* cameraAnim = nullptr;
    Animator* waferAnim = nullptr;
    GameObject* wafer = nullptr;
    WaferParts parts;
    GameObject* set = nullptr;  // a course set that pickups and spawn points ride on

  private:
    void Build(Scene& scene);
    std::unique_ptr<HeadlessRunner> runner_;
};

}  // namespace velmora::test
