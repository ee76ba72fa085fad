// The fixed missions' rows as drawn on the play scene's panels: every mission text fits its row
// at a readable size in every language, and on screen the texts, the counts and the bars land in
// their own columns, the long French rows included.
#include "scenes/Juego.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"
#include "game/missions/Catalogo_misiones.h"
#include "game/missions/Misiones.h"
#include "game/missions/Textos_misiones.h"
#include "game/powerups/Power_ups.h"
#include "game/run/Oso.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr double dt = 1.0 / 60;

// The row's text box and font size, and the count column, as the panel builds them.
constexpr int ancho_texto = 470;
constexpr int letra = 20;
constexpr int letra_minima = 16; // below this a row stops reading well
constexpr int ancho_cuenta = 210;

int ancho(engine::Fonts& fonts, const std::string& s, int tam) {
    TTF_Font* f = fonts.get(tam, false);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return -1;
    return w;
}

TEST(FilasMisiones, EveryTextFitsItsRowAtAReadableSize) {
    engine::Fonts fonts("");
    ASSERT_TRUE(fonts.ok()) << fonts.error();
    for (int idioma = 1; idioma <= 5; ++idioma)
        for (int n = 1; n <= misiones::total_misiones; ++n) {
            const std::string t = *misiones::Texto_mision(n, idioma, 2);
            EXPECT_LE(ancho(fonts, t, letra_minima), ancho_texto) << t;
        }
    // The count column carries the largest counts and the completion and level messages.
    for (const char* s : {"1250000/1250000", "2500000/2500000", "1E+07/1E+07", "Mission complete",
                          "Misión completada", "Mission accomplie", "Missione completata",
                          "Missão cumprida", "Livello completato", "Nível concluído"})
        EXPECT_LE(ancho(fonts, s, letra), ancho_cuenta) << s;
}

struct Borrar {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

class PanelMisionesTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.make_current();
        engine::log_sink().set_echo(false);
    }
    void TearDown() override { engine::log_sink().set_echo(true); }

    void dibujar() {
        superficie.reset(
            SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
        std::unique_ptr<SDL_Renderer, Borrar> sdl(SDL_CreateSoftwareRenderer(superficie.get()));
        engine::Renderer r(sdl.get(), w.settings().font_path);
        r.draw(w);
        r.painter().flush();
        SDL_RenderFlush(sdl.get());
    }
    // Colour at a design point (bottom-left origin).
    SDL_Color en(int x, int y) const {
        const auto* fila =
            static_cast<const Uint8*>(superficie->pixels) + (719 - y) * superficie->pitch;
        const Uint32 v = reinterpret_cast<const Uint32*>(fila)[x];
        return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v),
                255};
    }
    static bool claro(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }
    // Left- and rightmost columns in [x0, x1) of light (text) pixels in the band y0..y1.
    std::pair<int, int> tinta(int x0, int x1, int y0, int y1) const {
        int izq = -1, der = -1;
        for (int x = x0; x < x1; ++x)
            for (int y = y0; y <= y1; ++y)
                if (claro(en(x, y))) {
                    if (izq < 0) izq = x;
                    der = x;
                    break;
                }
        return {izq, der};
    }

    engine::World w;
    std::unique_ptr<SDL_Surface, Borrar> superficie;
};

TEST_F(PanelMisionesTest, RowsKeepToTheirColumns) {
    w.prefs().set_int("idioma_n", 3);
    w.prefs().set_int("primera_vez_idioma", 1); // a later launch: the picker stays closed
    w.prefs().set_int("mision_pendiente", 127); // missions 128 to 130, the longest French rows
    w.load_scene_now("Juego");
    for (int i = 0; i < 90; ++i)
        w.frame(dt);
    Misiones& m = w.find("Misiones")->component<Misiones>();
    ASSERT_EQ(m.txt_mision_2->text, "Collectez 1.000 pièces avec l'aimant dans un seul jeu");
    // Mission 130 destroys 75 objects: 40 fill its bar past half way.
    w.find("Oso")->component<Power_ups>().objetos_destruidos = 40;
    w.frame(dt);
    w.find("Oso")->component<Oso>().Pause();
    w.frame(dt);
    w.frame(dt);
    dibujar();

    const engine::Vec2 panel = juego::disposicion.misiones;
    for (int fila = 0; fila < 3; ++fila) {
        SCOPED_TRACE(fila);
        const int y = static_cast<int>(panel.y) + 68 - 64 * fila;
        // The text starts at the row's left edge, stays wide enough to read and ends before
        // the count column, which has its own ink.
        const auto texto = tinta(260, 785, y + 4, y + 20);
        EXPECT_GE(texto.first, 285);
        EXPECT_LE(texto.first, 300);
        EXPECT_GT(texto.second, 600) << "text missing or shrunk out of reading size";
        EXPECT_LT(texto.second, 764) << "text runs into the count column";
        EXPECT_GT(tinta(770, 1010, y - 8, y + 8).first, 0) << "no count drawn";
    }
    // The third bar is filled about half way in the bars' green.
    const int y3 = static_cast<int>(panel.y) + 68 - 128 - 14;
    const SDL_Color lleno = en(static_cast<int>(panel.x) - 300, y3);
    const SDL_Color vacio = en(static_cast<int>(panel.x) + 60, y3);
    EXPECT_GT(lleno.g, lleno.r + 40);
    EXPECT_LT(vacio.g, lleno.g - 40);
}

} // namespace
