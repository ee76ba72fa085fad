#pragma once
// The game's sounds, synthesized at start-up (there are no sound files):
//
//   effects: "coin" "jump" "hit" "stone_break" "bomb" "power_up" "click" "gift" "logo" "level_up"
//   music loops: "music_menu" (100 beats a minute, 8 bars) and "music_run" (150, 8 bars)
//
// register_game_sounds() adds them to the engine's clip registry (engine/audio/Synth.h); call it
// before the sound device opens. Calling it again replaces them with the same clips.
namespace game {

void register_game_sounds();

} // namespace game
