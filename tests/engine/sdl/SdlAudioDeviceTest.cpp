// Sound through a real SDL device: SDL's disk driver writes what the device plays to a file, so
// what a player would hear can be read back sample by sample.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SynthVoice.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

using namespace velmora;

namespace {

// Points SDL's sound at the disk driver for the life of the object, then puts things back.
class DiskDevice {
  public:
    explicit DiskDevice(const std::filesystem::path& file) {
        if (const char* d = std::getenv("SDL_AUDIODRIVER")) previous_ = d;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        // A fallback to the dummy driver earlier in this process may have pinned it.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    }
    ~DiskDevice() {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (previous_)
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

  private:
    std::optional<std::string> previous_;
};

// A folder of its own for what the device hears, gone with the object.
struct Recording {
    std::filesystem::path dir, file;
    explicit Recording(const std::string& prefix)
        : dir(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))),
          file(dir / "heard.raw") {
        std::filesystem::create_directories(dir);
    }
    ~Recording() { std::filesystem::remove_all(dir); }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;
};

std::vector<int16_t> ReadSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::copy_n(bytes.data(), samples.size() * sizeof(int16_t),
                reinterpret_cast<char*>(samples.data()));
    return samples;
}

int Playing(const SdlAudio& audio) {
    int n = 0;
    audio.Inspect([&](const ChannelMixer& m) { n = m.PlayingChannels(); });
    return n;
}

uint64_t Mixed(const SdlAudio& audio) {
    uint64_t n = 0;
    audio.Inspect([&](const ChannelMixer& m) { n = m.MixedFrames(); });
    return n;
}

// Lets the device's thread play on until nothing does (or a generous while has passed).
void WaitUntilQuiet(const SdlAudio& audio) {
    for (int i = 0; i < 500 && Playing(audio) > 0; ++i) SDL_Delay(10);
}

// Lets the device's thread play `frames` more samples (or a generous while pass).
void WaitForFrames(const SdlAudio& audio, uint64_t frames) {
    const uint64_t until = Mixed(audio) + frames;
    for (int i = 0; i < 500 && Mixed(audio) < until; ++i) SDL_Delay(10);
}

}  // namespace

TEST(SdlAudioDevice, TheDeviceHearsAOneShotExactlyThenALoopRoundAndRoundWithoutASeam) {
    const Recording recording("velmora-disk-audio-");
    const auto& file = recording.file;
    std::vector<int16_t> blip, loop;
    {
        DiskDevice disk(file);
        Scene scene;
        AudioSource* sfx = nullptr;
        AudioSource* music = nullptr;
        scene.SetBuilder([&](Scene& s) {
            s.audio().AddClip({"Blip", 0.05f, {SynthRecipe::Kind::Tone, {880}, 0.1f, 0.5f}});
            s.audio().AddClip({"Hum", 0.03f, {SynthRecipe::Kind::Chord, {220, 330}, 0.1f, 0.4f}});
            sfx = s.CreateObject("Sfx")->AddComponent<AudioSource>();
            music = s.CreateObject("Music")->AddComponent<AudioSource>();
            music->clip = s.audio().GetClip("Hum");
            music->loop = true;
        });
        scene.Load();

        SdlAudio audio;
        std::string note;
        ASSERT_TRUE(audio.Open(note)) << note;
        ASSERT_FALSE(audio.silent()) << note;
        EXPECT_EQ(note, "sound on disk");
        // What each voice makes on its own: the device must hear it unchanged.
        auto alone = [&](const char* name) {
            SynthVoice voice(*scene.audio().GetClip(name), audio.sampleRate(), 1.0f);
            std::vector<int16_t> s(voice.Length());
            s.resize(voice.Render(s.data(), s.size()));
            return s;
        };
        blip = alone("Blip");
        loop = alone("Hum");

        sfx->PlayOneShot(scene.audio().GetClip("Blip"));
        audio.Update(scene);
        WaitUntilQuiet(audio);
        ASSERT_EQ(Playing(audio), 0) << "the one-shot ended and freed its channel";

        music->Play();
        audio.Update(scene);
        WaitForFrames(audio, 4 * loop.size());  // some four rounds of the loop
        music->Stop();
        audio.Update(scene);
        EXPECT_EQ(Playing(audio), 0);
        WaitForFrames(audio, 1);  // the device has heard the stop
    }                             // the device is closed here: the file holds all it played

    const std::vector<int16_t> heard = ReadSamples(file);
    ASSERT_FALSE(blip.empty());
    ASSERT_FALSE(loop.empty());

    auto start = std::search(heard.begin(), heard.end(), blip.begin(), blip.end());
    ASSERT_NE(start, heard.end()) << "the one-shot is heard sample for sample";
    EXPECT_TRUE(std::all_of(heard.begin(), start, [](int16_t s) { return s == 0; }))
        << "silence before it";

    auto after = start + static_cast<std::ptrdiff_t>(blip.size());
    auto loopStart = std::search(after, heard.end(), loop.begin(), loop.end());
    ASSERT_NE(loopStart, heard.end()) << "the loop is heard";
    EXPECT_TRUE(std::all_of(after, loopStart, [](int16_t s) { return s == 0; }))
        << "silence between them: the one-shot left nothing behind";

    // From its start the loop repeats itself exactly until it is stopped at a buffer's edge;
    // there it fades out over a few milliseconds, never louder than itself, and then silence.
    size_t k = 0;
    const size_t rest = static_cast<size_t>(heard.end() - loopStart);
    while (k < rest && loopStart[static_cast<std::ptrdiff_t>(k)] == loop[k % loop.size()]) ++k;
    EXPECT_GE(k, 2 * loop.size()) << "it went round more than once";
    const size_t fade = std::min<size_t>(ChannelMixer::kFadeSamples, rest - k);
    for (size_t i = k; i < k + fade; ++i)
        ASSERT_LE(std::abs(loopStart[static_cast<std::ptrdiff_t>(i)]),
                  std::abs(loop[i % loop.size()]) + 1)
            << i;
    EXPECT_TRUE(std::all_of(loopStart + static_cast<std::ptrdiff_t>(k + fade), heard.end(),
                            [](int16_t s) { return s == 0; }))
        << "it was played whole up to where it stopped, faded, and nothing after";
}

// What a player hears as a click is one sample far from the last. A sound started again while it
// sounds, paused, resumed and stopped, each at whatever moment the frame falls on, moves from
// sample to sample no further than the sound's own wave (twice that while two rounds cross).
TEST(SdlAudioDevice, PlayingAgainPausingResumingAndStoppingNeverClick) {
    const Recording recording("velmora-disk-clicks-");
    const auto& file = recording.file;
    int ownStep = 0;
    {
        DiskDevice disk(file);
        Scene scene;
        AudioSource* music = nullptr;
        scene.SetBuilder([&](Scene& s) {
            s.audio().AddClip({"Chord", 2.0f, {SynthRecipe::Kind::Chord, {220, 330}, 0.1f, 0.5f}});
            music = s.CreateObject("Music")->AddComponent<AudioSource>();
            music->clip = s.audio().GetClip("Chord");
            music->loop = true;
        });
        scene.Load();
        SdlAudio audio;
        std::string note;
        ASSERT_TRUE(audio.Open(note)) << note;
        ASSERT_FALSE(audio.silent()) << note;

        SynthVoice voice(*scene.audio().GetClip("Chord"), audio.sampleRate(), 1.0f);
        std::vector<int16_t> own(voice.Length());
        own.resize(voice.Render(own.data(), own.size()));
        for (size_t i = 1; i < own.size(); ++i)
            ownStep = std::max(ownStep, std::abs(own[i] - own[i - 1]));

        const uint64_t between = 3001;  // not a whole number of buffers: the moments vary
        music->Play();
        audio.Update(scene);
        WaitForFrames(audio, between);
        music->Play();  // again, mid-wave
        audio.Update(scene);
        WaitForFrames(audio, between);
        music->Pause();
        audio.Update(scene);
        WaitForFrames(audio, between);
        music->UnPause();
        audio.Update(scene);
        WaitForFrames(audio, between);
        music->Stop();
        audio.Update(scene);
        WaitForFrames(audio, 2048);
    }
    const std::vector<int16_t> heard = ReadSamples(file);
    ASSERT_GT(heard.size(), 4 * 3001u);
    ASSERT_GT(ownStep, 100);
    int worst = 0;
    size_t where = 0;
    for (size_t i = 1; i < heard.size(); ++i)
        if (std::abs(heard[i] - heard[i - 1]) > worst) {
            worst = std::abs(heard[i] - heard[i - 1]);
            where = i;
        }
    EXPECT_LE(worst, 2 * ownStep + 2) << "at sample " << where << " (own step " << ownStep << ")";
    EXPECT_EQ(heard.back(), 0) << "silent once stopped";
}
