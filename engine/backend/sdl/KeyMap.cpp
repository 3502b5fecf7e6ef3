/*
 * Turns an SDL keycode into the game's own key: letters and digits by offset, the rest through a
 * switch.
 */
#include "engine/backend/sdl/KeyMap.h"

namespace velmora {

Key KeyFromSdl(SDL_Keycode key) {
    // The offset needs Key::A onward to be consecutive and in order: SDLK_c gives Key::A + 2.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_TAB:
            return Key::Tab;
        // Right Ctrl, right Shift and the keypad digits end here too.
        default:
            return Key::Unknown;
    }
}

}  // namespace velmora
