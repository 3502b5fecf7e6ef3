#pragma once
// SdlInput: the window's events as the game's input. The left mouse button and its motion are
// finger 0; real touches get fingers 1 and up; keys, typed text, focus and closing the window go
// to Input and Application. Positions are game pixels: origin at the bottom-left of the
// letterboxed drawing area, y up.
#include <SDL.h>

#include <array>

#include "engine/backend/sdl/Letterbox.h"

namespace velmora {

class Scene;

class SdlInput {
  public:
    // Window pixels per event coordinate unit (above 1 on high-density screens).
    void SetPixelScale(float scale) { pixelScale_ = scale; }
    // Handles one event; returns true when it was the window asking to close.
    bool Handle(const SDL_Event& e, Scene& scene, const Letterbox& box, int windowWidth,
                int windowHeight);
    // The game finger a touch uses, or -1 when all are taken (or, on lift, when it has none).
    int FingerFor(SDL_FingerID id, bool allocate);
    void ReleaseFinger(SDL_FingerID id);

  private:
    struct Slot {
        bool used = false;
        SDL_FingerID id = 0;
    };
    std::array<Slot, 10> slots_{};  // slot 0 stays the mouse's
    bool mouseDown_ = false;
    bool focused_ = true;  // the focus last reported to the game
    float pixelScale_ = 1;
};

}  // namespace velmora
