#pragma once
// The game's art: every sprite look, drawn from shapes at run time (there are no image files).
// register_game_looks() adds them to the engine's look registry; scenes name them on sprites,
// images and particle effects. Each look fills the box it is given, faces right unless noted
// (hazards face left, towards the bear), and is multiplied by the sprite's colour, so the game
// blinks or fades a look through Sprite::color.
//
// A look name may end in "_VARIANT"; the registry cuts the name at its last '_' until it finds a
// registered prefix ("stone_7" draws "stone" with variant 7). Animator parameters are read from
// the object's Animator, when it has one.
//
// The window keeps each look's picture (engine/render/LookCache.h), so the looks are written for
// it: moving ones repeat after a whole cycle (a coin's turn, the bear's two strides) so one cycle
// of pictures serves for good, and the large moving ones are a still picture with their moving
// part drawn over it each frame: the sky's clouds ("sky_cloud_1"/"_2", one per cloud), a
// backdrop's trees (each crown a "tree_crown_ZONE", swaying; a pine's tips lean, so pines are
// drawn shape by shape), a night sky's stars ("star_dot_1".."_3", each twinkling through its
// alpha). Those smaller looks are the art's own parts, not for scenes.
//
// | look name                  | what                                | variant / animator
// parameters |
// |----------------------------|-------------------------------------|-------------------------------|
// | bear                       | the bear, side view                 | bool "rodar": rolled into a
// ball; bool "capa", "capa_inicio", "capa_final": flying with the cloak (take-off and landing
// lean); bool "choque_pedra": dazed; bool "salto": on the ground (false: in the air); bool "saltar"
// true or bool "Toca_suelo" false: in the air; float "Velocidad_oso": run-cycle speed (set and
// below 0.1: standing); variants "stand" "run" "jump" "roll" "fly" "hurt" force a pose. Fur colour
// is the sprite colour times warm brown. | | coin                       | coin, bronze 1 / silver 2
// / gold 4  | variant 1, 2 or 4; else bool "moneda_4" (gold 4), bool "monedas_dobles" (silver 2),
// else bronze 1 | | honey                      | honey pot                           | - | | meat
// | ham on the bone                     | - | | gift                       | gift box, red |
// variant "super": purple and gold; int "abrir" 1: lid lifted | | gift_super                 |
// (same as gift_super above)          | int "abrir" | | bee                        | bee, wings
// beating                  | - | | spider                     | spider hanging on its thread | - |
// | web                        | spider web                          | - |
// | log                        | log lying across the path           | - |
// | stone                      | stone, 13 colourings                | variant or int
// "zona_enemigo": 1 brown, 2-4 greens, 5 natural, 6-7 oranges, 8 yellow, 9 red, 10 grey, 11-13
// blues | | rolling_stone              | round boulder (turns with the object) | variant or int
// "zona_enemigo" 1..14 (14: pale coral) | | golem                      | stone golem, glowing eyes
// | variant or int "zona_enemigo" 1..13 (same colourings as stone) | | stone_debris               |
// a chunk of broken stone             | variant or int "zona_enemigo" 1..13 | | fire | flickering
// flames                   | - | | ice                        | ice crystals | - | | cactus |
// cactus                              | - | | beach_ball                 | beach ball (turns with
// the object)  | - | | bomb                       | thrown bomb, lit fuse               | - | |
// platform                   | floating platform                   | variant or int "zona":
// zone 1..11 | | shield                     | shield bubble (draw over the bear)  | - | |
// super_shield               | golden super-shield bubble          | - | | cloak | red cloak,
// waving                   | - | | magnet_field               | magnet pull rings | - | | magnet |
// horseshoe magnet                    | - | | wind                       | wind streaks (cloak
// flight)         | - | | heart                      | heart (revives)                     | - | |
// ground                     | ground strip of a zone              | variant or int "zona":
// zone 1..11 | | backdrop                   | distant scenery of a zone (transparent above) |
// variant or int "zona": zone 1..11 | | sky                        | sky, three variants | variant
// or int "cielo": 1 day, 2 sunset, 3 night | | stars                      | a star set for the
// night sky        | variant 1 or 2 (two different patterns) | | water                      | beach
// water, waves moving           | variant or int "agua": 1 day, 2 sunset, 3 night | | logo_letter
// | a title-logo letter                 | variant: the letter ("logo_letter_F"); int "color" 1..10
// picks a colouring, then times the sprite colour | | logo_background            | the logo's
// backing panel            | int "color" 1..7 |
//
// Zones (for "zona" and the ground/backdrop/platform variants): 1 spring forest, 2 autumn forest,
// 3 mountain, 4 desert, 5 snow, 6 dark forest, 7 dry autumn forest, 8 purple forest, 9 blue
// forest, 10 volcano, 11 beach.
//
// The store's looks (item kinds K: 1 shield, 2 treasure, 3 coin doubler, 4 cloak, 5 star, 6 double
// jump, 7 magnet, 8 bomb, 9 honey, 10 heart):
//   "store_power_K"  an upgrade line's icon on a tile of its colour (K 1..9)
//   "store_super_K"  a super power-up (or the heart) on a golden medallion (K 1..10)
//   "store_pack_K"   five of them, a stack of medallions with an "x5" ribbon (K 1..10)
//   "store_skill_K"  a skill on a teal hexagon with a lightning bolt (K 1..9)
//   "store_map_N"    map N's preview (the store's map order 1..13); int "Cambio_anim" 1: the bear
//                    runs through it
//   "store_tab_K"    tab K (1 upgrades, 2 super power-ups, 3 packs, 4 maps); int "btn_store_1" 2:
//                    the open tab
//   "store_segment_on", "_off", "_skill"   a level bar's segment: lit, unlit slot, lit skill
//   "store_box", "store_coins", "store_panel", "store_card", "store_row", "store_message",
//   "store_buy", "store_video", "store_info" (int "btn_info": the button colour),
//   "store_close", "store_balance", "store_stock", "store_skills_button", "store_equip" (gold
//   with a check mark while not interactable: the equipped skill)
#include "engine/render/Painter.h"

#include <string>
#include <vector>

namespace game {

// Registers every look of the table above, and replaces the engine's "button" with one in the
// button colour its animator names (int "color", or a menu button's "btn_..." parameter).
void register_game_looks();

// Button colour numbers 0..9 as the options screen names them (black, blue, red, blue-grey,
// brown, green, yellow, light purple, dark purple, silver); out of range gives black.
engine::Color button_palette(int number);

// Every look name a scene can use, with each variant spelled out ("stone_1" .. "stone_13"),
// in the order of the table above: for the art grid and the benchmarks.
std::vector<std::string> game_look_names();

} // namespace game
