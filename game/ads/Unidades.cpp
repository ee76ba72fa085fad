/*
 * Resolves advert identifiers by name: a value in the settings wins, and the built-in table fills
 * the gaps.
 */
#include "game/ads/Unidades.h"

#include <array>
#include <utility>

namespace anuncios {
namespace {

constexpr std::string_view kApp = "fenu-app-0001";

// The size must match the entries: a thirteenth without raising 12 does not compile, and a larger
// size leaves empty pairs at the end.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kUnidades{{
    {unidad::banner_arriba, "fenu-banner-top"},
    {unidad::banner_abajo, "fenu-banner-bottom"},
    {unidad::intersticial, "fenu-interstitial"},
    {unidad::video_monedas, "fenu-reward-coins"},
    {unidad::video_revivir, "fenu-reward-revive"},
    {unidad::video_duplicar_premio, "fenu-reward-double-prize"},
    {unidad::video_poder, "fenu-reward-power"},
    {unidad::video_mision_1, "fenu-reward-mission-1"},
    {unidad::video_mision_2, "fenu-reward-mission-2"},
    {unidad::video_caja_gratis, "fenu-reward-free-box"},
    {unidad::video_store_duplicar_premio, "fenu-reward-store-double-prize"},
    {unidad::video_store_monedas, "fenu-reward-store-coins"},
}};

} // namespace

engine::Settings ajustes_por_defecto() {
    engine::Settings s;
    s.ads_app_id = kApp;
    for (const auto& [nombre, id] : kUnidades)
        s.ad_units.emplace(nombre, id);
    return s;
}

std::string unidad_configurada(const engine::Settings& ajustes, std::string_view nombre) {
    // An entry that is present wins even when its text is empty; only a missing name goes on to
    // the table.
    if (const auto it = ajustes.ad_units.find(nombre); it != ajustes.ad_units.end())
        return it->second;
    for (const auto& [n, id] : kUnidades)
        if (n == nombre) return std::string(id);
    // A name in neither place gives an empty string, not an error.
    return {};
}

std::string app_configurada(const engine::Settings& ajustes) {
    // Here an empty setting counts as unset and gives kApp.
    return ajustes.ads_app_id.empty() ? std::string(kApp) : ajustes.ads_app_id;
}

} // namespace anuncios
