// SaveSystem: the player's fields make the round trip through the save file, with the load
// rules of the record.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/persistence/Save.h"
#include "game/persistence/SaveStore.h"
#include "game/persistence/SaveSystem.h"
#include "game/session/SessionManager.h"
#include "tests/harness/TempFolder.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// A SessionManager and its SaveSystem on one object, without the rest of the screen.
struct Holder {
    Scene scene;
    SessionManager* ses = nullptr;
    SaveSystem* ss = nullptr;
    explicit Holder(const std::string& folder) {
        // Set before any object is built, so the path is in place before a component exists to
        // read it.
        scene.application().persistentDataPath = folder;
        scene.Build([&] {
            GameObject* go = scene.CreateObject("GameController");
            ss = go->AddComponent<SaveSystem>();
            ses = go->AddComponent<SessionManager>();
        });
        ses->LoadPlayer();  // the way start-up finds its SaveSystem
    }
};

// The counters from 11 to 35 each have a number of their own, so a pair of fields swapped on the
// way out or on the way in compares unequal. Small levels, modes and flags do share values and are
// covered less sharply. A new saved field needs a value here that differs from its default, or its
// loss would go unnoticed.
TEST(SaveSystem, EverySavedFieldComesBack) {
    TempFolder folder;
    Holder a(folder.str());
    SessionManager& s = *a.ses;
    s.isFirstTimeOpened = true;
    s.isTutorialCompleted = true;
    s.highScoreRegular = 11;
    s.highScoreExtreme = 12;
    s.gameMultiplier = 13;
    s.totalWapples = 14;
    s.choco = 5;
    s.cupcake = 16;
    s.headstartsCount = 17;
    s.doubleWapplesCount = 18;
    s.magnetLevel = 1;
    s.shieldLevel = 2;
    s.superspeedLevel = 3;
    s.rareWapplesLevel = 4;
    s.doubleLevel = 5;
    s.backgroundMusicVolume = 0.25f;
    s.sfxVolume = 0.75f;
    s.gameMode = 2;
    s.controlMode = 1;
    s.activeWaferID = 7;
    s.isWaferObtained = std::vector<bool>(15, false);
    s.isWaferObtained[3] = true;
    // The dates differ in ticks and not all have the same kind, so a load that dropped the kind or
    // mixed up two dates would show.
    s.appStart = DateTime{637'000'000'000'000'000, DateTimeKind::Utc};
    s.lastOnline = DateTime{637'000'000'100'000'000, DateTimeKind::Unspecified};
    // A negative span checks that the sign survives too.
    s.totalWhileOffline = TimeSpan{-123456789};
    s.isFlagged = true;
    s.offlineGameplayAmount = 19;
    s.warningCount = 20;
    s.isTodayRewardEarned = true;
    s.dailyRewardDate = 21;
    s.lastClaimed = DateTime{637'000'000'200'000'000, DateTimeKind::Utc};
    s.cachedChocoSliderValue = 22;
    s.cachedChocoAmount = 23;
    s.lastHRClaimed = DateTime{637'000'000'300'000'000, DateTimeKind::Utc};
    s.isUpdateDue = true;
    s.lastRecordedVersion = "1.2.3";
    s.progressQuest = {1, 2, 3};
    s.isCompleted = {true, false, true};
    s.waferEaten = 24;
    s.powerupsUsed = 25;
    s.headstartsUsed = 26;
    s.doubleWapplesUsed = 27;
    s.wappleSpent = 28;
    s.cupcakeSpent = 29;
    s.purpleWapplesCollected = 30;
    s.gameplayCount = 31;
    s.pulledWapples = 32;
    s.hasRunOutOfChoco = true;
    s.spinCount = 33;
    s.screenshotsTaken = 34;
    s.timesOpened = 35;
    s.hasRated = true;
    s.SavePlayer();
    // Completes the pending write. Without it the second Holder could read the folder before the
    // file is there.
    a.ss->FlushSaves();
    Save written = SaveSystem::ToSave(s);

    // A second scene on the same folder starts with default fields, so whatever matches below can
    // only have come through the file.
    Holder b(folder.str());
    Save read = SaveSystem::ToSave(*b.ses);
    // Every member compares equal, dates with their kinds.
    int compared = 0;
    // Members are paired by name: for each member of one save the inner visit runs over the whole
    // other save and skips the names that differ.
    ForEachSaveMember(written, [&](const char* name, const auto& member) {
        ForEachSaveMember(read, [&](const char* other, const auto& back) {
            if (std::string(name) != other) return;
            using A = std::decay_t<decltype(member)>;
            using B = std::decay_t<decltype(back)>;
            // The inner lambda is compiled for every pair of member types, including pairs that
            // have no comparison between them. The compile-time test keeps those out, while the
            // name test above works only at run time.
            if constexpr (std::is_same_v<A, B>) {
                if constexpr (std::is_same_v<A, DateTime>)
                    EXPECT_TRUE(member.SameAs(back)) << name;
                else
                    EXPECT_TRUE(member == back) << name;
                ++compared;
            }
        });
    });
    // Guards against a hollow pass: a member that found no partner of the same name and type would
    // otherwise be skipped in silence.
    EXPECT_EQ(compared, kSaveMemberCount);
}

// A stored multiplier of 0 loads as 1 and a music volume of 0 as full volume, while an effects
// volume of 0.01 is taken as it is. An absent array leaves the session's own in place, and one
// that is present replaces it whatever its length, here four entries.
TEST(SaveSystem, LoadRulesAndAbsentArrays) {
    TempFolder folder;
    Save save;
    save.savedMultiplier = 0;
    save.savedMusicVolume = 0.0f;
    save.savedSfxVolume = 0.01f;
    save.savedObtainedWafer.reset();
    save.savedProgressQuest = std::vector<int32_t>{4, 5, 6, 7};
    save.savedIsCompleted.reset();
    // Written through the store directly, so the file holds exactly these values without passing
    // through a session first.
    ASSERT_TRUE(SaveStore(folder.str()).Write(save).ok);

    Holder h(folder.str());
    EXPECT_EQ(h.ses->gameMultiplier, 1);
    EXPECT_EQ(h.ses->backgroundMusicVolume, 1.0f);
    EXPECT_EQ(h.ses->sfxVolume, 0.01f);
    EXPECT_EQ(h.ses->isWaferObtained.size(), 15u);  // kept
    EXPECT_EQ(h.ses->isCompleted.size(), 3u);       // kept
    EXPECT_EQ(h.ses->progressQuest, (std::vector<int32_t>{4, 5, 6, 7}));
    EXPECT_FALSE(h.ses->lastRecordedVersion.has_value());
}

// The load rules apply only to a record that was read. Without a file the multiplier stays at its
// initial 0 rather than becoming 1; raising it for a new player is left to the start-up of the
// screen.
TEST(SaveSystem, NoFileChangesNothing) {
    TempFolder folder;
    Holder h(folder.str());
    EXPECT_FALSE(h.ses->isFirstTimeOpened);
    EXPECT_EQ(h.ses->gameMultiplier, 0);
    EXPECT_EQ(h.ses->dailyRewardDate, 1);
}

}  // namespace
