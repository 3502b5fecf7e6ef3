#pragma once
// The prompts of the title's first menu after a launch: the penalty window for a clock that was
// moved (it waits for its button: the Back key does not get the player out of it) and the request
// to rate the game (the Back key answers "later").
#include "game/flow/Window.h"

namespace velmora {

class PenaltyWindow : public Window {
  public:
    void Back() override {}
};

class PlayRatingWindow : public Window {
  public:
    void Back() override;
};

}  // namespace velmora
