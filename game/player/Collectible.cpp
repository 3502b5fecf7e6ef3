/*
 * Runs spawn points and pickups from one component, with the role read from the object's tag in
 * Start. A spawn point measures its distance to the wafer each frame, rolls once when near enough
 * and instantiates the result at its own position. A pickup waits for a trigger contact, which
 * credits the session and schedules its removal; while the session's magnet state is on, it first
 * searches for the wafer on a timer and then moves towards it every frame. Quest counters are
 * raised along the way, but only at the levels that ask for them.
 */
#include "game/player/Collectible.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "game/meta/quests/QuestStatLevels.h"
#include "game/meta/upgrades/MagnetLightSpeed.h"
#include "game/player/WaferCollider.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"

namespace velmora {

// Invoke, InvokeRepeating and CancelInvoke find these methods by name, so the strings here and at
// the calls must stay the same.
Collectible::Collectible() {
    Handle("CheckDistanceToWafer", [this] { CheckDistanceToWafer(); });
    Handle("DestroyCollectible", [this] { DestroyCollectible(); });
}

void Collectible::Start() {
    audioManager = scene().Find<AudioManager>(true);
    sesMan = scene().Find<SessionManager>(true);
    if (GameObject* w = scene().FindWithTag("Wafer")) {
        wafer = w;
        waferBoxCollider = w->GetComponentInChildren<BoxCollider2D>(true);
    }
    if (!collectibleAnim) collectibleAnim = GetComponent<Animator>();
    const GameObject& self = *gameObject();
    isDecidingWapple = self.CompareTag("WappleSpawnPoint");
    isDecidingCupcake = self.CompareTag("CupcakeSpawnPoint");
    isDecidingPowerup = self.CompareTag("PowerupSpawnPoint");
    // Stays true after the isDeciding flags are cleared, so a spawn point that has decided is
    // still kept out of the magnet and collection code.
    isSpawnPoint = isDecidingWapple || isDecidingCupcake || isDecidingPowerup;
    if (isSpawnPoint && !set) {
        // Left unset, the pickups go under the course set that carries this spawn point.
        Transform* root = transform();
        while (root->parent()) root = root->parent();
        set = root->gameObject();
    }
}

float Collectible::DistanceToWafer() const {
    // A missing wafer gives 0, which would pass for very near, so callers have to test the wafer
    // themselves.
    GameObject* w = wafer.Get();
    return w ? Vec3::Distance(w->transform()->position(), transform()->position()) : 0.0f;
}

void Collectible::Update() {
    if (isSpawnPoint) {
        DecideWhenNear();
        return;
    }
    if (sesMan && sesMan->magnetState) MagnetPull();
}

// ---- Spawn points ---------------------------------------------------------------------------

void Collectible::DecideWhenNear() {
    if (!(isDecidingWapple || isDecidingCupcake || isDecidingPowerup)) return;
    // The wafer is looked up once: its reference is checked on every frame of every spawn point.
    const GameObject* w = wafer.Get();
    if (!w) return;
    const float d = Vec3::Distance(w->transform()->position(), transform()->position());
    distanceForPowerup = d;
    // With the default of 12, a spawn point 11.9 units away decides and one at exactly 12 still
    // waits.
    if (d >= requiredDistancePowerup) return;
    // The decision is made once.
    if (isDecidingWapple) {
        // Cleared before the roll, because a spawn point may outlive its decision and would
        // otherwise roll again on the next frame.
        isDecidingWapple = false;
        DecideWapple();
    } else if (isDecidingCupcake) {
        isDecidingCupcake = false;
        DecideCupcake();
    } else {
        isDecidingPowerup = false;
        DecidePowerup();
    }
}

GameObject* Collectible::Create(const Template* pickup, GameObject* parent) {
    // A null template is a normal case: it is how a power-up roll that picked nothing ends.
    if (!pickup) return nullptr;
    return scene().Instantiate(*pickup, transform()->position(), Quat::Identity(),
                               parent ? parent->transform() : nullptr);
}

void Collectible::DecideWapple() {
    const int32_t r = random().Range(0, 100);
    // A chance of 5 makes rolls 0 to 4 bring the triple wapple, and a chance of 0 makes none do
    // so. Without a session the ordinary one appears.
    const bool rare = sesMan && sesMan->rareWapplesChance > static_cast<float>(r);
    Create(rare ? wapplex3 : wapple, set);
    Invoke("DestroyCollectible", 0.2f);
}

void Collectible::DecideCupcake() {
    // One spawn point in two hundred brings a cupcake; the others stay, empty.
    if (random().Range(0, 200) != 0) return;
    Create(cupcake, set);
    Invoke("DestroyCollectible", 0.2f);
}

void Collectible::DecidePowerup() {
    const int32_t r = random().Range(1, 10);
    Log::Info("Powerup Code {}", r);
    if (!sesMan) return;
    const SessionManager& s = *sesMan;
    // Never a locked power-up, and never one that is already on.
    const Template* pick = nullptr;
    // Rolls of 5 and above match no case and leave pick null, as does a roll whose power-up is
    // locked or on. There is no second roll, so the spawn point then stays empty.
    switch (r) {
        case 1:
            if (!s.shieldState && s.shieldLevel > 0) pick = shield;
            break;
        case 2:
            // Light-speed blocks the magnet here too, the same pairing that CollectPowerup tests
            // before it starts one.
            if (!s.magnetState && !s.superspeedState && s.magnetLevel > 0) pick = magnet;
            break;
        case 3:
            if (!s.doubleState && s.doubleLevel > 0) pick = doubler;
            break;
        case 4:
            if (!s.superspeedState && s.superspeedLevel > 0) pick = superspeed;
            break;
        default:
            break;
    }
    // The power-up rides on the spawn point, which stays.
    Create(pick, gameObject());
}

void Collectible::DestroyCollectible() {
    scene().Destroy(gameObject());
}

// ---- Magnet -------------------------------------------------------------------------------------

void Collectible::MagnetPull() {
    // A pickup is either searching or caught. CheckDistanceToWafer moves it to caught, and the
    // range test below moves it back to searching.
    if (!pulled) {
        // One distance check every 0.2 s per pickup, never a second one.
        if (!checking_) {
            checking_ = true;
            InvokeRepeating("CheckDistanceToWafer", 0, 0.2f);
        }
        return;
    }
    BoxCollider2D* box = waferBoxCollider.Get();
    GameObject* w = wafer.Get();
    // While the wafer is see-through a caught pickup waits where it is.
    if (!box || !box->enabled() || !w) return;
    const float d = DistanceToWafer();
    distanceToWafer = d;
    // During light-speed a caught pickup is held at any distance; otherwise it is dropped once the
    // wafer is beyond the magnet's range.
    if (d > sesMan->magnetMaxDistance && !sesMan->superspeedState) {
        pulled = false;  // let go; it is looked for again
        return;
    }
    // The share is taken of the distance still left, so the pickup closes in faster and faster.
    // From 0.05, growing by 4 a second, it reaches 1 after about 0.24 s, and from then on the
    // pickup sits on the wafer; the clamp keeps it from overshooting. Letting go does not reset
    // the share, so a second catch starts quicker.
    transform()->SetPosition(
        Vec3::Lerp(transform()->position(), w->transform()->position(), Clamp01(magnetPos)));
    magnetPos += 4 * time().deltaTime;
}

void Collectible::CheckDistanceToWafer() {
    if (!sesMan) return;
    const float d = DistanceToWafer();
    distanceToWafer = d;
    // The wafer test matters because a missing wafer measures as distance 0, which would count as
    // a catch.
    if (d >= sesMan->magnetMaxDistance || !wafer) return;
    pulled = true;
    // Counts catches, not pickups: one that is let go and caught again adds another.
    if (QuestStatLevels::pulledWapples.Has(sesMan->gameMultiplier)) sesMan->pulledWapples += 1;
    CancelInvoke("CheckDistanceToWafer");
    // Cleared together with the cancelled timer, so that MagnetPull can start a new search if the
    // pickup is let go.
    checking_ = false;
}

// ---- Collection -----------------------------------------------------------------------------

void Collectible::OnTriggerEnter2D(Collider2D& other) {
    if (isSpawnPoint) return;
    GameObject& o = *other.gameObject();
    if (o.CompareTag("Wafer")) {
        Collect();
    } else if (o.CompareTag("Shredder")) {
        // Removed at once, with no credit and no animation.
        scene().Destroy(gameObject());
    }
}

void Collectible::Collect() {
    if (collectibleAnim) collectibleAnim->SetTrigger("Collected");
    // The delay leaves the object in place for 0.3 s after the trigger is set. It is scheduled
    // before the session test, so a pickup goes away even when there is nothing to credit.
    Invoke("DestroyCollectible", 0.3f);
    if (!sesMan) return;
    const GameObject& self = *gameObject();
    if (self.CompareTag("C_Wapple")) {
        sesMan->AddWapple(1);
        WappleSound();
    } else if (self.CompareTag("C_Wapplex3")) {
        sesMan->AddWapple(3);
        // The triple wapples are the purple ones, counted for a quest of level 20.
        if (QuestStatLevels::purpleWapplesCollected.Has(sesMan->gameMultiplier))
            sesMan->purpleWapplesCollected += 1;
        WappleSound();
    } else if (self.CompareTag("C_Cupcake")) {
        sesMan->CupcakeAdjust(1);
        WappleSound();
        const int32_t level = sesMan->gameMultiplier;
        if (QuestStatLevels::cupcakesCollected.Has(level)) sesMan->cupcakesCollected += 1;
    } else {
        // Any tag not matched above ends up here, so a new kind of pickup needs its own branch or
        // it counts as a power-up.
        CollectPowerup();
    }
}

void Collectible::CollectPowerup() {
    SessionManager& s = *sesMan;
    // The quest counters come before the on/off tests, so a power-up that has no effect still
    // counts. The general count and the one for its kind both feed powerupsUsed, and a level
    // listed in both sets would add 2.
    const int32_t level = s.gameMultiplier;
    if (QuestStatLevels::anyPowerUp.Has(level))
        s.powerupsUsed += 1;
    else if (QuestStatLevels::anyPowerUpBeforeCrash.Has(level) && !s.isCrashed)
        s.powerupsUsed += 1;
    // A power-up that is already on is used up without effect.
    const GameObject& self = *gameObject();
    if (self.CompareTag("C_Double")) {
        if (QuestStatLevels::doublerPickedUp.Has(level)) s.powerupsUsed += 1;
        if (!s.doubleState) s.DoubleMultiplier(true, 2);
    } else if (self.CompareTag("C_Magnet")) {
        if (QuestStatLevels::magnetPickedUp.Has(level)) s.powerupsUsed += 1;
        // Lost while a magnet or light-speed already pulls the pickups in; at its last
        // upgrade it may go light-speed instead.
        if (!s.magnetState && !s.superspeedState) {
            if (MagnetGoesLightSpeed(s.magnetLevel, random()))
                s.SuperSpeedModeOn(true);
            else
                s.MagnetOn(true);
        }
    } else if (self.CompareTag("C_SuperSpeed")) {
        // The shielded variant counts only if the shield is on at the moment of pickup.
        if (QuestStatLevels::lightSpeedPickedUp.Has(level))
            s.powerupsUsed += 1;
        else if (QuestStatLevels::lightSpeedWhileShielded.Has(level) && s.shieldState)
            s.powerupsUsed += 1;
        if (!s.superspeedState) s.SuperSpeedModeOn(true);
    } else if (self.CompareTag("C_Shield")) {
        if (QuestStatLevels::shieldPickedUp.Has(level)) s.powerupsUsed += 1;
        // The shield is switched on through the WaferCollider rather than the session, and nothing
        // happens if the scene has none.
        if (!s.shieldState)
            if (auto* wc = scene().Find<WaferCollider>(true)) wc->ShieldOn(true);
    }
}

// The chain lives in the session because each pickup is soon destroyed. The tolerance runs from
// the previous collection, not the first. Starting at pitch 1.0, four quick ones play at 1.0, 1.1,
// 1.2 and 1.3. One after a gap plays at 1.0 and clears the flag, so the next also plays at 1.0 and
// only the one after that climbs again.
void Collectible::WappleSound() {
    SessionManager& s = *sesMan;
    const float now = static_cast<float>(time().time);
    AudioSource* source = audioManager ? audioManager->wappleCollected : nullptr;
    // Quick collections one after another climb in pitch; a gap starts the chain again.
    if (!s.firstWappleCollected) {
        s.wappleCacheTime = now;
        s.firstWappleCollected = true;
    } else if (now - s.wappleCacheTime < s.wappleSFXTolerance) {
        s.wappleCacheTime = now;
        if (source) source->pitch += 0.1f;
    } else {
        if (source) source->pitch = 1.0f;
        s.firstWappleCollected = false;
    }
    if (source) source->PlayOneShot(source->clip);
}

}  // namespace velmora
