#pragma once
// RendererChoice: which SDL renderer draws the game on this machine. Without a graphics card the
// OpenGL renderer runs on a software rasteriser and costs more time and far more memory than
// SDL's own software renderer drawing straight into the window, so "auto" takes the software
// renderer there and the accelerated one (with vsync) where a real GPU answers.
#include <SDL.h>

#include <string>

namespace velmora {

struct RendererPick {
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    bool vsync = false;
    std::string name;
};

// `preference` is "auto", "software" or "accelerated"; $VELMORA_RENDERER overrides it. Must run
// before anything else draws into the window.
RendererPick PickRenderer(SDL_Window* window, std::string preference, bool vsync);

}  // namespace velmora
