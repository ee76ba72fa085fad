// The random missions panel as drawn on the play scene: every description and every progress
// line of the three lists fits its row at a readable size in every language, and on screen the
// rows keep clear of the skip buttons, with the reward and the reset button below them.
#include "scenes/Juego.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "game/missions/Listas_random.h"
#include "game/missions/Misiones.h"
#include "game/powerups/Power_ups.h"
#include "game/run/Oso.h"
#include "game/settings/Idioma.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr double dt = 1.0 / 60;

// The rows' text boxes and font sizes as the panel builds them.
constexpr int ancho_fila = 600;
constexpr int alto_descripcion = 40;
constexpr int letra = 20;
constexpr int letra_minima = 16; // below this a row stops reading well

int ancho(engine::Fonts& fonts, const std::string& s, int tam) {
    TTF_Font* f = fonts.get(tam, false);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return -1;
    return w;
}

// The size at which `s` is drawn in a box `caja` wide and `alto` high: from `tam` down by an
// eighth at a time until the text, wrapped at the box's width, fits.
int letra_dibujada(engine::Fonts& fonts, const std::string& s, int tam, int caja, int alto) {
    for (int px = tam;; px = std::max(10, static_cast<int>(static_cast<float>(px) * 0.88f))) {
        TTF_Font* f = fonts.get(px, false);
        if (!f) return -1;
        SDL_Surface* r = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), {255, 255, 255, 255},
                                                        static_cast<Uint32>(caja));
        if (!r) return -1;
        const bool cabe = r->h <= alto + 1 && r->w <= caja + 1;
        SDL_FreeSurface(r);
        if (cabe || px <= 10) return px;
    }
}

class PanelRandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.make_current();
        engine::log_sink().set_echo(false);
        w.prefs().set_int("primera_vez_idioma", 1); // a later launch: the picker stays closed
    }
    void TearDown() override { engine::log_sink().set_echo(true); }

    void cargar(int idioma_n) {
        w.prefs().set_int("idioma_n", idioma_n);
        w.load_scene_now("Juego");
        w.frame(dt);
        m = &w.find("Misiones")->component<Misiones>();
        pu = &w.find("Oso")->component<Power_ups>();
    }

    engine::World w;
    Misiones* m = nullptr;
    Power_ups* pu = nullptr;
};

TEST_F(PanelRandomTest, EveryTextFitsItsRowAtAReadableSize) {
    engine::Fonts fonts("");
    ASSERT_TRUE(fonts.ok()) << fonts.error();
    for (int idioma = 1; idioma <= 5; ++idioma) {
        cargar(idioma);
        for (int tipo = 1; tipo <= misiones_random::tipos; ++tipo) {
            // The largest targets: the top band, and every part of a combination counted.
            engine::random().reseed(static_cast<uint64_t>(tipo));
            for (const auto& [k, v] : w.prefs().entries())
                if (k != "idioma_n" && k != "primera_vez_idioma") w.prefs().delete_key(k);
            m->Cargar_valores_variables_random();
            m->nivel = 200;
            m->txt_mision_1_random->text = m->txt_mision_2_random->text =
                m->txt_mision_3_random->text = "";
            m->mision_random = m->mision_random_2 = m->mision_random_3 = tipo;
            m->Misiones_lista_random_1();
            m->Misiones_lista_random_2();
            m->Misiones_lista_random_3();
            for (const auto* t :
                 {&m->txt_mision_1_random, &m->txt_mision_2_random, &m->txt_mision_3_random})
                EXPECT_GE(letra_dibujada(fonts, (*t)->text, letra, ancho_fila, alto_descripcion),
                          letra_minima)
                    << (*t)->text;
            // Progress at its widest: every part at its target, then the completion.
            m->objetos_a_destruir_random = 9;
            m->monedas_iman_tesoro = 1250;
            pu->objetos_destruisdos_escudo = pu->objetos_destruisdos_capa =
                pu->objetos_destruisdos_bomba = 9;
            pu->monedas_tesoro = pu->monedas_iman = 1250;
            for (int Misiones::*a :
                 {&Misiones::a_1, &Misiones::a_2, &Misiones::a_3, &Misiones::a_4, &Misiones::a_5,
                  &Misiones::a_6, &Misiones::a_7, &Misiones::a_8})
                m->*a = 1;
            for (int paso = 0; paso < 2; ++paso) {
                m->Actualizar_barra_mision_1_random(m->barra_max_1_random, 0);
                m->Actualizar_barra_mision_2_random(m->barra_max_2_random, 0);
                m->Actualizar_barra_mision_3_random(m->barra_max_3_random, 0);
                for (const auto* t : {&m->txt_mision_1_barra_random, &m->txt_mision_2_barra_random,
                                      &m->txt_mision_3_barra_random})
                    EXPECT_LE(ancho(fonts, (*t)->text, letra_minima), ancho_fila) << (*t)->text;
            }
        }
    }
}

struct Borrar {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

TEST_F(PanelRandomTest, RowsKeepClearOfTheSkipButtons) {
    // The longest French combination in slot 2, with one part counted.
    w.prefs().set_int("mision_1_random", 10);
    w.prefs().set_int("mision_2_random", 13);
    w.prefs().set_int("mision_3_random", 18);
    w.prefs().set_int("estrellas_random", 5);
    w.prefs().set_int("objetos_destruidos_capa_rdm", 1250);
    w.prefs().set_int("objetos_destruidos_capa_cont", 300);
    cargar(3);
    pu->super_estrella_usado = 1;
    for (int i = 0; i < 30; ++i)
        w.frame(dt);
    ASSERT_EQ(m->txt_mision_2_random->text, "Utilisez le super bouclier, le duplicateur de super "
                                            "scores et le super double saut dans un jeu");
    Oso& oso = w.find("Oso")->component<Oso>();
    oso.Pause();
    oso.btn_misiones_random();
    w.frame(dt);
    w.frame(dt);

    std::unique_ptr<SDL_Surface, Borrar> sup(
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
    {
        std::unique_ptr<SDL_Renderer, Borrar> sdl(SDL_CreateSoftwareRenderer(sup.get()));
        engine::Renderer r(sdl.get(), w.settings().font_path);
        r.draw(w);
        r.painter().flush();
        SDL_RenderFlush(sdl.get());
    }
    auto claro = [&](int x, int y) {
        const auto* fila = static_cast<const Uint8*>(sup->pixels) + (719 - y) * sup->pitch;
        const Uint32 v = reinterpret_cast<const Uint32*>(fila)[x];
        return ((v >> 16) & 0xff) > 200 && ((v >> 8) & 0xff) > 200 && (v & 0xff) > 200;
    };
    // Left- and rightmost light (text) columns in [x0, x1) within the band y0..y1.
    auto tinta = [&](int x0, int x1, int y0, int y1) {
        int izq = -1, der = -1;
        for (int x = x0; x < x1; ++x)
            for (int y = y0; y <= y1; ++y)
                if (claro(x, y)) {
                    if (izq < 0) izq = x;
                    der = x;
                    break;
                }
        return std::pair{izq, der};
    };
    const auto& d = juego::disposicion;
    const float arriba = d.misiones.y + d.caja_misiones.y / 2;
    const int boton = static_cast<int>(d.misiones.x) + 310 - 45; // the skip buttons' left edge
    for (int fila = 0; fila < 3; ++fila) {
        SCOPED_TRACE(fila);
        const int y = static_cast<int>(arriba) - 80 - 71 * fila;
        // Above the skip button (its top is at y + 20) the description's ink ends before it.
        const auto texto = tinta(270, 1010, y + 22, y + 32);
        EXPECT_GE(texto.first, 283);
        EXPECT_LE(texto.first, 292);
        EXPECT_LT(texto.second, boton - 4) << "description runs into the skip button";
        const auto cuenta = tinta(270, boton, y - 34, y - 20);
        EXPECT_GE(cuenta.first, 283) << "no progress drawn";
        // The combination's parts run along the whole row.
        if (fila == 1) {
            EXPECT_GT(cuenta.second, 700);
        }
        if (fila < 2) {
            EXPECT_GT(tinta(boton, boton + 90, y - 8, y + 8).first, 0) << "no skip label";
        }
    }
    // The reset button's arrow sits at the bottom left, clear of the last row's progress.
    EXPECT_GT(tinta(static_cast<int>(d.misiones.x) - 320, static_cast<int>(d.misiones.x) - 240,
                    static_cast<int>(d.misiones.y) - 140, static_cast<int>(d.misiones.y) - 120)
                  .first,
              0);
}

} // namespace
