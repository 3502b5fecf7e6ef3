// AudioManager: its sources and the volumes it writes to the mixer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "game/flow/GameManager.h"
#include "game/screens/AudioManager.h"
#include "game/session/SessionManager.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/TempFolder.h"

using namespace velmora;
using namespace velmora::test;

namespace {

// Runs the whole game in a GameHarness and checks what arrives at the audio side: decibels in the
// mixer's parameters, the state of the sources and the log of started sounds. The volumes come
// from the session, so a test either sets them there after the first frame or lets a saved record
// carry them into a second harness on the same data folder. Time moves as the harness is stepped,
// so a sound or a fade is checked after the step that brings it.
float Param(GameHarness& game, const char* name) {
    float db = 1234;
    EXPECT_TRUE(game.scene().audio().mixer.GetFloat(name, db)) << name;
    return db;
}

TEST(AudioManager, VolumesToDecibels) {
    struct Case {
        float volume, music;
    };
    // 20 times the natural logarithm of the volume: 0.5 gives 20 * -0.6931 = -13.863, and 0.1
    // gives 20 * -2.3026 = -46.052.
    const Case cases[] = {{1.0f, 0.0f}, {0.5f, -13.863f}, {0.1f, -46.052f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(AudioManager::VolumeToDecibels(c.volume), c.music, 1e-3) << c.volume;
    }
    // No logarithm of 0 or below: the quietest level instead, a finite number.
    const float quietest = AudioManager::VolumeToDecibels(AudioManager::kQuietestVolume);
    // NaN compares false with everything, so a plain test for v <= 0 would let it through to the
    // logarithm.
    for (float v : {0.0f, -0.5f, std::nanf("")}) {
        EXPECT_TRUE(std::isfinite(AudioManager::VolumeToDecibels(v)));
        EXPECT_EQ(AudioManager::VolumeToDecibels(v), quietest);
    }
}

TEST(AudioManager, AppliesTheSavedVolumesAndStartsTheMenuMusic) {
    GameHarness game;
    game.StepFrames(1);
    // Set after the first frame and before the music starts: the -13.863 below shows that the
    // session is read later than this line.
    game.ses().backgroundMusicVolume = 0.5f;
    game.ses().sfxVolume = 1.0f;
    AudioSource* music = game.audio().mainMenuMusic;
    EXPECT_FALSE(music->isPlaying());
    game.StepSeconds(0.15);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(Param(game, "musicVol"), -13.863f, 1e-3);
    // Effects sit 2 dB above the music's curve, so full volume is 0 + 2.
    EXPECT_NEAR(Param(game, "sfxVol"), 2.0f, 1e-4);
    EXPECT_EQ(music->outputGroup, "Music");
    EXPECT_EQ(game.audio().buttonClick->outputGroup, "SFX");
}

TEST(AudioManager, TheSavedVolumesAreInTheMixerBeforeTheFirstSound) {
    TempFolder data;
    {
        // The inner scope ends the first game before the second opens the folder; the folder
        // object outlives both.
        GameHarness first({.dataFolder = data.path()});
        first.Settle();
        first.ses().backgroundMusicVolume = 0.01f;
        first.ses().sfxVolume = 0.01f;
        first.ses().SavePlayer();
    }
    GameHarness game({.dataFolder = data.path()});
    game.StepFrames(1);  // the first frame's sounds reach the device after it
    EXPECT_NEAR(Param(game, "musicVol"), -92.103f, 1e-2);
    EXPECT_NEAR(Param(game, "sfxVol"), -90.103f, 1e-2);
}

// How often the click was started in what the game has played since recording began.
int Clicks(GameHarness& game) {
    int n = 0;
    // rfind with position 0 matches at the start of the line alone, and the space after the name
    // keeps a longer source name from counting.
    for (const std::string& line : game.scene().audio().log)
        if (line.rfind("Play buttonClick ", 0) == 0 ||
            line.rfind("PlayOneShot buttonClick ", 0) == 0)
            ++n;
    return n;
}

TEST(AudioManager, OnePressOneClick) {
    struct Case {
        const char* what;
        std::function<void(GameHarness&)> press;
    } cases[] = {
        {"Play with the tutorial due (the button and the tutorial's first page)",
         [](GameHarness& g) { ASSERT_TRUE(g.Click(paths::Play)); }},
        {"the hourly reward, not claimable",
         [](GameHarness& g) { ASSERT_TRUE(g.Click("Canvas/Menu/Buttons/HourlyReward")); }},
        {"the hourly reward, claimable",
         [](GameHarness& g) {
             g.ses().isHourlyRewardAvailable = true;
             g.gm().HourlyRewardButtonClick();
         }},
        {"closing the store",
         [](GameHarness& g) {
             g.gm().StoreButtonClick();
             g.StepSeconds(0.5);
             // Recording is already on here, so the click that opened the store has to be dropped
             // before the close is counted.
             g.scene().audio().log.clear();
             g.gm().StoreCloseOnClick();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game;
        game.Settle();
        game.StepSeconds(2.0);  // the launch's own clicks are over
        game.scene().audio().record = true;
        c.press(game);
        game.StepFrames(3);
        EXPECT_EQ(Clicks(game), 1);
    }
}

TEST(AudioManager, ANewPlayerHearsFullVolume) {
    // From the very first screen, and again at the next start from the saved record.
    GameHarness game;
    game.Settle();
    EXPECT_NEAR(Param(game, "musicVol"), 0.0f, 1e-5);
    EXPECT_NEAR(Param(game, "sfxVol"), 2.0f, 1e-5);
    // The first game is still alive when the second reads the folder, so its record must be
    // written out now.
    game.FlushSaves();
    GameHarness::Options o;
    o.dataFolder = game.dataFolder();
    GameHarness again(o);
    again.Settle();
    EXPECT_NEAR(Param(again, "musicVol"), 0.0f, 1e-5);
    EXPECT_NEAR(Param(again, "sfxVol"), 2.0f, 1e-5);
}

TEST(AudioManager, TwentyFiveSourcesEachWithItsClip) {
    GameHarness game;
    game.StepFrames(1);
    std::set<AudioSource*> distinct;
    for (const auto& slot : AudioManager::Slots()) {
        AudioSource* s = game.audio().*(slot.source);
        ASSERT_NE(s, nullptr) << slot.name;
        ASSERT_NE(s->clip, nullptr) << slot.name;
        EXPECT_EQ(s->clip->name, slot.name);
        // The set drops repeats, so 25 here means that no two slots share a source.
        distinct.insert(s);
    }
    EXPECT_EQ(distinct.size(), 25u);
}

TEST(AudioManager, TheRunFadesTheMenuMusicOutAndAReloadBringsItBack) {
    GameHarness game;
    game.CompleteTutorial();
    game.Settle();
    ASSERT_TRUE(game.StartRun());
    EXPECT_TRUE(game.audio().gameplayMusic->isPlaying());
    game.StepSeconds(1.5);
    EXPECT_FALSE(game.audio().mainMenuMusic->isPlaying());
    // The fade has to give the volume back, or the next start of this source would be silent.
    EXPECT_EQ(game.audio().mainMenuMusic->volume, 1.0f);

    ASSERT_TRUE(game.Click(paths::Pause));
    ASSERT_TRUE(game.Click(paths::PauseMainMenu));
    ASSERT_TRUE(game.Click(paths::Yes));
    game.StepSeconds(0.15);
    EXPECT_TRUE(game.audio().mainMenuMusic->isPlaying());
}

}  // namespace
