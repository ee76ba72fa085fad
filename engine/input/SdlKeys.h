#pragma once
// SDL key codes to the engine's key names (Up Down Left Right Space Escape Return A-Z 0-9
// F1-F12). Keys the engine has no name for map to an empty string and are not fed to the game.
#include <string>

namespace engine {

std::string sdl_key_name(int sdl_keycode);

} // namespace engine
