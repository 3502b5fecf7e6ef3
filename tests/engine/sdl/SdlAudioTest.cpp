// Sound on SDL's dummy driver: clips at their length and pitch, commands carried out, channel
// volumes following their sources and mixer groups.
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "tests/engine/sdl/SdlTestSupport.h"

using namespace velmora;

namespace {

struct Band {
    AudioSource* music = nullptr;
    AudioSource* sfx = nullptr;
    ScreenBuilder Builder() {
        return [this](Scene& s) {
            s.audio().mixer.Expose("MusicVolume", "Music", 0);
            s.audio().AddClip({"Tune", 1.0f, {SynthRecipe::Kind::Tune, {440, 550}, 0.25f, 0.5f}});
            s.audio().AddClip({"Blip", 0.1f, {SynthRecipe::Kind::Tone, {880}, 0.1f, 0.5f}});
            music = s.CreateObject("Music")->AddComponent<AudioSource>();
            music->clip = s.audio().GetClip("Tune");
            music->loop = true;
            music->outputGroup = "Music";
            sfx = s.CreateObject("Sfx")->AddComponent<AudioSource>();
        };
    }
};

// Bytes of a chunk per second of sound at the device's format (16-bit samples).
size_t BytesPerSecond(const SdlAudio& a) {
    return static_cast<size_t>(a.sampleRate()) * a.outputChannels() * 2;
}

int PlayingChannels() {
    return Mix_Playing(-1);
}

}  // namespace

TEST(SdlAudio, ClipsAreSynthesisedAtTheirLengthAndResampledOncePerPitch) {
    Band band;
    DummyWindow w(band.Builder());
    ASSERT_TRUE(w.backend);
    SdlAudio& audio = *w.impl().audio;
    ASSERT_TRUE(audio.isOpen());
    AudioClipPtr blip = w.scene->audio().GetClip("Blip");
    struct Case {
        float pitch;
        double seconds;
    } cases[] = {{1.0f, 0.1}, {2.0f, 0.05}, {0.5f, 0.2}, {1.25f, 0.08}};
    for (const Case& c : cases) {
        Mix_Chunk* chunk = audio.ChunkFor(blip, c.pitch);
        ASSERT_NE(chunk, nullptr);
        EXPECT_NEAR(static_cast<double>(chunk->alen), c.seconds * BytesPerSecond(audio), 8)
            << c.pitch;
        EXPECT_EQ(audio.ChunkFor(blip, c.pitch), chunk) << "the same pitch reuses its copy";
    }
    EXPECT_EQ(audio.ChunkFor(blip, 1.001f), audio.ChunkFor(blip, 1.0f))
        << "pitches are told apart to a hundredth";
    w.Frames(1);
    EXPECT_EQ(audio.synthesizedClips(), 1u) << "on the dummy driver only what plays is made";
}

TEST(SdlAudio, WithTheLibraryMadeAheadEveryClipIsMadeAfterTheFirstFrameAndOnceOnly) {
    Band band;
    DummyWindow w(band.Builder());
    ASSERT_TRUE(w.backend);
    SdlAudio& audio = *w.impl().audio;
    audio.MakeLibraryAhead(true);  // as with a sound device
    EXPECT_EQ(audio.synthesizedClips(), 0u) << "nothing is made before the first frame";
    w.Frames(1);
    audio.WaitForLibrary();
    EXPECT_EQ(audio.synthesizedClips(), 2u);
    Mix_Chunk* tune = audio.ChunkFor(w.scene->audio().GetClip("Tune"), 1.0f);
    ASSERT_NE(tune, nullptr);
    EXPECT_NEAR(static_cast<double>(tune->alen), 1.0 * BytesPerSecond(audio), 8);

    // A reloaded screen brings the same library again: nothing is made twice, and what was
    // made still plays.
    w.scene->Reload();
    w.Frames(2);
    audio.WaitForLibrary();
    EXPECT_EQ(audio.synthesizedClips(), 2u);
    EXPECT_EQ(audio.ChunkFor(w.scene->audio().GetClip("Tune"), 1.0f), tune);
}

TEST(SdlAudio, CommandsPlayPauseAndStopAndAreConsumedEachFrame) {
    Band band;
    DummyWindow w(band.Builder());
    ASSERT_TRUE(w.backend);
    band.music->Play();
    band.music->PlayOneShot(w.scene->audio().GetClip("Tune"));  // over what plays
    band.sfx->PlayOneShot(w.scene->audio().GetClip("Blip"));
    w.Frames(1);
    EXPECT_TRUE(w.scene->audio().commands().empty());
    EXPECT_EQ(PlayingChannels(), 3);
    band.music->Pause();
    w.Frames(1);
    EXPECT_EQ(Mix_Paused(-1), 2) << "pausing a source pauses its one-shots too";
    band.music->UnPause();
    w.Frames(1);
    EXPECT_EQ(Mix_Paused(-1), 0);
    band.music->Stop();
    w.Frames(1);
    EXPECT_LE(PlayingChannels(), 1) << "only the other source's short one-shot may still play";
    // That one runs out on the mixer's own thread; its channel is then free again.
    for (int i = 0; i < 200 && PlayingChannels() > 0; ++i) SDL_Delay(10);
    w.Frames(1);
    EXPECT_EQ(PlayingChannels(), 0);
}

TEST(SdlAudio, ChannelVolumeFollowsTheSourceAndItsMixerGroupEveryFrame) {
    Band band;
    DummyWindow w(band.Builder());
    ASSERT_TRUE(w.backend);
    band.music->volume = 0.5f;
    band.music->Play();
    w.Frames(1);
    int channel = -1;
    for (int i = 0; i < MIX_CHANNELS * 4; ++i)
        if (Mix_Playing(i)) channel = i;
    ASSERT_GE(channel, 0);
    struct Step {
        float volume, decibels;
        bool mute;
        int want;
    } steps[] = {
        {0.5f, 0, false, 64},        {1.0f, 0, false, 128}, {1.0f, -6.0206f, false, 64},
        {0.5f, -6.0206f, false, 32}, {1.0f, 0, true, 0},    {0.2f, 12, false, 101},
    };
    for (const Step& s : steps) {
        band.music->volume = s.volume;
        band.music->mute = s.mute;
        w.scene->audio().mixer.SetFloat("MusicVolume", s.decibels);
        w.Frames(1);
        EXPECT_NEAR(Mix_Volume(channel, -1), s.want, 1)
            << s.volume << " at " << s.decibels << " dB";
    }
}
