// Pickups and spawn points: the draws of the three kinds of spawn point at their boundaries with
// a scripted random source, what each pickup credits or starts, the wapple sound chain, the
// shredder, and the magnet's catch and release.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/Collectible.h"
#include "game/player/WaferBehaviour.h"
#include "game/player/WappleTransfer.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"
#include "tests/game/player/PlayerWorld.h"

namespace velmora::test {
namespace {

// Plays pickups and spawn points through whole simulated frames and reads the outcome from the
// session, the scene and the recorded sounds. A test builds a PlayerWorld, sets session fields and
// scripted draws, spawns an object and only then steps the runner, since decisions and collisions
// happen while frames run. Spawn point tests count objects by tag to see what appeared. Pickup and
// magnet tests place objects relative to the wafer and check credits, states, timers and
// positions. Cases in a table get a fresh world each, so no state leaks from one to the next.
constexpr float kReach = 12;  // requiredDistancePowerup of these tests

// Only the reach differs from the default tuning, so tests can place spawn points just inside or
// outside a known distance.
PlayerTuning Near() {
    PlayerTuning t;
    t.requiredDistancePowerup = kReach;
    return t;
}

// The wafer stands at (9.98, 0, 0); a spawn point this far straight below it.
Vec3 Below(float distance) {
    // Sharing the wafer's x makes the distance exactly the drop in y, with no rounding from a
    // square root of mixed terms. That lets a test stand on the boundary itself.
    return {9.98f, -distance, 0};
}

// One scripted draw and the tag it must lead to. An empty creates matches none of the tags, so
// every count is then expected to be 0.
struct DrawCase {
    const char* name;
    const char* spawnTag;
    int32_t draw;
    const char* creates;  // "" for nothing
};

TEST(SpawnPoints, DrawDecidesWhatAppears) {
    const DrawCase cases[] = {
        // Rare wapples at a 30 % chance: a draw of 29 is a triple wapple, 30 a plain one.
        {"rare 29", "WappleSpawnPoint", 29, "C_Wapplex3"},
        {"rare 30", "WappleSpawnPoint", 30, "C_Wapple"},
        {"cupcake 0", "CupcakeSpawnPoint", 0, "C_Cupcake"},
        {"cupcake 1", "CupcakeSpawnPoint", 1, ""},
        {"cupcake 199", "CupcakeSpawnPoint", 199, ""},
        {"power-up 1", "PowerupSpawnPoint", 1, "C_Shield"},
        {"power-up 2", "PowerupSpawnPoint", 2, "C_Magnet"},
        {"power-up 3", "PowerupSpawnPoint", 3, "C_Double"},
        {"power-up 4", "PowerupSpawnPoint", 4, "C_SuperSpeed"},
        {"power-up 5", "PowerupSpawnPoint", 5, ""},
        {"power-up 9", "PowerupSpawnPoint", 9, ""},
    };
    // Every kind is counted in every case, so an additional or wrong pickup fails as surely as a
    // missing one.
    const char* pickups[] = {"C_Wapple", "C_Wapplex3", "C_Cupcake",   "C_Shield",
                             "C_Magnet", "C_Double",   "C_SuperSpeed"};
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWorld w(Near());
        w.ses->rareWapplesChance = 30;
        // All four power-ups are unlocked, so a draw from 1 to 4 cannot come up empty because of a
        // lock.
        w.ses->shieldLevel = w.ses->magnetLevel = w.ses->doubleLevel = w.ses->superspeedLevel = 1;
        // The draw is scripted before the point exists, because the point uses it as soon as it
        // decides during the frames below.
        w.scene().random().Script({c.draw});
        // 11 units away against a reach of 12, so the point decides straight away.
        w.SpawnPoint(c.spawnTag, Below(kReach - 1));
        w.runner().StepFrames(2);
        // Wrapping the tag in a string makes the comparison one of text; two plain character
        // pointers would compare addresses.
        for (const char* tag : pickups)
            EXPECT_EQ(w.CountTagged(tag), std::string(tag) == c.creates ? 1 : 0) << tag;
    }
}

TEST(SpawnPoints, NoTripleWapplesWithoutTheUpgrade) {
    PlayerWorld w(Near());
    // The lowest possible draw meets a chance of 0 and still gives a plain wapple: the draw must
    // be strictly below the chance.
    w.ses->rareWapplesChance = 0;  // rareWapplesLevel 0
    w.scene().random().Script({0});
    w.SpawnPoint("WappleSpawnPoint", Below(kReach - 1));
    w.runner().StepFrames(2);
    EXPECT_EQ(w.CountTagged("C_Wapple"), 1);
    EXPECT_EQ(w.CountTagged("C_Wapplex3"), 0);
}

TEST(SpawnPoints, DecideOnlyOnceTheWaferIsCloserThanTheReach) {
    PlayerWorld w(Near());
    // Exactly at the reach, 12 against 12, which does not count as closer. The point has to keep
    // waiting.
    GameObject* point = w.SpawnPoint("WappleSpawnPoint", Below(kReach));
    auto* c = point->GetComponent<Collectible>();
    w.runner().StepSeconds(0.5);
    EXPECT_TRUE(c->isDecidingWapple);
    EXPECT_EQ(c->distanceForPowerup, kReach);
    // The draw is not scripted in this test, so either kind of wapple may appear and both tags are
    // added up.
    EXPECT_EQ(w.CountTagged("C_Wapple") + w.CountTagged("C_Wapplex3"), 0);

    // The set carries it a little nearer: one wapple, under the set, and the point goes 0.2 s
    // later.
    point->transform()->SetPosition(Below(kReach - 0.01f));
    // At 11.99 the point is inside the reach and decides within two frames.
    w.runner().StepFrames(2);
    EXPECT_FALSE(c->isDecidingWapple);
    ASSERT_EQ(w.CountTagged("C_Wapple") + w.CountTagged("C_Wapplex3"), 1);
    GameObject* made = w.scene().FindWithTag("C_Wapple");
    if (!made) made = w.scene().FindWithTag("C_Wapplex3");
    // The wapple hangs under the set and not under its spawn point, so it can outlast the point.
    EXPECT_EQ(made->transform()->parent(), w.set->transform());
    w.runner().StepSeconds(0.25);
    EXPECT_EQ(w.CountTagged("WappleSpawnPoint"), 0);
    w.runner().StepSeconds(1);
    // Still exactly one a second later: the wapple survived the removal of its point, and no
    // second one was made.
    EXPECT_EQ(w.CountTagged("C_Wapple") + w.CountTagged("C_Wapplex3"), 1);
}

TEST(SpawnPoints, PowerupRidesOnItsSpawnPointWhichStays) {
    PlayerWorld w(Near());
    w.ses->doubleLevel = 2;
    w.scene().random().Script({3});
    GameObject* point = w.SpawnPoint("PowerupSpawnPoint", Below(5));
    // Well past the 0.2 s after which a wapple's spawn point is gone, so finding this point
    // afterwards shows that it is kept.
    w.runner().StepSeconds(0.5);
    GameObject* doubler = w.scene().FindWithTag("C_Double");
    ASSERT_NE(doubler, nullptr);
    EXPECT_EQ(doubler->transform()->parent(), point->transform());
    EXPECT_EQ(w.CountTagged("PowerupSpawnPoint"), 1);
}

// Each case scripts the draw that would normally create the power-up, then blocks it by a missing
// level or a running state. A magnet is blocked by light-speed as well as by another magnet.
TEST(SpawnPoints, NeverALockedOrActivePowerup) {
    struct Case {
        const char* name;
        int32_t draw;
        void (*set)(SessionManager&);
    };
    // The lambdas capture nothing, so they convert to plain function pointers. The empty ones
    // leave the levels as a new world has them, which is what locked means here.
    const Case cases[] = {
        {"shield locked", 1, [](SessionManager&) {}},
        {"shield on", 1,
         [](SessionManager& s) {
             s.shieldLevel = 1;
             s.shieldState = true;
         }},
        {"magnet on", 2,
         [](SessionManager& s) {
             s.magnetLevel = 1;
             s.magnetState = true;
         }},
        {"magnet in light-speed", 2,
         [](SessionManager& s) {
             s.magnetLevel = 1;
             s.superspeedState = true;
         }},
        {"doubler on", 3,
         [](SessionManager& s) {
             s.doubleLevel = 1;
             s.doubleState = true;
         }},
        {"light-speed on", 4,
         [](SessionManager& s) {
             s.superspeedLevel = 1;
             s.superspeedState = true;
         }},
        {"light-speed locked", 4, [](SessionManager&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWorld w(Near());
        // Applied before the point is spawned, so the state is in place whenever the decision is
        // made.
        c.set(*w.ses);
        w.scene().random().Script({c.draw});
        GameObject* point = w.SpawnPoint("PowerupSpawnPoint", Below(5));
        w.runner().StepSeconds(0.3);
        // A created power-up would be a child of its point, so no children means nothing appeared.
        EXPECT_EQ(point->transform()->childCount(), 0);
        // Shows that the decision was really taken. Without this check, a point that was still
        // waiting would pass the one above.
        EXPECT_FALSE(point->GetComponent<Collectible>()->isDecidingPowerup);
    }
}

// ---- Collection ---------------------------------------------------------------------------------

struct PickupCase {
    const char* name;
    // A pointer to a member, not to a template: the table is built before any world exists and is
    // applied to each world's own pickups.
    const Template PickupTemplates::*pickup;
    int32_t wapples;
    int32_t cupcakes;
};

TEST(Pickups, TheWaferCollectsEachKind) {
    const PickupCase cases[] = {
        {"wapple", &PickupTemplates::wapple, 1, 0},
        {"triple wapple", &PickupTemplates::wapplex3, 3, 0},
        {"cupcake", &PickupTemplates::cupcake, 0, 1},
    };
    for (const PickupCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWorld w;
        w.Go();
        // Cupcakes are compared with the count before the pickup, while wapplesEarned is expected
        // to start from 0.
        const int32_t cupcakes = w.ses->cupcake;
        GameObject* pickup = w.Spawn(w.pickups.*c.pickup, w.wafer->transform()->position());
        // Copied now because the object is gone by the time the tag is counted at the end, and its
        // pointer must not be used then.
        const std::string tag = pickup->tag;
        w.runner().StepFrames(2);
        EXPECT_EQ(w.ses->wapplesEarned, c.wapples);
        EXPECT_EQ(w.ses->cupcake, cupcakes + c.cupcakes);
        // Two frames in, the pickup has been credited but still exists, playing its clip. It
        // disappears only during the 0.35 s that follow.
        EXPECT_EQ(pickup->GetComponent<Animator>()->currentClipName(), "Collected");
        EXPECT_EQ(w.Sounds("PlayOneShot", "wappleCollected"), 1);
        w.runner().StepSeconds(0.35);
        EXPECT_EQ(w.CountTagged(tag), 0);
    }
}

TEST(Pickups, EachTemplateHasItsTagLookAndCollectedClip) {
    PlayerWorld w;
    const std::pair<const Template PickupTemplates::*, const char*> kinds[] = {
        {&PickupTemplates::wapple, "C_Wapple"},   {&PickupTemplates::wapplex3, "C_Wapplex3"},
        {&PickupTemplates::cupcake, "C_Cupcake"}, {&PickupTemplates::doubler, "C_Double"},
        {&PickupTemplates::magnet, "C_Magnet"},   {&PickupTemplates::superspeed, "C_SuperSpeed"},
        {&PickupTemplates::shield, "C_Shield"},
    };
    std::vector<std::string> looks;
    for (const auto& [pickup, tag] : kinds) {
        SCOPED_TRACE(tag);
        // Spawned 30 units below the wafer's height, out of its way, so nothing collects the
        // pickup while its parts are inspected.
        GameObject* go = w.Spawn(w.pickups.*pickup, {0, -30, 0});
        EXPECT_EQ(go->tag, tag);
        auto* sprite = go->GetComponent<SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        // The list holds the looks of the kinds already visited, so a count of 0 means that no two
        // kinds share a look.
        EXPECT_EQ(std::count(looks.begin(), looks.end(), sprite->look), 0) << sprite->look;
        looks.push_back(sprite->look);
        EXPECT_NE(go->GetComponent<CircleCollider2D>(), nullptr);
        auto* anim = go->GetComponent<Animator>();
        ASSERT_NE(anim, nullptr);
        EXPECT_TRUE(anim->SetTrigger("Collected"));
    }
}

TEST(Pickups, PowerupsStartOnceAndAreLostWhileActive) {
    PlayerWorld w;
    w.Go();
    SessionManager& s = *w.ses;
    // Far longer than the few frames stepped here, so no power-up runs out on its own and changes
    // a later check.
    s.magnetDuration = s.doubleDuration = s.shieldDuration = s.superspeedDuration = 30;
    const Vec3 at = w.wafer->transform()->position();

    w.Spawn(w.pickups.shield, at);
    w.runner().StepFrames(2);
    EXPECT_TRUE(s.shieldState);
    w.Spawn(w.pickups.doubler, at);
    w.runner().StepFrames(2);
    EXPECT_TRUE(s.doubleState);
    // Taken after the first doubler, so a second doubling would show as a different value.
    const int32_t doubled = s.sessionMultiplier;
    w.Spawn(w.pickups.magnet, at);
    w.runner().StepFrames(2);
    EXPECT_TRUE(s.magnetState);

    // A second doubler is used up without doubling again.
    w.Spawn(w.pickups.doubler, at);
    w.runner().StepFrames(2);
    EXPECT_EQ(s.sessionMultiplier, doubled);

    // Light-speed ends the magnet; a magnet taken during light-speed is lost.
    w.Spawn(w.pickups.superspeed, at);
    w.runner().StepFrames(2);
    EXPECT_TRUE(s.superspeedState);
    w.Spawn(w.pickups.magnet, at);
    w.runner().StepFrames(2);
    // Counted over the whole test: the second doubler, the light-speed pickup and the lost magnet
    // add nothing to the three.
    EXPECT_EQ(w.Sounds("Play", "powerupOn"), 3);  // shield, doubler, magnet
}

// Whether a power-up counts depends on the level, the kind and sometimes the state. At level 18 a
// doubler counts and a magnet does not; at 22 a doubler counts unless the wafer has crashed; at 23
// light-speed counts only with a shield on.
TEST(Pickups, PowerupUseCountsAtTheQuestLevels) {
    struct Case {
        int32_t level;
        const Template PickupTemplates::*pickup;
        bool crashed;
        bool shielded;
        int32_t used;
    };
    const Case cases[] = {
        {2, &PickupTemplates::magnet, false, false, 1},
        {14, &PickupTemplates::shield, false, false, 1},
        {22, &PickupTemplates::doubler, false, false, 1},
        {22, &PickupTemplates::doubler, true, false, 0},
        {18, &PickupTemplates::doubler, false, false, 1},
        {18, &PickupTemplates::magnet, false, false, 0},
        {8, &PickupTemplates::magnet, false, false, 1},
        {25, &PickupTemplates::magnet, false, false, 1},
        {20, &PickupTemplates::superspeed, false, false, 1},
        {23, &PickupTemplates::superspeed, false, true, 1},
        {23, &PickupTemplates::superspeed, false, false, 0},
        {9, &PickupTemplates::shield, false, false, 1},
        {5, &PickupTemplates::shield, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerWorld w;
        w.Go();
        // The case's level goes into gameMultiplier. This and the states below must be set before
        // the spawn, since collecting the pickup reads them.
        w.ses->gameMultiplier = c.level;
        w.ses->isCrashed = c.crashed;
        w.ses->shieldState = c.shielded;
        w.ses->powerupsUsed = 0;
        w.Spawn(w.pickups.*c.pickup, w.wafer->transform()->position());
        w.runner().StepFrames(2);
        EXPECT_EQ(w.ses->powerupsUsed, c.used);
    }
}

TEST(Pickups, QuickWapplesRaiseThePitchUntilAGapBreaksTheChain) {
    PlayerWorld w;
    w.Go();
    w.ses->wappleSFXTolerance = 0.5f;
    AudioSource& sound = *w.audio->wappleCollected;
    sound.pitch = 1.0f;
    // Spawns a wapple right on the wafer and steps two frames, enough for it to be collected and
    // its sound played before the pitch is read.
    auto take = [&] {
        w.Spawn(w.pickups.wapple, w.wafer->transform()->position());
        w.runner().StepFrames(2);
    };
    take();  // the chain begins
    EXPECT_FLOAT_EQ(sound.pitch, 1.0f);
    // 0.3 s plus the frames of a take stays under the tolerance of 0.5 s, so the next wapple
    // continues the chain and adds 0.1 to the pitch.
    w.runner().StepSeconds(0.3);
    take();
    EXPECT_FLOAT_EQ(sound.pitch, 1.1f);
    w.runner().StepSeconds(0.3);
    take();
    EXPECT_FLOAT_EQ(sound.pitch, 1.2f);
    w.runner().StepSeconds(1.0);
    take();  // too late: back to 1 and no chain
    EXPECT_FLOAT_EQ(sound.pitch, 1.0f);
    // The late wapple does not open a new chain itself.
    EXPECT_FALSE(w.ses->firstWappleCollected);
    EXPECT_EQ(w.Sounds("PlayOneShot", "wappleCollected"), 4);
}

TEST(Pickups, TheShredderRemovesAPickupWithoutEffect) {
    PlayerWorld w;
    w.Go();
    GameObject* shredder = w.scene().CreateObject("Shredder");
    shredder->tag = "Shredder";
    // Far below the wafer, so the pickup placed at the same spot can touch only the shredder.
    shredder->transform()->SetPosition({9.98f, -30, 0});
    shredder->AddComponent<BoxCollider2D>()->size = {20, 1};
    // A Ref turns false once its object is destroyed; a raw pointer would be left dangling and
    // could not be tested.
    Ref<GameObject> pickup = w.Spawn(w.pickups.cupcake, {9.98f, -30, 0});
    const int32_t cupcakes = w.ses->cupcake;
    w.runner().StepFrames(2);
    EXPECT_FALSE(pickup);
    EXPECT_EQ(w.ses->cupcake, cupcakes);
    EXPECT_EQ(w.Sounds("PlayOneShot", "wappleCollected"), 0);
}

// ---- Magnet -------------------------------------------------------------------------------------

TEST(Magnet, CatchesPickupsInReachAndPullsThemOntoTheWafer) {
    PlayerWorld w;
    w.Go();
    w.ses->magnetState = true;
    w.ses->magnetMaxDistance = 5;
    // 2.3 across and 4 down from the wafer is about 4.6 units, inside the magnet's 5. The next
    // pickup, 4.6 across and 8 down, is about 9.2 away and stays out of reach.
    GameObject* near = w.Spawn(w.pickups.wapple, {12.28f, -4, 0});
    GameObject* far = w.Spawn(w.pickups.wapple, {5.38f, -8, 0});
    Ref<GameObject> farRef = far;
    auto* c = near->GetComponent<Collectible>();
    w.runner().StepFrames(2);
    EXPECT_TRUE(c->pulled);
    EXPECT_FALSE(far->GetComponent<Collectible>()->pulled);
    // An uncaught pickup keeps its repeating distance check, while the caught one has stopped it.
    EXPECT_TRUE(far->GetComponent<Collectible>()->IsInvoking("CheckDistanceToWafer"));
    EXPECT_FALSE(c->IsInvoking("CheckDistanceToWafer"));
    w.runner().StepSeconds(0.5);
    EXPECT_EQ(w.ses->wapplesEarned, 1);
    ASSERT_TRUE(farRef);
    // Compared exactly: a pickup out of reach must not drift at all.
    EXPECT_EQ(far->transform()->position(), Vec3(5.38f, -8, 0));
    // One repeating check for the pickup out of reach, however many frames pass.
    const size_t timers = w.scene().timers().count();
    w.runner().StepFrames(30);
    EXPECT_EQ(w.scene().timers().count(), timers);
}

TEST(Magnet, LetsGoOutOfReachButNeverDuringLightSpeed) {
    for (bool lightSpeed : {false, true}) {
        SCOPED_TRACE(lightSpeed ? "light-speed" : "magnet");
        PlayerTuning t;
        t.magnetPos = 0;  // the first pulled frame does not move the pickup
        PlayerWorld w(t);
        w.Go();
        w.ses->magnetState = true;
        w.ses->superspeedState = lightSpeed;
        w.ses->magnetMaxDistance = 5;
        // 4 units from the wafer against a reach of 5, so the first frame catches it.
        GameObject* pickup = w.Spawn(w.pickups.wapple, {9.98f, -4, 0});
        auto* c = pickup->GetComponent<Collectible>();
        w.runner().StepFrames(1);
        ASSERT_TRUE(c->pulled);
        // The wafer jumps far away before the pull gets going.
        w.wafer->transform()->SetPosition({9.98f, 40, 0});
        w.runner().StepFrames(1);
        // With the wafer now 44 units away, the plain magnet lets go and light-speed keeps its
        // hold, so the expected value is the case's own flag.
        EXPECT_EQ(c->pulled, lightSpeed);
    }
}

TEST(Magnet, CaughtPickupWaitsWhileTheWaferIsSeeThrough) {
    PlayerWorld w;
    w.Go();
    w.ses->magnetState = true;
    w.ses->magnetMaxDistance = 5;
    GameObject* pickup = w.Spawn(w.pickups.wapple, {9.98f, -4, 0});
    w.runner().StepFrames(1);
    ASSERT_TRUE(pickup->GetComponent<Collectible>()->pulled);
    w.parts.behaviour->TemporaryInvisible();
    // Read after the wafer turns see-through, so any movement during the next second would show up
    // as a difference.
    const Vec3 at = pickup->transform()->position();
    w.runner().StepSeconds(1);
    EXPECT_EQ(pickup->transform()->position(), at);
    w.runner().StepSeconds(1.5);  // the collider is back: the pull goes on and the wafer takes it
    EXPECT_EQ(w.ses->wapplesEarned, 1);
}

// Both objects have the same collider and are given no position, so they lie on the receiver
// alike. Only the tag tells them apart, and it alone decides which one is removed.
TEST(WappleTransferReceiver, RemovesOnlyTheFlyingWapplesThatReachIt) {
    GameObject* flying = nullptr;
    GameObject* other = nullptr;
    // The setup function fills both pointers while the runner is being constructed, so they may be
    // used only after this statement.
    HeadlessRunner r([&](Scene& scene) {
        GameObject* receiver = scene.CreateObject("WappleIcon");
        receiver->AddComponent<BoxCollider2D>();
        receiver->AddComponent<WappleTransfer>();
        flying = scene.CreateObject("Flying");
        flying->tag = "WappleTransfer";
        flying->AddComponent<BoxCollider2D>();
        other = scene.CreateObject("Other");
        other->tag = "C_Wapple";
        other->AddComponent<BoxCollider2D>();
    });
    // Taken before any frame runs, while both objects still exist.
    Ref<GameObject> flyingRef = flying, otherRef = other;
    r.StepFrames(2);
    EXPECT_FALSE(flyingRef);
    EXPECT_TRUE(otherRef);
}

}  // namespace
}  // namespace velmora::test
