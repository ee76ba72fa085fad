// The game's advert units: every unit its components ask for is declared with an identifier of
// its own, a settings file may set each one, and a world given no settings still asks for them.
#include "game/ads/Anuncios.h"
#include "game/ads/Unidades.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const std::string_view kUnidades[] = {
    anuncios::unidad::banner_arriba,
    anuncios::unidad::banner_abajo,
    anuncios::unidad::intersticial,
    anuncios::unidad::video_monedas,
    anuncios::unidad::video_revivir,
    anuncios::unidad::video_duplicar_premio,
    anuncios::unidad::video_poder,
    anuncios::unidad::video_mision_1,
    anuncios::unidad::video_mision_2,
    anuncios::unidad::video_caja_gratis,
    anuncios::unidad::video_store_duplicar_premio,
    anuncios::unidad::video_store_monedas,
};

TEST(Unidades, CadaUnaDeclaradaConSuPropioIdentificador) {
    const engine::Settings d = anuncios::ajustes_por_defecto();
    EXPECT_EQ(d.ads_app_id, "fenu-app-0001");
    EXPECT_EQ(d.ad_units.size(), std::size(kUnidades)) << "a unit declared twice or left out";
    std::set<std::string> ids;
    for (std::string_view u : kUnidades) {
        SCOPED_TRACE(u);
        EXPECT_FALSE(d.ad_unit(u).empty());
        EXPECT_TRUE(ids.insert(d.ad_unit(u)).second) << "two units share " << d.ad_unit(u);
    }
}

TEST(Unidades, ElArchivoCambiaCadaUnaYLasDemasQuedan) {
    const engine::Settings d = anuncios::ajustes_por_defecto();
    for (std::string_view u : kUnidades) {
        SCOPED_TRACE(u);
        const engine::Settings s = engine::Settings::parse(
            "ads.unit." + std::string(u) + " = otra\nads.app_id = app", "settings.ini", d);
        EXPECT_EQ(anuncios::unidad_configurada(s, u), "otra");
        EXPECT_EQ(anuncios::app_configurada(s), "app");
        for (std::string_view v : kUnidades)
            if (v != u) {
                EXPECT_EQ(anuncios::unidad_configurada(s, v), d.ad_unit(v)) << v;
            }
    }
}

// A world that was given no settings (the game's unit tests) asks for the game's units.
TEST(Unidades, SinAjustesLosDelJuego) {
    const engine::Settings d = anuncios::ajustes_por_defecto();
    EXPECT_EQ(anuncios::configurado(anuncios::unidad::video_poder), "")
        << "no world: nothing to ask";
    engine::World w;
    w.make_current();
    for (std::string_view u : kUnidades)
        EXPECT_EQ(anuncios::configurado(u), d.ad_unit(u)) << u;
    EXPECT_EQ(anuncios::app_configurada(), d.ads_app_id);
}

} // namespace
