#pragma once
// KeyMap: the keyboard's keys as the game names them. Escape stands for the phone's Back key.
#include <SDL.h>

#include "engine/input/Input.h"

namespace velmora {

// Key::Unknown for keys the game does not read.
Key KeyFromSdl(SDL_Keycode key);

}  // namespace velmora
