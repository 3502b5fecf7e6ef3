// Sound of the game screen: a synthesised clip for every source of the AudioManager, the two
// exposed mixer parameters, and the sources themselves, music routed to "Music" and the rest to
// "SFX".
#include <cstring>

#include "content/ScreenParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/screens/AudioManager.h"
#include "game/screens/VideoAdWindow.h"

namespace velmora {

namespace {

using Kind = SynthRecipe::Kind;

// The length is that of the whole clip, while the third value in the recipe equals it except in
// the Kind::Tune rows, where it goes with a single note: gameOver has four notes at 0.3, giving
// 1.2. The two music rows have eight notes at 0.4, which is 3.2, half of their 6.4.
struct Sound {
    // Used as the clip's name, the key it is looked up by and the name of the child object, so it
    // has to be unique in the table.
    const char* source;
    float length;
    SynthRecipe recipe;
    bool music;
};

// One line per source, in the AudioManager's order.
const Sound kSounds[AudioManager::kSourceCount] = {
    {"buttonClick", 0.06f, {Kind::Tone, {880}, 0.06f, 0.35f}, false},
    {"buttonClick2", 0.06f, {Kind::Tone, {660}, 0.06f, 0.35f}, false},
    {"chewing", 0.5f, {Kind::Noise, {}, 0.5f, 0.3f}, false},
    {"crash", 0.35f, {Kind::Noise, {}, 0.35f, 0.6f}, false},
    {"deniedButton", 0.25f, {Kind::Sweep, {330, 180}, 0.25f, 0.4f}, false},
    {"earnWindow", 0.5f, {Kind::Chord, {523, 659, 784}, 0.5f, 0.4f}, false},
    {"gameOver", 1.2f, {Kind::Tune, {523, 440, 349, 262}, 0.3f, 0.45f}, false},
    {"gameplayMusic",
     6.4f,
     {Kind::Tune, {392, 494, 587, 494, 440, 523, 659, 523}, 0.4f, 0.3f},
     true},
    {"mainMenuMusic",
     6.4f,
     {Kind::Tune, {262, 330, 392, 330, 294, 349, 440, 349}, 0.4f, 0.3f},
     true},
    {"powerupOn", 0.3f, {Kind::Sweep, {440, 880}, 0.3f, 0.4f}, false},
    {"powerupOff", 0.3f, {Kind::Sweep, {880, 440}, 0.3f, 0.4f}, false},
    {"purchase", 0.4f, {Kind::Tune, {784, 1047}, 0.2f, 0.4f}, false},
    {"wappleCollected", 0.1f, {Kind::Tone, {1175}, 0.1f, 0.3f}, false},
    {"wappleCollected2", 0.1f, {Kind::Tone, {1319}, 0.1f, 0.3f}, false},
    {"title", 0.8f, {Kind::Chord, {392, 494, 587}, 0.8f, 0.35f}, false},
    {"master", 0.2f, {Kind::Tone, {440}, 0.2f, 0.2f}, false},
    {"headstart", 2.0f, {Kind::Sweep, {220, 1760}, 2.0f, 0.35f}, false},
    {"superspeed", 2.0f, {Kind::Sweep, {330, 1320}, 2.0f, 0.35f}, false},
    {"whip", 0.2f, {Kind::Sweep, {2000, 400}, 0.2f, 0.35f}, false},
    {"heavenly", 1.5f, {Kind::Chord, {523, 659, 784, 1047}, 1.5f, 0.3f}, false},
    {"wheelSpin", 1.6f, {Kind::Tune, {660, 700, 740, 780, 820, 860, 900, 940}, 0.2f, 0.3f}, false},
    {"questProgress", 0.3f, {Kind::Tune, {659, 784}, 0.15f, 0.35f}, false},
    {"questComplete", 0.6f, {Kind::Tune, {523, 659, 784, 1047}, 0.15f, 0.4f}, false},
    {"waferThrow", 0.4f, {Kind::Sweep, {700, 200}, 0.4f, 0.4f}, false},
    {"throwShort", 0.15f, {Kind::Sweep, {900, 500}, 0.15f, 0.35f}, false},
};

}  // namespace

void BuildAudio(Scene& scene, ScreenParts& parts) {
    AudioMixer& mixer = scene.audio().mixer;
    // A reload finds the parameters already exposed and keeps their values until the
    // AudioManager applies the player's volumes again.
    float db = 0;
    // GetFloat serves here only as a test of whether the name is exposed; the value it leaves in
    // db is not used.
    if (!mixer.GetFloat("musicVol", db)) mixer.Expose("musicVol", "Music");
    if (!mixer.GetFloat("sfxVol", db)) mixer.Expose("sfxVol", "SFX");
    // Turned down under a rewarded video, whatever the player's volumes.
    if (!mixer.GetFloat(VideoAdWindow::kMusicDuck, db))
        mixer.Expose(VideoAdWindow::kMusicDuck, "Music");
    // The duck parameters share their groups with musicVol and sfxVol but have names of their own,
    // so turning the sound down for a video leaves the player's volume values alone.
    if (!mixer.GetFloat(VideoAdWindow::kEffectsDuck, db))
        mixer.Expose(VideoAdWindow::kEffectsDuck, "SFX");

    GameObject* root = scene.CreateObject("Audio");
    auto* am = root->AddComponent<AudioManager>();
    am->mixer = &mixer;
    const auto& slots = AudioManager::Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        // Rows and slots are matched by position alone and the names are not compared, so a new
        // source needs its row at the same index. A row left out would shift the later ones and
        // leave a null source at the end.
        const Sound& s = kSounds[i];
        AudioClip clip;
        clip.name = s.source;
        clip.length = s.length;
        clip.recipe = s.recipe;
        scene.audio().AddClip(clip);

        GameObject* child = scene.CreateObject(s.source, root->transform());
        auto* src = child->AddComponent<AudioSource>();
        // The clip is fetched back from the scene because the local one ends with this pass of the
        // loop; it must have been added first.
        src->clip = scene.audio().GetClip(s.source);
        src->loop = s.music;
        src->outputGroup = s.music ? "Music" : "SFX";
        // The slot holds a pointer to member, so this fills the manager's own field for that
        // sound.
        am->*(slots[i].source) = src;
    }
    parts.audioManager = am;
}

}  // namespace velmora
