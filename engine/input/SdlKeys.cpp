/*
 * Maps SDL key codes to the key names that Input uses, folding keypad Enter and digits into their
 * main-keyboard names.
 */
#include "engine/input/SdlKeys.h"

#include <SDL_keycode.h>

namespace engine {

std::string sdl_key_name(int k) {
    switch (k) {
    case SDLK_UP:
        return "Up";
    case SDLK_DOWN:
        return "Down";
    case SDLK_LEFT:
        return "Left";
    case SDLK_RIGHT:
        return "Right";
    case SDLK_SPACE:
        return "Space";
    case SDLK_ESCAPE:
        return "Escape";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "Return";
    default:
        break;
    }
    // SDL letter codes are contiguous, so SDLK_c is offset 2 and gives "C".
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return std::string(1, static_cast<char>('1' + (k - SDLK_KP_1)));
    // Handled apart because SDL numbers keypad 0 after keypad 9.
    if (k == SDLK_KP_0) return "0";
    if (k >= SDLK_F1 && k <= SDLK_F12) return "F" + std::to_string(k - SDLK_F1 + 1);
    // An empty name means the key has no mapping.
    return {};
}

} // namespace engine
