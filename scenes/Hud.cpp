// The play scene's canvas: the HUD (score, coins, clock, pause, the power-up slots and icons,
// the start-of-run offer, the skill) and the panels (revive, pause, missions, gifts, the end of
// the run), wired into the components that write them. Positions are canvas pixels, from
// `disposicion`; every panel is built visible and hidden by its owner when the run starts. Labels
// start in English, which stays until the player picks a language; the bear localises them.
// Home and restart go through the fader, over everything.
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Animator.h"
#include "engine/ui/Widgets.h"
#include "game/ads/Ads_intersticial.h"
#include "game/ads/Ads_red.h"
#include "game/ads/Ads_rev_red.h"
#include "game/core/Claves.h"
#include "game/core/Idiomas.h"
#include "game/core/Tipos.h"
#include "game/missions/Misiones.h"
#include "game/powerups/Power_ups.h"
#include "game/powerups/Tipos_power_up.h"
#include "game/results/Estadisticas_finales.h"
#include "game/run/Cronometro.h"
#include "game/run/Oso.h"
#include "game/run/Textos_oso.h"
#include "game/settings/Fundido.h"
#include "game/store/Store.h"
#include "game/world/Motor_zonas.h"
#include "scenes/Juego.h"
#include "scenes/Menu.h"

#include <array>
#include <string>
#include <vector>

namespace juego {
namespace {

using engine::Align;
using engine::Color;
using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr Color blanco{1, 1, 1, 1};
constexpr Color amarillo{1, 0.86f, 0.3f, 1};
constexpr Color oscuro{0, 0, 0, 0.5f};
constexpr Color verde{0.35f, 0.85f, 0.35f, 1};
constexpr Color azul{0.35f, 0.7f, 1, 1};

// Builds widgets under one parent at absolute canvas positions.
class Lienzo {
public:
    Lienzo(engine::World& w, Object& raiz) : w_(w), raiz_(raiz) {}

    Lienzo en(Object& padre) const { return Lienzo(w_, padre); }
    Object& raiz() const { return raiz_; }

    Object& nodo(std::string nombre, Vec2 pos = {}) const {
        Object& o = w_.create(std::move(nombre), &raiz_);
        o.set_position(pos);
        return o;
    }
    engine::Text& texto(std::string nombre, Vec2 pos, std::string s, float tam,
                        Vec2 caja = {300, 60}, Align al = Align::Center,
                        Color color = blanco) const {
        auto& t = nodo(std::move(nombre), pos).add<engine::Text>();
        t.text = std::move(s);
        t.font_size = tam;
        t.size = caja;
        t.align = al;
        t.color = color;
        return t;
    }
    engine::Image& imagen(std::string nombre, Vec2 pos, std::string look, Vec2 tam,
                          Color color = blanco) const {
        auto& i = nodo(std::move(nombre), pos).add<engine::Image>();
        i.look = std::move(look);
        i.size = tam;
        i.color = color;
        return i;
    }
    engine::Image& panel(std::string nombre, Vec2 pos, Vec2 tam) const {
        return imagen(std::move(nombre), pos, "panel", tam);
    }
    // A full-screen dimming; a button, when it has an action, so a tap beside a panel closes it.
    engine::Button& velo(std::string nombre) const {
        auto& b = nodo(std::move(nombre), {640, 360}).add<engine::Button>();
        b.size = {1280, 720};
        b.look = "white";
        b.color = oscuro;
        return b;
    }
    // A button with its label (a child text named after it) and, when `color` is given, the
    // animator whose int parameter of that name carries the button colour.
    engine::Button& boton(std::string nombre, Vec2 pos, Vec2 tam, std::string etiqueta = "",
                          float tam_letra = 24, std::string accion = "",
                          Ref<Object> destino = {}) const {
        Object& o = nodo(nombre, pos);
        auto& b = o.add<engine::Button>();
        b.size = tam;
        if (!accion.empty()) b.add_action(std::move(accion), std::move(destino));
        if (!etiqueta.empty() || tam_letra > 0)
            en(o).texto(nombre + "_txt", pos, std::move(etiqueta), tam_letra, tam);
        return b;
    }
    engine::Text& etiqueta_de(const engine::Button& b) const {
        return b.object().child(b.object().name() + "_txt")->component<engine::Text>();
    }
    engine::Animator& color_boton(engine::Button& b, const char* parametro) const {
        auto& a = b.object().add<engine::Animator>();
        a.set_int(parametro, 0);
        return a;
    }
    engine::Slider& barra(std::string nombre, Vec2 pos, Vec2 tam, Color relleno = verde) const {
        auto& s = nodo(std::move(nombre), pos).add<engine::Slider>();
        s.size = tam;
        s.fill_color = relleno;
        s.interactable = false;
        return s;
    }

private:
    engine::World& w_;
    Object& raiz_;
};

const Disposicion& d = disposicion;
using namespace textos_oso;

// A label's first text: English, as the bear's tables give it, until the bear localises it.
std::string en(const core::Textos& t) {
    return std::string(t.en);
}

// Where the fader's navigation buttons go, by their index.
constexpr int escena_inicio = 0;
constexpr int escena_juego = 1;
const std::vector<std::string> escenas{"Inicio", "Juego"};

// A home or restart button: through the fader to the scene of that index. On the pause panel
// time stands still, so the button first lets it run for the fade.
void navegar(engine::Button& b, Object& oso, Object& fundido, int escena, bool en_pausa) {
    if (en_pausa) b.add_action("Oso.Salir_de_pausa", oso);
    b.add_action("Fundido.Fade_out_" + std::to_string(escena), fundido);
}

// ------------------------------------------------------------------ the HUD

// A tap on a HUD button is not also a jump: the press stops the bear's jumping and, unless the
// button's own action decides it (the pause), the release lets it jump again.
void sin_salto(engine::Button& b, Componentes& c, bool devolver = true) {
    b.add_press_actions("Power_ups.btn_trigrer_false", devolver ? "Power_ups.btn_trigrer_true" : "",
                        c.power_ups.object());
}

void barra_superior(const Lienzo& l, Componentes& c) {
    Oso& oso = c.oso;
    oso.img_score = l.panel("img_score", d.score, d.caja_score).object();
    oso.txt_score = l.texto("txt_score", d.score, "0", 34, d.caja_score);
    oso.txt_multiplicador_puntos = l.texto("txt_multiplicador_puntos", d.multiplicador, "", 28,
                                           {120, 50}, Align::Left, amarillo);
    oso.img_monedas = l.imagen("img_monedas", d.icono_monedas, "coin_1", {44, 44}).object();
    oso.txt_monedas = l.texto("txt_monedas", d.monedas, "0", 32, {150, 50}, Align::Left, amarillo);

    l.panel("reloj", d.reloj, d.caja_reloj);
    c.cronometro.txt_Distancia = l.texto("txt_Distancia", d.reloj + Vec2{0, 18}, "0 Mts", 30);
    c.cronometro.txt_Tiempo = l.texto("txt_Tiempo", d.reloj + Vec2{0, -22}, "0:00", 24);
}

// Over the revive panel's veil: the run can be paused in the revive window.
void boton_pausa(const Lienzo& l, Componentes& c) {
    Oso& oso = c.oso;
    auto& pausa = l.boton("btn_pause", d.pausa, {80, 80}, "II", 34, "Oso.Pause", oso.object());
    sin_salto(pausa, c, false);
    oso.btn_pause = pausa.object();
    oso.btn_pause_p_anim = l.color_boton(pausa, "btn_pause");
}

// The two slots of the normal power-ups, in one group the end of the run hides.
void ranuras(const Lienzo& l, Componentes& c) {
    Power_ups& pu = c.power_ups;
    Object& grupo = l.nodo("barras_power_up");
    c.oso.barras_power_up = grupo;
    const Lienzo g = l.en(grupo);
    struct Ranura {
        const char* sufijo;
        Vec2 pos;
        Ref<Object> Power_ups::*marco;
        Ref<Object> Power_ups::*icono;
        Ref<engine::Animator> Power_ups::*anim;
        Ref<Object> Power_ups::*barra;
        Ref<engine::Slider> Power_ups::*valor;
    };
    const Ranura ranuras[] = {
        {"", d.ranura_1, &Power_ups::marco_power_up, &Power_ups::img_power_up,
         &Power_ups::img_power_up_a, &Power_ups::Barra, &Power_ups::Barra_v},
        {"_2", d.ranura_2, &Power_ups::marco_power_up_2, &Power_ups::img_power_up_2,
         &Power_ups::img_power_up_a_2, &Power_ups::Barra_2, &Power_ups::Barra_v_2},
    };
    for (const Ranura& r : ranuras) {
        const std::string s = r.sufijo;
        pu.*r.marco = g.panel("marco_power_up" + s, r.pos, {260, 56}).object();
        // The honey until a kind takes the slot; the icon then draws that kind's look.
        auto& icono = g.imagen("img_power_up" + s, r.pos - Vec2{100, 0}, "honey", {44, 44});
        pu.*r.icono = icono.object();
        pu.*r.anim = icono.object().add<engine::Animator>();
        auto& barra = g.barra("Barra" + s, r.pos + Vec2{25, 0}, {180, 18}, azul);
        pu.*r.barra = barra.object();
        pu.*r.valor = barra;
    }
    pu.iman_img_go = l.imagen("iman_img", d.icono_iman, "magnet", {48, 48}).object();
}

// The treasure's pop-up, over the offer it may appear in front of.
void tesoro(const Lienzo& l, Componentes& c) {
    Power_ups& pu = c.power_ups;
    auto& tesoro = l.imagen("img_tesoro", d.tesoro, "coin_4", {70, 70});
    pu.img_tesoro_go = tesoro.object();
    pu.txt_monedas_tesoro = l.en(tesoro.object())
                                .texto("txt_monedas_tesoro", d.tesoro + Vec2{0, -60}, "", 30,
                                       {200, 44}, Align::Center, amarillo);
}

// The wallet: shown with the offer, and again on the revive panel when coins would pay, so it
// sits above the revive panel.
void cartera(const Lienzo& l, Componentes& c) {
    Power_ups& pu = c.power_ups;
    auto& cartera = l.imagen("img_dineero_total", d.cartera + Vec2{-60, 0}, "coin_4", {42, 42});
    pu.img_dineero_total = cartera.object();
    pu.txt_monedas_totales = l.en(cartera.object())
                                 .texto("txt_monedas_totales", d.cartera + Vec2{60, 0}, "", 30,
                                        {180, 46}, Align::Left, amarillo);
}

void oferta_super(const Lienzo& l, Componentes& c) {
    Power_ups& pu = c.power_ups;
    // The same super power-up for a video, by kind.
    struct Video {
        Ref<engine::Button> Ads_intersticial::*boton;
        Ref<engine::Text> Oso::*texto;
    };
    const std::array<Video, 8> videos = {{
        {&Ads_intersticial::btn_1_ads, &Oso::txt_btn_1_ads},
        {&Ads_intersticial::btn_2_ads, &Oso::txt_btn_2_ads},
        {&Ads_intersticial::btn_3_ads, &Oso::txt_btn_3_ads},
        {&Ads_intersticial::btn_4_ads, &Oso::txt_btn_4_ads},
        {&Ads_intersticial::btn_5_ads, &Oso::txt_btn_5_ads},
        {&Ads_intersticial::btn_6_ads, &Oso::txt_btn_6_ads},
        {&Ads_intersticial::btn_7_ads, &Oso::txt_btn_7_ads},
        {&Ads_intersticial::btn_8_ads, &Oso::txt_btn_8_ads},
    }};

    // The row of super power-ups taken, in the top bar.
    auto& fondo = l.panel("fondo_super_power_up", d.fila_super,
                          {d.paso_fila_super * 8 + 16, d.paso_fila_super + 12});
    pu.fondo_super_power_up = fondo.object();
    const Lienzo fila = l.en(fondo.object());

    for (int k = 1; k <= core::tipos_power_up; ++k) {
        const Tipo_power_up& t = tipo_power_up(k);
        const auto i = static_cast<size_t>(k - 1);
        const float x = d.oferta_x0 + d.paso_oferta * static_cast<float>(i % 4);
        const float y = d.oferta_y - d.paso_fila_oferta * static_cast<float>(i / 4);
        const std::string n = std::to_string(k);
        auto& b = l.boton("btn_super_" + n, {x, y}, d.boton_oferta, "", 26,
                          std::string("Power_ups.") + t.accion_btn_super, pu.object());
        sin_salto(b, c);
        pu.*t.btn_super = b.object();
        pu.*t.btn_super_a = b.object().add<engine::Animator>();
        const Lienzo dentro = l.en(b.object());
        dentro.imagen("icono_super_" + n, {x - 45, y + 3}, t.look, {58, 58});
        // The price (or the stock) beside the icon.
        auto& precio = l.etiqueta_de(b);
        precio.object().set_position({x + 35, y + 3});
        precio.size = {100, 40};
        pu.*t.txt_btn = precio;
        // The same power-up for a video, just above.
        auto& video = dentro.boton("btn_video_" + n, {x, y + d.video_sobre_oferta}, d.boton_video,
                                   en(txt_ver_video), 20, "Ads_intersticial.Poder_btn_" + n,
                                   c.ads_intersticial.object());
        sin_salto(video, c);
        c.ads_intersticial.*videos[i].boton = video;
        c.oso.*videos[i].texto = dentro.etiqueta_de(video);

        // The row fills in the order of the grants: each icon takes the look of the kind granted
        // there.
        const float xf = d.fila_super.x + d.paso_fila_super * (static_cast<float>(i) - 3.5f);
        const Casilla_fila_super& casilla = fila_super()[i];
        auto& icono = fila.imagen("img_super_power_up_" + n, {xf, d.fila_super.y}, t.look,
                                  {d.paso_fila_super - 6, d.paso_fila_super - 6});
        pu.*casilla.icono = icono.object();
        pu.*casilla.anim = icono.object().add<engine::Animator>();
    }
}

void habilidad(const Lienzo& l, Componentes& c) {
    Power_ups& pu = c.power_ups;
    auto& b = l.boton("btn_habilidad", d.habilidad, {130, 130}, "", 0,
                      "Power_ups.Accion_btn_habilidades", pu.object());
    sin_salto(b, c);
    pu.btn_activar_habilidad = b;
    auto& icono = l.en(b.object()).imagen("img_habilidad", d.habilidad, "honey", {84, 84});
    pu.anim_img_especial_power_up = icono.object().add<engine::Animator>();
    auto& barra = l.barra("Barra_especial", d.barra_habilidad, {170, 22}, amarillo);
    pu.Barra_especial_v = barra;
    pu.anim_barra_especial_power_up = barra.object().add<engine::Animator>();

    // The bomb-throw button; its throw is wired with the thrower, which the pickups build.
    auto& bomba = l.boton("bomba", d.bomba, {110, 110}, "", 0);
    sin_salto(bomba, c);
    l.en(bomba.object()).imagen("img_bomba", d.bomba, "bomb", {70, 70});
    pu.bomba_go = bomba.object();
    pu.txt_n_bombas =
        l.en(bomba.object()).texto("txt_n_bombas", d.bomba + Vec2{40, -40}, "", 26, {60, 40});
}

// ------------------------------------------------------------------ panels

void panel_revivir(const Lienzo& l, Componentes& c) {
    Oso& oso = c.oso;
    Object& revivir_go = l.nodo("bg_relive", d.revivir);
    oso.bg_relive_go = revivir_go;
    const Lienzo p = l.en(revivir_go);
    // The stopped run waits under a veil that takes the taps meant for it (the HUD's buttons, a
    // jump); only the wallet and the pause button stay above it.
    p.velo("velo_revivir");
    p.panel("fondo_revivir", d.revivir, d.caja_revivir);
    oso.txt_Tiempo_revive = p.texto("txt_Tiempo_revive", d.revivir + Vec2{0, 75}, "0:06", 56);

    auto& revivir = p.boton("btn_revivir", d.revivir + Vec2{-140, -30}, {230, 110}, "", 30,
                            "Oso.Revivir_btn", oso.object());
    oso.btn_revivir_int = revivir;
    p.en(revivir.object()).imagen("corazon", d.revivir + Vec2{-215, -30}, "heart", {56, 56});
    oso.txt_revivir = p.etiqueta_de(revivir);
    oso.txt_revivir->object().set_position(d.revivir + Vec2{-120, -30});
    oso.txt_revivir->size = {170, 60};

    auto& video = p.boton("btn_revivir_video", d.revivir + Vec2{140, -30}, {230, 110}, "", 26,
                          "Ads_rev_red.Mostrar_reward_rev", c.ads_rev_red.object());
    c.ads_rev_red.btn_revivir = video;
    oso.txt_revivir_gratis = p.etiqueta_de(video);
    oso.txt_revivir_gratis->text = en(txt_revivir_video);
}

void panel_pausa(const Lienzo& l, Componentes& c, Object& fundido) {
    Oso& oso = c.oso;
    Object& pausa = l.nodo("P_pause", d.pausa_panel);
    oso.P_pause_go = pausa;
    const Lienzo p = l.en(pausa);
    // Paused, the run and whatever is still up of the offer wait under a veil that takes every
    // tap meant for them; the pause and missions panels stay bright above it.
    p.velo("velo_pausa");
    p.panel("fondo_pausa", d.pausa_panel, {600, 170});
    oso.txt_score_cel = p.texto("txt_score_cel", d.pausa_panel + Vec2{0, 62}, "0", 26);
    const Vec2 y{0, -12};
    auto& casa = p.boton("btn_home", d.pausa_panel + Vec2{-150, 0} + y, {110, 110}, "\u2302", 48);
    navegar(casa, oso.object(), fundido, escena_inicio, true);
    oso.btn_home_p_anim = p.color_boton(casa, "btn_home");
    auto& seguir = p.boton("btn_continuar", d.pausa_panel + y, {110, 110}, "\u25B6", 44,
                           "Oso.Continuar", oso.object());
    oso.btn_play_p_anim = p.color_boton(seguir, "btn_play");
    auto& otra = p.boton("btn_restart", d.pausa_panel + Vec2{150, 0} + y, {110, 110}, "\u21BB", 48);
    navegar(otra, oso.object(), fundido, escena_juego, true);
    oso.btn_restart_p_anim = p.color_boton(otra, "btn_restar");
}

// One mission line: its text, its progress bar and the count beside it.
struct Linea {
    Ref<engine::Text>& texto;
    Ref<engine::Slider>& barra;
    Ref<engine::Text>& cuenta;
};

// Centre height of mission row `i` (0..2): the rows sit high enough to leave the panel's play
// button clear of the last bar.
float altura_linea(size_t i) {
    return d.misiones.y + 68 - 64 * static_cast<float>(i);
}

// The count column is wide on the fixed panel, where it also carries the completion message;
// the random panel keeps room for its skip buttons.
void lineas(const Lienzo& p, const std::string& sufijo, std::array<Linea, 3> filas,
            float centro_cuenta, float ancho_cuenta) {
    for (size_t i = 0; i < filas.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const float y = altura_linea(i);
        filas[i].texto = p.texto("txt_mision_" + n + sufijo, {d.misiones.x - 115, y + 12}, "", 20,
                                 {470, 30}, Align::Left);
        filas[i].barra =
            p.barra("Barra_mision_" + n + sufijo, {d.misiones.x - 120, y - 14}, {460, 14});
        filas[i].cuenta = p.texto("txt_mision_" + n + "_barra" + sufijo,
                                  {d.misiones.x + centro_cuenta, y}, "", 20, {ancho_cuenta, 30});
    }
}

// Behind both missions panels on the end screen, under the end panel, which stays bright and
// answers its first tap: a tap beside them closes them.
void velos_misiones(const Lienzo& l, Componentes& c) {
    Oso& oso = c.oso;
    auto& velo = l.velo("P_fondo_misiones");
    velo.add_action("Oso.Fondo_misiones", oso.object());
    oso.P_fondo_misiones_go = velo.object();
    oso.b_fondo_misiones_go = l.velo("b_fondo_misiones").object();
}

// The top edge of the mission panels' box.
float arriba_misiones() {
    return d.misiones.y + d.caja_misiones.y / 2;
}

// The strip behind the two missions tabs, part of each missions panel: nothing under the panel
// (the wallet, the distance box) shows through the gap between the tabs.
void tira_pestanas(const Lienzo& panel) {
    panel.panel("tira_pestanas", {d.misiones.x, d.pestanas_y}, {d.caja_misiones.x, 58});
}

// Fixed missions.
void panel_misiones_fijas(const Lienzo& l, Componentes& c) {
    Oso& oso = c.oso;
    Misiones& m = c.misiones;
    auto& fijo = l.panel("P_misiones", d.misiones, d.caja_misiones);
    oso.P_misiones_go = fijo.object();
    const Lienzo f = l.en(fijo.object());
    const float arriba = arriba_misiones();
    tira_pestanas(f);
    m.txt_nivel = f.texto("txt_nivel", {d.misiones.x - 280, arriba - 32}, "", 26, {160, 40});
    // The bar's text also carries the level message, so it gets the room of a short phrase.
    m.Barra_nivel_v = f.barra("Barra_nivel", {d.misiones.x - 50, arriba - 32}, {300, 20}, amarillo);
    m.txt_nivel_barra =
        f.texto("txt_nivel_barra", {d.misiones.x + 235, arriba - 32}, "", 20, {210, 30});
    lineas(f, "",
           {{{m.txt_mision_1, m.Barra_mision_1_v, m.txt_mision_1_barra},
             {m.txt_mision_2, m.Barra_mision_2_v, m.txt_mision_2_barra},
             {m.txt_mision_3, m.Barra_mision_3_v, m.txt_mision_3_barra}}},
           250, 210);
    // The play buttons of both panels close them, uncovering the end panel's results.
    auto& continuar = f.boton("boton_continuar", {d.misiones.x, d.misiones.y - 130}, {110, 56},
                              "\u25B6", 30, "Oso.Fondo_misiones", oso.object());
    m.boton_continuar = continuar.object();
    // Shown by the missions once the run is over.
    continuar.object().set_active(false);
    oso.btn_play_m_p_anim = f.color_boton(continuar, "btn_play");
}

// Random missions, with their reward and the two skips by video.
void panel_misiones_random(const Lienzo& l, Componentes& c) {
    Oso& oso = c.oso;
    Misiones& m = c.misiones;
    auto& azar = l.panel("P_misiones_random", d.misiones, d.caja_misiones);
    oso.P_misiones_random_go = azar.object();
    const Lienzo r = l.en(azar.object());
    const float arriba = arriba_misiones();
    tira_pestanas(r);
    m.txt_premio_random =
        r.texto("txt_premio_random", {d.misiones.x - 280, arriba - 32}, "", 26, {160, 40});
    m.Barra_nivel_v_random =
        r.barra("Barra_nivel_random", {d.misiones.x + 20, arriba - 32}, {380, 20}, amarillo);
    m.txt_nivel_barra_random =
        r.texto("txt_nivel_barra_random", {d.misiones.x + 290, arriba - 32}, "", 20, {120, 30});
    // Each random row: the description (two lines for the longest combinations), the bar, and
    // under it the progress, which for the combination missions lists every part with its
    // label, so it gets the row's full width. The skip buttons stand at the right of rows 1 and
    // 2; the rows fill the room between the combined bar and the reward.
    struct Linea_random {
        Ref<engine::Text>& texto;
        Ref<engine::Slider>& barra;
        Ref<engine::Text>& cuenta;
    };
    const std::array<Linea_random, 3> filas_random = {{
        {m.txt_mision_1_random, m.Barra_mision_1_v_random, m.txt_mision_1_barra_random},
        {m.txt_mision_2_random, m.Barra_mision_2_v_random, m.txt_mision_2_barra_random},
        {m.txt_mision_3_random, m.Barra_mision_3_v_random, m.txt_mision_3_barra_random},
    }};
    const float izquierda_random = d.misiones.x - 355; // the rows' left edge
    const float ancho_random = 600;
    const float centro_random = izquierda_random + ancho_random / 2;
    auto altura_random = [&](size_t i) { return arriba - 80 - 71 * static_cast<float>(i); };
    for (size_t i = 0; i < filas_random.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const float y = altura_random(i);
        filas_random[i].texto = r.texto("txt_mision_" + n + "_random", {centro_random, y + 15}, "",
                                        20, {ancho_random, 40}, Align::Left);
        filas_random[i].barra =
            r.barra("Barra_mision_" + n + "_random", {centro_random, y - 11}, {ancho_random, 10});
        filas_random[i].cuenta =
            r.texto("txt_mision_" + n + "_barra_random", {centro_random, y - 27}, "", 16,
                    {ancho_random, 20}, Align::Left);
    }
    auto& saltar_1 =
        r.boton("btn_mision_1", {d.misiones.x + 310, altura_random(0)}, {90, 40}, en(txt_saltar),
                20, "Ads_intersticial.Mostrar_saltar_m_1", c.ads_intersticial.object());
    auto& saltar_2 =
        r.boton("btn_mision_2", {d.misiones.x + 310, altura_random(1)}, {90, 40}, en(txt_saltar),
                20, "Ads_intersticial.Mostrar_saltar_m_2", c.ads_intersticial.object());
    c.ads_intersticial.btn_mision_1 = saltar_1;
    c.ads_intersticial.btn_mision_2 = saltar_2;
    oso.btn_m_1 = saltar_1.object();
    oso.btn_m_2 = saltar_2.object();
    oso.txt_mision_1 = r.etiqueta_de(saltar_1);
    oso.txt_mision_2 = r.etiqueta_de(saltar_2);
    // A new set is drawn at the next load of the play scene.
    r.boton("btn_reset_misiones", {d.misiones.x - 280, d.misiones.y - 130}, {110, 56}, "\u21BB", 30,
            "Misiones.btn_reset_misiones", m.object());
    auto& premio =
        r.imagen("img_premio", {d.misiones.x + 200, d.misiones.y - 130}, "coin_4", {50, 50});
    m.img_premio = premio.object();
    m.img_premio_anim = premio.object().add<engine::Animator>();
    m.premio_ganado =
        r.texto("premio_ganado", {d.misiones.x + 280, d.misiones.y - 130}, "", 24, {120, 40});
    m.premio_anim = r.texto("premio_anim", {d.misiones.x, d.misiones.y}, "+", 60, {400, 90},
                            Align::Center, amarillo)
                        .object();
    auto& continuar_r = r.boton("boton_continuar_random", {d.misiones.x, d.misiones.y - 130},
                                {110, 56}, "\u25B6", 30, "Oso.Fondo_misiones", oso.object());
    m.boton_continuar_random = continuar_r.object();
    oso.btn_play_m_r_p_anim = r.color_boton(continuar_r, "btn_play");
}

// The tabs, each in its unselected and its selected look.
void pestanas_misiones(const Lienzo& l, Componentes& c) {
    Oso& oso = c.oso;
    struct Pestana {
        const char* nombre;
        const core::Textos& etiqueta;
        float dx;
        const char* accion;
        Ref<Object> Oso::*boton;
        Ref<engine::Text> Oso::*texto;
        Color color;
    };
    const Pestana pestanas[] = {
        {"btn_misiones",
         txt_misiones,
         -190,
         "Oso.btn_misiones",
         &Oso::b_misiones_go,
         &Oso::txt_mision_btn_1,
         {0.55f, 0.55f, 0.6f, 1}},
        {"btn_misiones_1", txt_misiones, -190, "", &Oso::b_misiones_1_go, &Oso::txt_mision_btn_2,
         blanco},
        {"btn_misiones_random",
         txt_misiones_random,
         190,
         "Oso.btn_misiones_random",
         &Oso::b_misiones_random_go,
         &Oso::txt_mision_random_btn_1,
         {0.55f, 0.55f, 0.6f, 1}},
        {"btn_misiones_random_1", txt_misiones_random, 190, "", &Oso::b_misiones_random_1_go,
         &Oso::txt_mision_random_btn_2, blanco},
    };
    for (const Pestana& p : pestanas) {
        auto& b = l.boton(p.nombre, {d.misiones.x + p.dx, d.pestanas_y}, {360, 50}, en(p.etiqueta),
                          22, p.accion, oso.object());
        b.color = p.color;
        // The random panel opens only through its tab, which also puts its skip labels into
        // the player's language.
        if (p.boton == &Oso::b_misiones_random_go)
            b.add_action("Oso.Traducir_btn_misiones", oso.object());
        oso.*p.boton = b.object();
        oso.*p.texto = l.etiqueta_de(b);
    }
}

// The gift panel: the count of boxes left beside a small box in its top corner, the box to open
// in the middle, where its prize takes its place with the amount beside it, and under them Open
// or Next (never both) and the duplicate-prize video button in the store's look.
void panel_regalos(const Lienzo& l, Componentes& c) {
    Oso& oso = c.oso;
    auto& fondo = l.panel("p_regalos", d.regalos, {560, 420});
    oso.p_regalos = fondo.object();
    const Lienzo p = l.en(fondo.object());
    const Vec2 caja = d.regalos + Vec2{0, 40};
    const Vec2 cuenta = d.regalos + Vec2{-222, 168};
    oso.n_regalos = p.texto("n_regalos", cuenta + Vec2{82, 0}, "", 34, {120, 44}, Align::Left);
    oso.regalo_abrir_go = p.imagen("regalo_abrir", caja, "gift", {170, 170}).object();
    oso.super_regalo_abrir_go =
        p.imagen("super_regalo_abrir", caja, "gift_super", {170, 170}).object();
    // The count's box is the kind being opened: it shows and hides with that kind's box.
    p.en(*oso.regalo_abrir_go).imagen("icono_regalos", cuenta, "gift", {46, 46});
    p.en(*oso.super_regalo_abrir_go).imagen("icono_super_regalos", cuenta, "gift_super", {46, 46});
    auto& premio = p.imagen("img_regalo_objeto", caja, "coin_4", {150, 150});
    c.store.img_regalo_objeto = premio.object();
    c.store.img_anim_objeto = premio.object().add<engine::Animator>();
    c.store.txt_img_objeto_regalo =
        p.texto("txt_img_objeto_regalo", caja + Vec2{190, 0}, "", 34, {170, 50}, Align::Left);

    // Normal and super boxes each have their Open and Next buttons, all in the middle.
    const Vec2 boton = d.regalos + Vec2{0, -95};
    const Vec2 tam{200, 70};
    auto& a1 = p.boton("btn_abrir_regalo", boton, tam, en(txt_abrir));
    auto& s1 = p.boton("btn_siguiente", boton, tam, en(txt_siguiente));
    auto& a2 = p.boton("btn_abrir_regalo_super", boton, tam, en(txt_abrir));
    auto& s2 = p.boton("btn_siguiente_super", boton, tam, en(txt_siguiente));
    oso.btn_abrir_regalo = a1.object();
    oso.btn_siguiente = s1.object();
    oso.btn_abrir_regalo_super = a2.object();
    oso.btn_siguiente_super = s2.object();
    oso.txt_btn_abrir_1 = p.etiqueta_de(a1);
    oso.txt_btn_regalo_1 = p.etiqueta_de(s1);
    oso.txt_btn_abrir_2 = p.etiqueta_de(a2);
    oso.txt_btn_regalo_2 = p.etiqueta_de(s2);
    // The video button as the store draws it: pink, its play sign on the left, the label beside.
    const Vec2 duplicar_en = d.regalos + Vec2{0, -165};
    const Vec2 duplicar_tam{400, 56};
    auto& duplicar = p.boton("btn_duplicar_premio", duplicar_en, duplicar_tam, en(txt_duplicar), 24,
                             "Ads_rev_red.Mostrar_reward_duplicar_premio", c.ads_rev_red.object());
    duplicar.look = "store_video";
    c.ads_rev_red.btn_duplicar_premio = duplicar;
    oso.txt_btn_duplicar = p.etiqueta_de(duplicar);
    oso.txt_btn_duplicar->object().set_position(duplicar_en + Vec2{30, 0});
    oso.txt_btn_duplicar->size = duplicar_tam - Vec2{90, 14};
}

void panel_final(const Lienzo& l, Componentes& c, Object& fundido) {
    Oso& oso = c.oso;
    Estadisticas_finales& e = c.estadisticas;
    // Wide enough to cover the skill button, which stays in its corner after the run.
    auto& fondo = l.panel("bg_final", d.final_panel, {1256, 190});
    c.motor_zonas.bg_final_go = fondo.object();
    const Lienzo p = l.en(fondo.object());
    const Vec2 o = d.final_panel;
    // The one caption no component localises: the scene writes it in the stored language.
    const int idioma = engine::prefs().get_int(clave::idioma_n);
    p.texto("Score", o + Vec2{-460, 45}, core::elegir(idioma, txt_puntuacion, en(txt_puntuacion)),
            24, {180, 36}, Align::Left);
    oso.txt_score_final =
        p.texto("txt_score_final", o + Vec2{-270, 45}, "0", 34, {180, 44}, Align::Left);
    p.imagen("moneda_final", o + Vec2{-530, -20}, "coin_1", {40, 40});
    oso.txt_monedas_final = p.texto("txt_monedas_final", o + Vec2{-400, -20}, "0", 34, {200, 44},
                                    Align::Left, amarillo);
    p.imagen("cartera_final", o + Vec2{-530, -70}, "coin_4", {36, 36});
    e.txt_Monedas_totales =
        p.texto("txt_Monedas_totales", o + Vec2{-400, -70}, "", 26, {200, 40}, Align::Left);

    auto& casa = p.boton("btn_home_2", o + Vec2{-120, 0}, {110, 110}, "\u2302", 48);
    navegar(casa, oso.object(), fundido, escena_inicio, false);
    oso.btn_home_2_p_anim = p.color_boton(casa, "btn_home");
    auto& otra = p.boton("btn_restart_2", o + Vec2{20, 0}, {110, 110}, "\u21BB", 48);
    navegar(otra, oso.object(), fundido, escena_juego, false);
    oso.btn_restart_2_p_anim = p.color_boton(otra, "btn_restar");
    auto& duplicar = p.boton("btn_duplicar", o + Vec2{200, 0}, {190, 110}, en(txt_ver_video), 22,
                             "Ads_red.Mostrar_reward_rev", c.ads_red.object());
    c.ads_red.btn_duplicar = duplicar;
    oso.txt_relive = p.etiqueta_de(duplicar);
    oso.txt_relive->object().set_position(o + Vec2{200, -25});
    p.en(duplicar.object())
        .texto("x2", o + Vec2{200, 22}, "x2", 34, {120, 44}, Align::Center, amarillo);

    // The bests after this run, each beside its sign, in gold under a crown.
    struct Record {
        const char* nombre;
        Ref<engine::Text> Estadisticas_finales::*campo;
        const char* signo; // empty: the coin
    };
    const Record records[] = {
        {"txt_Best_score", &Estadisticas_finales::txt_Best_score, "\u2605"},
        {"txt_Best_time", &Estadisticas_finales::txt_Best_time, "\u25F7"},
        {"txt_Best_ditancia", &Estadisticas_finales::txt_Best_ditancia, "Mts"},
        {"txt_Best_money", &Estadisticas_finales::txt_Best_money, ""}};
    p.texto("corona_records", o + Vec2{350, 70}, "\u265B", 30, {60, 40}, Align::Center, amarillo);
    float y = o.y + 34;
    for (const Record& r : records) {
        const Vec2 signo{o.x + 350, y};
        if (*r.signo)
            p.texto(std::string(r.nombre) + "_signo", signo, r.signo, 20, {60, 30}, Align::Center,
                    amarillo);
        else
            p.imagen(std::string(r.nombre) + "_signo", signo, "coin_1", {26, 26});
        e.*r.campo = p.texto(r.nombre, {o.x + 480, y}, "", 22, {160, 30}, Align::Right);
        y -= 34;
    }
}

} // namespace

void construir_hud(Componentes& c) {
    menu::Servicios servicios{c.control_sonido, *c.oso.efecto_click};
    Object& fundido = menu::fundido(c.w, servicios, escenas).object();

    Object& raiz = c.w.create("Canvas");
    raiz.add<engine::Canvas>();
    const Lienzo l(c.w, raiz);
    // Child order is drawing order (and the later of two widgets takes the tap): the HUD first,
    // every panel above it; of two panels that can be open together the one opened over the
    // other comes later (the end panel over the missions veil, the pause panel over the revive
    // panel, the missions panels over the pause veil).
    barra_superior(l, c);
    ranuras(l, c);
    habilidad(l, c);
    oferta_super(l, c);
    tesoro(l, c);
    velos_misiones(l, c);
    panel_final(l, c, fundido);
    panel_revivir(l, c);
    boton_pausa(l, c);
    cartera(l, c);
    panel_pausa(l, c, fundido);
    panel_misiones_fijas(l, c);
    panel_misiones_random(l, c);
    pestanas_misiones(l, c);
    panel_regalos(l, c);
    // A scene binding: the mission skips and the results' video button in the stored language.
    c.oso.Traducir_btn_misiones();
}

} // namespace juego
