/*
 * Plays a sound for each of two named calls registered in the constructor. Start looks up the
 * audio manager; until then, or when the manager or the sound is missing, a call does nothing.
 */
#include "game/course/TitleSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/screens/AudioManager.h"

namespace velmora {

TitleSound::TitleSound() {
    Handle("TextScaleUp", [this] { TextScaleUp(); });
    Handle("FirstWaferEntry", [this] { FirstWaferEntry(); });
}

void TitleSound::Start() {
    audioManager = scene().Find<AudioManager>(true);
}

void TitleSound::TextScaleUp() {
    if (audioManager && audioManager->buttonClick) audioManager->buttonClick->Play();
}

void TitleSound::FirstWaferEntry() {
    if (audioManager && audioManager->title) audioManager->title->Play();
}

}  // namespace velmora
