// The store scene's gift screen, videos, banner and connectivity probe: the mystery box bought
// or given by a video is opened here while the store's interface is hidden; the coin video and
// the free-box card show only while the device is online; a banner sits at the bottom.
//
// Names that stay stable (scenario files use them): objects "Abrir_regalo_store", "Ads_store_go",
// "Conexion", "Check_conexion_video", "Check_conexion_caja", "Banner_store_red",
// "regalo_store" (the closed box), "particula_regalo_abrir"; buttons "btn_regalo_abrir",
// "btn_regalo_siguiente", "btn_duplicar_premio"; the store's "btn_caja_misteriosa",
// "btn_caja_gratis" and "btn_video_monedas" get their actions here.
#include "scenes/Tienda.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "game/ads/Ads_caja_regalo.h"
#include "game/ads/Ads_duplicar_premio_store.h"
#include "game/ads/Ads_store.h"
#include "game/ads/Ads_store_go.h"
#include "game/ads/Banner_store_red.h"
#include "game/ads/Conexion.h"
#include "game/ads/Red_ads_iniciar.h"
#include "game/results/Estadisticas_finales.h"
#include "game/settings/Idioma.h"
#include "game/store/Abrir_regalo_store.h"
#include "game/store/Check_conexion_store.h"
#include "game/store/Store.h"

namespace tienda {

namespace {

using menu::Lienzo;

// Where the gift screen puts things (canvas pixels).
struct Regalo {
    Vec2 caja{640, 440};
    Vec2 caja_tam{240, 240};
    // The prize takes the opened box's place, its amount beside it, clear of its rays.
    Vec2 premio{640, 440};
    Vec2 premio_tam{230, 230};
    Vec2 texto_premio{900, 440};
    Vec2 caja_texto_premio{220, 60};
    // The boxes left: a small box with their count beside it.
    Vec2 icono_cuenta{612, 640};
    Vec2 icono_cuenta_tam{58, 58};
    Vec2 cuenta{700, 640};
    Vec2 caja_cuenta{120, 56};
    // Open and Next are never shown together: both sit in the middle.
    Vec2 abrir{640, 238};
    Vec2 siguiente{640, 238};
    Vec2 caja_boton{260, 72};
    Vec2 duplicar{640, 158}; // clear of the banner along the bottom edge
    Vec2 caja_duplicar{380, 64};
};
constexpr Regalo r{};

// The button of a store object found by name, made to run `accion` on `destino`.
void accion(engine::World& w, const char* nombre, const std::string& accion,
            engine::Object& destino) {
    engine::Object* o = w.find(nombre);
    if (!o) return; // a store without that button has nothing to wire
    auto& b = o->component<engine::Button>();
    b.actions.clear();
    b.add_action(accion, destino.ref());
}

engine::AudioSource& sonido(engine::World& w, const char* nombre, const char* clip) {
    auto& s = w.create(nombre).add<engine::AudioSource>();
    s.clip = clip;
    s.volume = 1; // the store screen's gift sounds keep their own volume
    return s;
}

// The gift screen: its backdrop, the store's prize display placed for it, the closed box, the
// sparkle, the sounds and the open and next buttons.
Abrir_regalo_store& pantalla_regalo(const Contexto& c, const Lienzo& raiz) {
    engine::World& w = c.w;
    Store& store = c.store;

    // Behind the store's interface, seen only while it is hidden for a box.
    Lienzo fondo = Lienzo::canvas(w, "Canvas_regalo", menu::orden_menu - 1);
    menu::fondo_bosque(fondo);
    fondo.imagen("sombra_regalo", {640, 360}, "panel", {1280, 720}, {0.05f, 0.02f, 0.12f, 0.55f});

    // The store's prize display, placed for this screen; its picture follows the prize code.
    store.img_regalo_objeto->set_position(r.premio);
    auto& img = store.img_regalo_objeto->component<engine::Image>();
    img.look = "prize";
    img.size = r.premio_tam;
    store.txt_img_objeto_regalo->object().set_position(r.texto_premio);
    store.txt_img_objeto_regalo->size = r.caja_texto_premio;
    store.txt_img_objeto_regalo->align = engine::Align::Left;
    store.txt_cajas_misteriosas->object().set_position(r.cuenta);
    store.txt_cajas_misteriosas->size = r.caja_cuenta;
    store.txt_cajas_misteriosas->align = engine::Align::Left;

    engine::Object& pantalla_go = w.create("Abrir_regalo_store");
    auto& pantalla = pantalla_go.add<Abrir_regalo_store>();
    pantalla.store_script = store;
    pantalla.Idioma_script = c.idioma;

    // Child order is drawing order: the closed box under the prize and the sparkle over both.
    // The box is the mystery box the store sells; the count's small box shows and hides with it.
    auto& cerrada = raiz.imagen("regalo_store", r.caja, "store_box", r.caja_tam);
    pantalla.regalo_store = cerrada.object();
    raiz.en(cerrada.object())
        .imagen("icono_cajas_misteriosas", r.icono_cuenta, "store_box", r.icono_cuenta_tam);
    pantalla.anim = cerrada.object().add<engine::Animator>();
    for (engine::Object* encima :
         {&*store.img_regalo_objeto, &store.txt_img_objeto_regalo->object()}) {
        encima->set_parent(nullptr); // to the end of the canvas's children: drawn over the box
        encima->set_parent(&raiz.raiz());
    }
    engine::Object& chispas = raiz.nodo("particula_regalo_abrir", r.caja);
    auto& particulas = chispas.add<engine::Particles>();
    particulas.look = "sparkle";
    particulas.color = {1, 0.9f, 0.45f, 1};
    particulas.rate = 18;
    particulas.lifetime = 1.2f;
    particulas.spread = 130;
    pantalla.particula_regalo_abrir = particulas;
    pantalla.caja_sonido = sonido(w, "Sonido_caja_regalo", "gift");
    pantalla.objeto_ganado = sonido(w, "Sonido_premio_regalo", "level_up");

    auto& abrir = raiz.boton("btn_regalo_abrir", r.abrir, r.caja_boton,
                             "Abrir_regalo_store.Abrir_regalo_normal_accion", pantalla_go);
    pantalla.btn_regalo_abrir = abrir.object();
    pantalla.txt_regalo_abrir =
        raiz.en(abrir.object())
            .texto("txt_regalo_abrir", r.abrir, "Open", 32, r.caja_boton - Vec2{24, 14});
    auto& siguiente = raiz.boton("btn_regalo_siguiente", r.siguiente, r.caja_boton,
                                 "Abrir_regalo_store.Siguiente_regalo", pantalla_go);
    pantalla.btn_regalo_siguiente = siguiente.object();
    pantalla.txt_regalo_siguiente =
        raiz.en(siguiente.object())
            .texto("txt_regalo_siguiente", r.siguiente, "Next", 32, r.caja_boton - Vec2{24, 14});
    return pantalla;
}

// The videos and the duplicate-prize button.
void videos(const Contexto& c, const Lienzo& raiz, Abrir_regalo_store& pantalla) {
    engine::World& w = c.w;
    Store& store = c.store;
    engine::Object& ads_go = w.create("Ads_store_go");
    auto& ads = ads_go.add<Ads_store_go>();
    ads.store_script = store;
    ads.estadisticas_script = c.estadisticas;
    auto& duplicar = raiz.boton("btn_duplicar_premio", r.duplicar, r.caja_duplicar,
                                "Ads_store_go.Mostrar_reward_premio_regalo", ads_go);
    duplicar.look = "store_video";
    pantalla.btn_duplicar_premio = duplicar.object();
    pantalla.duplicar_regalo = duplicar;
    ads.btn_duplicar_premio = duplicar;
    pantalla.txt_duplicar_premio =
        raiz.en(duplicar.object())
            .texto("txt_duplicar_premio", r.duplicar + Vec2{30, 0}, "Duplicate Prize", 26,
                   r.caja_duplicar - Vec2{90, 14});

    accion(w, "btn_caja_misteriosa", "Store.Comprar_caja_misteriosa", store.object());
    accion(w, "btn_caja_gratis", "Ads_store_go.Mostrar_reward_caja", ads_go);
    accion(w, "btn_video_monedas", "Ads_store_go.Mostrar_reward_dinero", ads_go);
}

// The video offers show only while the device is online, each as a whole: the coin video's
// button, and the free box's card with its button; the banner and the advert holders.
void conexion_y_anuncios(engine::World& w) {
    auto& conexion = w.create("Conexion").add<Conexion>();
    for (auto [nombre, boton] : {std::pair{"Check_conexion_video", "btn_video_monedas"},
                                 std::pair{"Check_conexion_caja", "tarjeta_caja_gratis"}}) {
        auto& check = w.create(nombre).add<Check_conexion_store>();
        check.conexion_internet_script = conexion;
        if (engine::Object* o = w.find(boton)) check.watch_video = o->ref();
    }

    w.create("Banner_store_red").add<Banner_store_red>();
    w.create("Red_ads_iniciar").add<Red_ads_iniciar>();
    w.create("Ads_store").add<Ads_store>();
    w.create("Ads_caja_regalo").add<Ads_caja_regalo>();
    w.create("Ads_duplicar_premio_store").add<Ads_duplicar_premio_store>();
}

} // namespace

void regalos_tienda(const Contexto& c, const Lienzo& raiz) {
    Abrir_regalo_store& pantalla = pantalla_regalo(c, raiz);
    videos(c, raiz, pantalla);
    conexion_y_anuncios(c.w);
}

} // namespace tienda
