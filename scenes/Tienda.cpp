// The store screen "Tienda": the coin balance at the top, four tabs over four scrolling panels
// (upgrades, super power-ups, packs of five, maps), the skills panel over them with its open
// and close buttons, the shared message panel and the upgrade purchase dialog; the home button
// goes back to the start screen through the fader. What each button does is the store's own
// (`Store` and, for the upgrade dialog, `Estadisticas_finales`); this file lays it out.
//
// Names that stay stable (scenario files use them): every widget object is named like the
// store field that holds it ("txt_c_escudo", "panel_power_up", "nivel_3_6", "btn_h_7", ...);
// besides those:
//   objects   "Store", "Estadisticas", "Idioma", "Control_sonido", "Fundido", "Efectos_audio",
//             "todo_canvas", "p_sin_dinero", "p_confirmar_compra", "txt_compra", "txt_comprar",
//             "txt_cancelar", "txt_Monedas_totales_store", "vista_*" (each panel's scroll view:
//             "vista_power_up", "vista_super_power_up", "vista_packs", "vista_mapas",
//             "vista_habilidades")
//   buttons   "btn_home", "btn_tab_1" .. "btn_tab_4", "btn_habilidades", "btn_cerrar_habilidades",
//             "btn_okay", "b_compra", "b_cancelar", "b_okay", "btn_compra_<line>" (upgrade lines:
//             escudo, tesoro, moneda_doble, capa, estrella, doble_salto, iman, bomba, miel),
//             "btn_super_<item>" and "btn_pack_<item>" (escudo .. bomba, revivir),
//             "btn_caja_misteriosa", "btn_caja_gratis", "btn_video_monedas", the map buttons
//             "btn_bosque_azul_2", "btn_bosque_morado_2", "btn_bosque_seco_2", "btn_volcan",
//             the previews "btn_ver_<map>", the skill buttons "btn_comprar_h_1" .. "_9" and
//             "btn_h_1" .. "btn_h_9", and every info button "btn_info_<item>" (as Idioma
//             names their colour fields, without the "_go")
#include "scenes/Tienda.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "game/results/Estadisticas_finales.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Efectos_audio.h"
#include "game/settings/Fundido.h"
#include "game/settings/Idioma.h"
#include "game/store/Store.h"

#include <array>
#include <string>
#include <vector>

namespace tienda {
namespace {

using engine::Color;
using menu::Lienzo;

const Color tinta{0.16f, 0.11f, 0.06f, 1}; // dark text on the light message cards

// The animator of a message panel, as a two-state machine: the panel enters shown whenever its
// object is activated, and each change of "estado" moves it (1 shown, 2 hidden), so the store's
// show, hide and blink reach the screen. The panel object itself stays the store's to activate.
class Panel_estado final : public engine::Behaviour<Panel_estado> {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> contenido;
    void on_start() override { seguir(); }
    void on_frame() override { seguir(); }

private:
    void seguir() {
        if (!anim || !contenido) return;
        // A frame skipped means the panel was inactive: it comes back in its entry state.
        const uint64_t cuadro = engine::World::current().frame_count();
        const int estado = anim->get_int("estado");
        if (cuadro > ultimo_cuadro_ + 1) visible_ = true;
        if (estado != ultimo_estado_ && estado != 0) visible_ = estado != 2;
        ultimo_cuadro_ = cuadro, ultimo_estado_ = estado;
        if (contenido->active_self() != visible_) contenido->set_active(visible_);
    }
    uint64_t ultimo_cuadro_ = 0;
    int ultimo_estado_ = 0;
    bool visible_ = true;
};

// The tab buttons only record the tab; on the first frame the store applies the recorded one,
// so the screen opens on the upgrades panel.
class Tienda_arranque final : public engine::Behaviour<Tienda_arranque> {
public:
    void on_frame() override {
        if (hecho_) return;
        hecho_ = true;
        engine::run_action({{}, "Store.Botones_paneles"});
    }

private:
    bool hecho_ = false;
};

// A message card: the panel object with its animator and the contents it shows, a card that
// takes the presses made on it, and the text.
struct Tarjeta {
    engine::Object& panel;
    engine::Animator& anim;
    Lienzo contenido;
    engine::Text& texto;
};

Tarjeta tarjeta_mensaje(const Lienzo& l, const std::string& nombre, const std::string& txt) {
    engine::Object& panel = l.nodo(nombre, t.mensaje);
    auto& anim = panel.add<engine::Animator>();
    engine::Object& cont = l.en(panel).nodo(nombre + "_contenido", t.mensaje);
    auto& estado = panel.add<Panel_estado>();
    estado.anim = anim;
    estado.contenido = cont;
    const Lienzo c = l.en(cont);
    auto& fondo = c.nodo(nombre + "_fondo", t.mensaje).add<engine::Button>();
    fondo.size = t.caja_mensaje;
    fondo.look = "store_message";
    auto& texto =
        c.texto(txt, t.mensaje + Vec2{0, 30}, "", t.letra_mensaje, t.caja_txt_mensaje, tinta);
    return {panel, anim, c, texto};
}

engine::Button& boton_texto(const Lienzo& l, const std::string& nombre, Vec2 pos,
                            const std::string& accion, engine::Object& destino,
                            const std::string& nombre_txt, const std::string& etiqueta, int color,
                            engine::Text** salida = nullptr) {
    auto& b = l.boton(nombre, pos, t.caja_boton_mensaje, accion, destino);
    menu::color_de_boton(b, "color").set_int("color", color);
    auto& txt =
        l.en(b.object())
            .texto(nombre_txt, pos + Vec2{0, 3}, etiqueta, 30, t.caja_boton_mensaje - Vec2{24, 14});
    if (salida) *salida = &txt;
    return b;
}

void mensajes(const Contexto& c, Fundido& fader) {
    (void)fader;
    Lienzo l = Lienzo::canvas(c.w, "Canvas_mensajes", orden_mensajes);
    // The message panel: one text and OK.
    Tarjeta m = tarjeta_mensaje(l, "p_sin_dinero", "txt_obtener_dinero");
    c.store.p_sin_dinero_go = m.panel;
    c.store.p_sin_dinero_anim = m.anim;
    c.store.txt_obtener_dinero = m.texto;
    boton_texto(m.contenido, "btn_okay", t.mensaje + Vec2{0, t.boton_mensaje_dy}, "Store.Btn_okay",
                c.store.object(), "txt_okay", "OK", 5);

    // The upgrade purchase dialog: its text, then Confirm and Cancel, or OK alone. The results
    // component finds these objects by name and hides the dialog as the scene starts.
    Tarjeta d = tarjeta_mensaje(l, "p_confirmar_compra", "txt_compra");
    c.estadisticas.txt_compra = d.texto;
    engine::Object& est = c.estadisticas.object();
    const Vec2 y{0, t.boton_mensaje_dy};
    engine::Text* comprar = nullptr;
    engine::Text* cancelar = nullptr;
    boton_texto(d.contenido, "b_compra", t.mensaje + y - Vec2{t.separacion_botones, 0},
                "Estadisticas_finales.Confimar_compra", est, "txt_comprar", "Buy", 5, &comprar);
    boton_texto(d.contenido, "b_cancelar", t.mensaje + y + Vec2{t.separacion_botones, 0},
                "Estadisticas_finales.Cancelar_compra", est, "txt_cancelar", "Cancel", 2,
                &cancelar);
    boton_texto(d.contenido, "b_okay", t.mensaje + y, "Estadisticas_finales.Cancelar_compra", est,
                "txt_b_okay", "OK", 5);
    c.estadisticas.txt_comprar = *comprar;
    c.estadisticas.txt_cancelar = *cancelar;
}

// The top bar: home, the coin video, the skills button, the balance.
void barra_superior(const Contexto& c, const Lienzo& l, Fundido& fader) {
    auto& casa = l.boton("btn_home", t.home, t.caja_home, "Fundido.Fade_out_0", fader.object(),
                         "\u2302", 54);
    menu::color_de_boton(casa, "btn_home");

    // The coin video's button with its amount; the gift screen's builder gives it its action and
    // shows it only while the device is online.
    auto& video = l.nodo("btn_video_monedas", t.video_monedas).add<engine::Button>();
    video.size = t.caja_video_monedas;
    video.look = "store_video";
    c.estadisticas.txt_monedas_video =
        l.en(video.object())
            .texto("txt_monedas_video", t.video_monedas + Vec2{34, 3}, "+ 0", 30,
                   {t.caja_video_monedas.x - 84, 44}, menu::amarillo, engine::Align::Left);

    auto& hab = l.boton("btn_habilidades", t.habilidades, t.caja_habilidades,
                        "Store.Store_power_ups_especial", c.store.object());
    hab.look = "store_skills_button";
    engine::Text& habilidad = l.en(hab.object())
                                  .texto("txt_habilidad_1", t.habilidades + Vec2{28, 4}, "Skill",
                                         30, {t.caja_habilidades.x - 90, 46});
    habilidad.fit_group = "barra_superior"; // with the maps tab's name, one size
    c.store.txt_habilidad_1 = habilidad;

    l.imagen("saldo_store", t.saldo, "store_balance", t.caja_saldo);
    c.estadisticas.txt_Monedas_totales_store =
        l.texto("txt_Monedas_totales_store", t.saldo + Vec2{22, 0}, "0", 36,
                {t.caja_saldo.x - 80, 48}, menu::amarillo, engine::Align::Left);
}

void pestanas(const Contexto& c, const Lienzo& l) {
    struct Pestana {
        const char* registrar; // records the tab; Botones_paneles then shows it
        engine::Ref<engine::Animator> Store::*anim;
    };
    const std::array<Pestana, 4> lista = {{
        {"Store.Boton_power_up", &Store::boton_store_anim},
        {"Store.Boton_power_up_2", &Store::boton_store_2_anim},
        {"Store.Boton_power_up_3", &Store::boton_store_3_anim},
        {"Store.Boton_power_up_4", &Store::boton_store_4_anim},
    }};
    for (size_t i = 0; i < lista.size(); ++i) {
        const Vec2 pos{t.pestana_x0 + t.paso_pestana * static_cast<float>(i), t.pestanas_y};
        auto& b = l.boton("btn_tab_" + std::to_string(i + 1), pos, t.caja_pestana,
                          lista[i].registrar, c.store.object());
        b.add_action("Store.Botones_paneles", c.store.object());
        b.look = "store_tab_" + std::to_string(i + 1);
        auto& a = b.object().add<engine::Animator>();
        a.set_int("btn_store_1", i == 0 ? 2 : 0);
        c.store.*lista[i].anim = a;
    }
    // The maps tab carries its name beside its icon.
    const Vec2 mapas{t.pestana_x0 + t.paso_pestana * 3, t.pestanas_y};
    engine::Text& nombre_mapas =
        l.texto("txt_btn_mapas", mapas + Vec2{32, 2}, "Maps", 30, {t.caja_pestana.x - 96, 50});
    nombre_mapas.fit_group = "barra_superior";
    c.store.txt_btn_mapas = nombre_mapas;
}

// What the store needs that the player never sees: the prize display of the gift screen (next
// issue) and the box count.
void regalos(const Contexto& c, const Lienzo& l) {
    engine::Object& premio = l.nodo("img_regalo_objeto", {640, 360});
    auto& img = premio.add<engine::Image>();
    img.look = "store_box";
    img.size = {160, 160};
    c.store.img_regalo_objeto = premio;
    c.store.img_anim_objeto = premio.add<engine::Animator>();
    c.store.txt_img_objeto_regalo =
        l.texto("txt_img_objeto_regalo", {640, 250}, "", 40, {400, 60}, menu::amarillo);
    c.store.txt_cajas_misteriosas =
        l.texto("txt_cajas_misteriosas", {640, 180}, "", 40, {200, 60}, menu::amarillo);
}

void construir(engine::World& w) {
    menu::registrar_looks();
    w.set_time_scale(1);
    menu::Servicios s = menu::servicios(w);

    engine::Object& idioma_go = w.create("Idioma");
    auto& idioma = idioma_go.add<Idioma>();
    idioma.sonido_efecto_click = s.click.object();
    idioma.efecto_click = s.click;
    idioma.control_sonido_go = s.sonido.object();
    idioma.control_sonido_script = s.sonido;

    engine::Object& efectos_go = w.create("Efectos_audio");
    efectos_go.add<engine::AudioSource>();
    auto& efectos = efectos_go.add<Efectos_audio>();
    efectos.Clips = {"stone_break", "coin", "bomb", "hit"};
    efectos.control_sonido = s.sonido;

    menu::musica_menu(w, s);
    Fundido& fader = menu::fundido(w, s, {"Inicio"});

    auto& equipar = w.create("Sonido_equipar").add<engine::AudioSource>();
    equipar.clip = "power_up";

    engine::Object& store_go = w.create("Store");
    auto& store = store_go.add<Store>();
    store.efecto_click = s.click;
    store.select_power_up = equipar;
    store.control_sonido_script = s.sonido;
    store.Idioma_script = idioma;
    store.Fundido_script = fader;

    auto& estadisticas = w.create("Estadisticas").add<Estadisticas_finales>();
    estadisticas.efecto_click = s.click;
    estadisticas.control_sonido_script = s.sonido;

    const Contexto c{w, store, idioma, estadisticas};

    Lienzo raiz = Lienzo::canvas(w, "Canvas", menu::orden_menu);
    engine::Object& todo = raiz.nodo("todo_canvas");
    store.todo_canvas = todo;
    const Lienzo l = raiz.en(todo);
    menu::fondo_bosque(l);
    barra_superior(c, l, fader);
    pestanas(c, l);
    l.imagen("fondo_panel", t.fondo_panel, "store_panel", t.caja_fondo_panel);
    panel_mejoras(c, l);
    panel_super(c, l);
    panel_packs(c, l);
    panel_mapas(c, l);
    regalos(c, raiz);
    regalos_tienda(c, raiz);

    panel_habilidades(c);
    mensajes(c, fader);
    w.create("Tienda_arranque").add<Tienda_arranque>();
}

const bool registrada = [] {
    engine::register_scene("Tienda", construir);
    return true;
}();

} // namespace

// ---- shared builders

Desplazable desplazable(const Lienzo& l, const std::string& panel, const std::string& nombre,
                        const std::string& barra, Vec2 vista, Vec2 caja_vista, Vec2 pos_barra,
                        Vec2 caja_barra, float alto_contenido,
                        const std::function<void(const Lienzo&)>& fondo) {
    engine::Object& p = l.nodo(panel, vista);
    if (fondo) fondo(l.en(p));
    engine::Object& vo = l.en(p).nodo("vista_" + nombre, vista);
    auto& v = vo.add<engine::ScrollView>();
    v.size = caja_vista;
    v.content_height = alto_contenido + t.pie_banner;
    engine::Object& contenido = l.en(vo).nodo("contenido_" + nombre, vista);
    v.content = contenido;
    // The bar sits outside the panel: the store shows and hides the two together.
    engine::Object& b = l.nodo(barra, pos_barra);
    auto& s = b.add<engine::Slider>();
    s.vertical = true;
    s.size = caja_barra;
    s.fill_color = {1, 0.78f, 0.25f, 1};
    v.scroll_bar = b;
    return {p, v, l.en(contenido), b, vista.y + caja_vista.y / 2};
}

engine::Button& boton_info(const Contexto& c, const Lienzo& l, const std::string& nombre, Vec2 pos,
                           const std::string& accion, engine::Ref<engine::Object> Idioma::*go,
                           engine::Ref<engine::Animator> Idioma::*anim) {
    auto& b = l.boton(nombre, pos, {46, 46}, accion, c.store.object());
    b.look = "store_info";
    auto& a = b.object().add<engine::Animator>();
    a.set_int("btn_info", 1);
    if (go) c.idioma.*go = b.object();
    c.idioma.*anim = a;
    return b;
}

engine::Text& boton_precio(const Lienzo& l, const std::string& nombre, Vec2 pos, Vec2 caja,
                           const std::string& accion, engine::Object& destino) {
    engine::Button* b = nullptr;
    if (accion.empty()) { // its action is added by another builder
        b = &l.nodo(nombre, pos).add<engine::Button>();
        b->size = caja;
    } else {
        b = &l.boton(nombre, pos, caja, accion, destino);
    }
    b->look = "store_buy";
    // The coin takes the left of the button; the price the rest.
    const float moneda = caja.y * 0.85f;
    return l.en(b->object())
        .texto(nombre + "_precio", pos + Vec2{moneda / 2, 3}, "", t.letra_precio,
               {caja.x - moneda - 18, caja.y - 16});
}

void ranuras_nivel(const Lienzo& l, const std::string& nombre, Vec2 inicio) {
    for (int s = 0; s < 7; ++s)
        l.imagen(nombre + "_" + std::to_string(s + 1),
                 inicio + Vec2{t.paso_segmento * static_cast<float>(s), 0}, "store_segment_off",
                 t.segmento);
}

} // namespace tienda
