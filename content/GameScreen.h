#pragma once
// The game screen: every object, template, window and clip of the game, built in code.
#include <string>

#include "engine/core/Scene.h"

namespace velmora {

struct GameSetup {
    std::string assetFolder;  // tuning.toml, course sets, texts
};

// The builder the scene runs at start and at every return to the title.
ScreenBuilder MakeGameScreen(const GameSetup& setup);

}  // namespace velmora
