#pragma once
// The game's advert application identifier and units: each unit's name in the settings file
// ("ads.unit.NAME") and the identifier it has when the file sets none.
#include "engine/core/Settings.h"

#include <string>
#include <string_view>

namespace anuncios {

namespace unidad {
inline constexpr std::string_view banner_arriba = "banner_top";
inline constexpr std::string_view banner_abajo = "banner_bottom";
inline constexpr std::string_view intersticial = "interstitial";
inline constexpr std::string_view video_monedas = "reward_coins";
inline constexpr std::string_view video_revivir = "reward_revive";
inline constexpr std::string_view video_duplicar_premio = "reward_double_prize";
inline constexpr std::string_view video_poder = "reward_power";
inline constexpr std::string_view video_mision_1 = "reward_mission_1";
inline constexpr std::string_view video_mision_2 = "reward_mission_2";
inline constexpr std::string_view video_caja_gratis = "reward_free_box";
inline constexpr std::string_view video_store_duplicar_premio = "reward_store_double_prize";
inline constexpr std::string_view video_store_monedas = "reward_store_coins";
} // namespace unidad

// The engine's settings with the game's identifier and every unit declared: what the program
// parses its settings file over.
engine::Settings ajustes_por_defecto();

// The identifier of a unit, and the application identifier, in `ajustes`; where those do not
// declare them (a world that was given no settings), the game's own.
std::string unidad_configurada(const engine::Settings& ajustes, std::string_view nombre);
std::string app_configurada(const engine::Settings& ajustes);

} // namespace anuncios
