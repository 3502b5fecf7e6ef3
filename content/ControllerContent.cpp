// The controllers of the game screen and their tuning: GameManager, SessionManager and
// SaveSystem on one object, the spawner, and the services that reach outside the game.
#include "content/GameScreen.h"
#include "content/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "game/course/SpawnerBehaviour.h"
#include "game/flow/DeveloperKeys.h"
#include "game/flow/GameManager.h"
#include "game/persistence/SaveSystem.h"
#include "game/services/AdManager.h"
#include "game/services/FallbackAdManager.h"
#include "game/services/GameServicesManager.h"
#include "game/services/RewardRoutes.h"
#include "game/services/VideoAdsManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

// Must run before the builders that use parts.gameManager and parts.sesMan, such as BuildHud,
// which writes its labels and panels straight into both controllers. The scene builder calls it at
// every return to the title too, so each pass makes new components and fills them from the same
// tuning again.
void BuildControllers(Scene& scene, ScreenParts& parts) {
    const Tuning& t = parts.tuning;
    GameObject* controller = scene.CreateObject("GameController");
    // The save files come from the setup; an empty pointer there stands for the real file system,
    // and the simulation passes failing ones.
    controller->AddComponent<SaveSystem>()->files = parts.setup.saveFiles;
    auto* ses = controller->AddComponent<SessionManager>();
    auto* gm = controller->AddComponent<GameManager>();
    // The development build's shortcuts on the run and the session.
    controller->AddComponent<DeveloperKeys>();

    // Tuning values are copied over one by one, so a new tuning field has no effect on a
    // controller until it gets a line here.
    gm->scrollSpeed = t.scrollSpeed;
    gm->startingOffsetBack = t.startingOffsetBack;
    gm->startingOffsetMid = t.startingOffsetMid;
    gm->startingOffsetFront = t.startingOffsetFront;
    gm->offsetNegative = t.offsetNegative;
    gm->speedMultiplier = t.speedMultiplier;
    gm->multiplierIncreaseRate = t.multiplierIncreaseRate;
    gm->objectSpeed = t.objectSpeed;
    gm->reviveTimer = t.reviveTimer;

    ses->wappleTransferSeconds = t.wappleTransferSeconds;
    ses->superspeedDelay = t.superspeedDelay;
    ses->allowedDifference = t.allowedDifference;
    ses->wappleSFXTolerance = t.wappleSFXTolerance;
    // assign replaces whatever the list held, so its length follows the tuning's list.
    ses->progressQuest.assign(t.progressQuest.begin(), t.progressQuest.end());
    ses->initialDoubleDuration = t.initialDoubleDuration;
    ses->initialShieldDuration = t.initialShieldDuration;
    ses->initialMagnetDuration = t.initialMagnetDuration;
    ses->initialSuperspeedDuration = t.initialSuperspeedDuration;
    ses->initialmagnetPower = t.initialmagnetPower;
    ses->initialRareWapplesChance = t.initialRareWapplesChance;
    ses->initialSuperspeedTimeScale = t.initialSuperspeedTimeScale;

    // The spawner sits on an object of its own and isn't recorded in parts, unlike the
    // controllers.
    scene.CreateObject("Spawner")->AddComponent<SpawnerBehaviour>()->intervalInSeconds =
        t.intervalInSeconds;

    GameObject* services = scene.CreateObject("Services");
    services->AddComponent<AdManager>();
    services->AddComponent<VideoAdsManager>();
    services->AddComponent<FallbackAdManager>();
    services->AddComponent<GameServicesManager>();
    // What each reward code pays, filled by the controllers as they start.
    scene.CreateObject("RewardRoutes")->AddComponent<RewardRoutes>();

    // Hands the controllers to the later builders, which find them through parts instead of
    // searching the scene.
    parts.controller = controller;
    parts.gameManager = gm;
    parts.sesMan = ses;
}

}  // namespace velmora
