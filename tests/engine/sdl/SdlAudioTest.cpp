// Sound on SDL's dummy driver: clips at their length and pitch, commands carried out, channel
// volumes following their sources and mixer groups.
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "tests/engine/sdl/SdlTestSupport.h"

using namespace velmora;

namespace {

// Plays a looping tune and short one-shots through the backend's sound device, then reads the
// mixer's channels back to check lengths, counts and gains. The builder makes the scene's two
// sources and keeps pointers to them here, and the tests steer those sources directly. Nothing
// they ask for reaches the device until the next frame, so a frame comes between each change and
// its check. The builder holds a pointer to this object, which therefore has to be declared before
// the window and outlive its use.
struct Band {
    AudioSource* music = nullptr;
    AudioSource* sfx = nullptr;
    ScreenBuilder Builder() {
        return [this](Scene& s) {
            // The tests set the group's level by this exposed name; the looping source joins the
            // group through its outputGroup.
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

// Samples per second of sound on the device (mono).
double SamplesPerSecond(const SdlAudio& a) {
    return static_cast<double>(a.sampleRate());
}

// The count is copied out of the callback, so it is a snapshot: a short one-shot may end right
// after it.
int PlayingChannels(const SdlAudio& a) {
    int n = 0;
    a.Inspect([&](const ChannelMixer& m) { n = m.PlayingChannels(); });
    return n;
}

int PausedChannels(const SdlAudio& a) {
    int n = 0;
    a.Inspect([&](const ChannelMixer& m) { n = m.PausedChannels(); });
    return n;
}

}  // namespace

TEST(SdlAudio, AClipPlaysForItsLengthAtTheSourcesPitch) {
    Band band;
    DummyWindow w(band.Builder());
    ASSERT_TRUE(w.backend);
    const SdlAudio& audio = *w.impl().audio;
    EXPECT_FALSE(audio.isOpen()) << "the sound device waits for the first frame shown";
    // This frame opens the device, and the expected lengths below need its sample rate.
    w.Frames(1);
    ASSERT_TRUE(audio.isOpen());
    struct Case {
        float pitch;
        double seconds;  // one round of the one-second tune
    } cases[] = {{1.0f, 1.0}, {2.0f, 0.5}, {0.5f, 2.0}, {1.25f, 0.8}};
    for (const Case& c : cases) {
        band.music->pitch = c.pitch;
        band.music->Play();  // the loop starts over at the new pitch
        w.Frames(1);
        size_t length = 0;
        int playing = 0;
        audio.Inspect([&](const ChannelMixer& m) {
            playing = m.PlayingChannels();
            // Which channel took the new round is not known here, so the longest of them all is
            // measured. At 44100 samples a second, pitch 1.25 would give 0.8 x 44100 = 35280.
            for (int i = 0; i < ChannelMixer::kChannels; ++i)
                length = std::max(length, m.Length(i));
        });
        EXPECT_EQ(playing, 1) << "playing again hands the source's sound over to a new round";
        EXPECT_NEAR(static_cast<double>(length), c.seconds * SamplesPerSecond(audio), 1) << c.pitch;
    }
}

TEST(SdlAudio, CommandsPlayPauseAndStopAndAreConsumedEachFrame) {
    Band band;
    DummyWindow w(band.Builder());
    ASSERT_TRUE(w.backend);
    band.music->Play();
    band.music->PlayOneShot(w.scene->audio().GetClip("Blip"));  // over what plays
    band.sfx->PlayOneShot(w.scene->audio().GetClip("Blip"));
    SdlAudio& audio = *w.impl().audio;
    w.Frames(1);
    EXPECT_TRUE(w.scene->audio().commands().empty());
    // The loop, its source's one-shot and the other source's one-shot each hold a channel of their
    // own.
    EXPECT_EQ(PlayingChannels(audio), 3);
    band.music->Pause();
    w.Frames(1);
    EXPECT_EQ(PausedChannels(audio), 2) << "pausing a source pauses its one-shots too";
    band.music->UnPause();
    w.Frames(1);
    EXPECT_EQ(PausedChannels(audio), 0);
    band.music->Stop();
    w.Frames(1);
    EXPECT_LE(PlayingChannels(audio), 1) << "only the other source's short one-shot may still play";
    // That one runs out on the mixer's own thread; its channel is then free again.
    for (int i = 0; i < 200 && PlayingChannels(audio) > 0; ++i) SDL_Delay(10);
    w.Frames(1);
    EXPECT_EQ(PlayingChannels(audio), 0);
}

TEST(SdlAudio, ChannelVolumeFollowsTheSourceAndItsMixerGroupEveryFrame) {
    Band band;
    DummyWindow w(band.Builder());
    ASSERT_TRUE(w.backend);
    band.music->volume = 0.5f;
    band.music->Play();
    w.Frames(1);
    const SdlAudio& audio = *w.impl().audio;
    // The channel is looked up once and read in every step below, which works because the looping
    // tune keeps playing on it.
    int channel = -1;
    audio.Inspect([&](const ChannelMixer& m) {
        for (int i = 0; i < ChannelMixer::kChannels; ++i)
            if (m.IsPlaying(i)) channel = i;
    });
    ASSERT_GE(channel, 0);
    // The wanted gain is volume x 10^(decibels / 20): 0.2 at 12 dB is 0.2 x 3.981 = 0.796. At 18
    // dB the product would be 7.94, so the limit of 4 shows.
    struct Step {
        float volume, decibels;
        bool mute;
        float want;
    } steps[] = {
        {0.5f, 0, false, 0.5f},         {1.0f, 0, false, 1.0f},  {1.0f, -6.0206f, false, 0.5f},
        {0.5f, -6.0206f, false, 0.25f}, {1.0f, 0, true, 0.0f},   {0.2f, 12, false, 0.796f},
        {1.0f, 2, false, 1.259f},  // above the clip's own level: the top of a volume control
        {1.0f, 12, false, 3.981f},      {1.0f, 18, false, 4.0f},  // held at the mixer's most
    };
    // Each step sets volume, mute and level anew, so none leans on the one before.
    for (const Step& s : steps) {
        band.music->volume = s.volume;
        band.music->mute = s.mute;
        w.scene->audio().mixer.SetFloat("MusicVolume", s.decibels);
        w.Frames(1);
        float gain = -1;
        audio.Inspect([&](const ChannelMixer& m) { gain = m.Gain(channel); });
        EXPECT_NEAR(gain, s.want, 0.002f) << s.volume << " at " << s.decibels << " dB";
    }
}
