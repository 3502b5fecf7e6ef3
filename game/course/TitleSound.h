#pragma once
// TitleSound: the sounds of the title's entry clip: a click as the title text scales up, and the
// title tune as the first wafer comes in.
#include "engine/core/Component.h"

namespace velmora {

class AudioManager;

class TitleSound : public Component {
  public:
    AudioManager* audioManager = nullptr;

    TitleSound();
    void Start() override;
    void TextScaleUp();
    void FirstWaferEntry();
};

}  // namespace velmora
