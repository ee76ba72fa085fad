// The play scene "Juego": what an editor would set for one run. The services first (volumes,
// language, effect player, music), then the camera, the conveyor with its zones, the holders
// the run reads (missions, store, results, adverts), the bear with its foot sensor, visuals and
// follow point, the run start and the clock, the hazard templates and the HUD.
#include "scenes/Juego.h"
#include "game/core/Claves.h"
#include "scenes/Mundo.h"
#include "scenes/Tablas.h"

#include "engine/audio/Audio.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "game/ads/Ads_intersticial.h"
#include "game/ads/Ads_red.h"
#include "game/ads/Ads_rev_red.h"
#include "game/ads/Unidades.h"
#include "game/art/Looks.h"
#include "game/core/Etiquetas.h"
#include "game/missions/Misiones.h"
#include "game/powerups/Miel.h"
#include "game/powerups/Power_ups.h"
#include "game/results/Estadisticas_finales.h"
#include "game/run/Camara_movimiento.h"
#include "game/run/Comienzo.h"
#include "game/run/Contacto_suelo.h"
#include "game/run/Cronometro.h"
#include "game/run/Oso.h"
#include "game/run/Target_oso.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Efectos_audio.h"
#include "game/settings/Idioma.h"
#include "game/settings/Sonido_fondo.h"
#include "game/store/Store.h"
#include "game/world/Motor_zonas.h"

#include <string>
#include <utility>
#include <vector>

namespace juego {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

// Effect clips by the player's slots: crash, coin, bomb, fatal hit.
const std::vector<std::string> clips_efectos = {"stone_break", "coin", "bomb", "hit"};

engine::AudioSource& fuente(engine::World& w, std::string nombre, std::string clip) {
    auto& s = w.create(std::move(nombre)).add<engine::AudioSource>();
    s.clip = std::move(clip);
    return s;
}

// A look drawn on the bear (or around it), hidden until a power-up shows it.
Object& visual(engine::World& w, Object& oso, std::string nombre, std::string look, Vec2 pos,
               Vec2 tamano, int orden, engine::Color color = {}) {
    Object& o = w.create(std::move(nombre), &oso);
    o.set_local_position(pos);
    auto& s = o.add<engine::Sprite>();
    s.look = std::move(look);
    s.size = tamano;
    s.order = orden;
    s.color = color;
    return o;
}

// A trigger area that travels with the bear but keeps its own body, so what it meets is its own
// business and not the bear's.
Object& area(engine::World& w, Object& oso, std::string nombre, float radio) {
    Object& o = w.create(std::move(nombre), &oso);
    o.add<engine::RigidBody>(engine::BodyType::Kinematic);
    o.add<engine::CircleCollider>(radio).is_trigger = true;
    return o;
}

constexpr engine::Color naranja{1, 0.62f, 0.25f, 1};
constexpr engine::Color dorado{1, 0.85f, 0.35f, 1};
constexpr int orden_oso = 10;

void visuales_oso(engine::World& w, Object& oso_go, Power_ups& pu) {
    pu.escudo_azul_go = visual(w, oso_go, "escudo_azul", "shield", {0, 0}, {2, 2}, orden_oso + 2);
    pu.super_escudo_go =
        visual(w, oso_go, "super_escudo", "super_shield", {0, 0}, {2.1f, 2.1f}, orden_oso + 2);
    pu.escudo_naranja_go =
        visual(w, oso_go, "escudo_naranja", "shield", {0, 0}, {2, 2}, orden_oso + 2, naranja);
    pu.capa_go = visual(w, oso_go, "capa", "cloak", {-0.45f, 0.1f}, {1.2f, 1}, orden_oso - 1);
    pu.capa_naranja = visual(w, oso_go, "capa_naranja", "cloak", {-0.45f, 0.1f}, {1.2f, 1},
                             orden_oso - 1, naranja);
    pu.viento_capa_go =
        visual(w, oso_go, "viento_capa", "wind", {-1.3f, 0}, {2.4f, 1.4f}, orden_oso - 2);
    pu.viento_super_capa_go = visual(w, oso_go, "viento_super_capa", "wind", {-1.3f, 0},
                                     {2.4f, 1.4f}, orden_oso - 2, dorado);
    pu.viento_naranja = visual(w, oso_go, "viento_naranja", "wind", {-1.3f, 0}, {2.4f, 1.4f},
                               orden_oso - 2, naranja);
    pu.estrella_go = visual(w, oso_go, "estrella", "sparkle", {0, 1}, {0.4f, 0.4f}, orden_oso + 1);
    pu.doble_salto_go =
        visual(w, oso_go, "doble_salto", "wind", {0, -0.7f}, {1.2f, 0.5f}, orden_oso - 1);
    pu.moneda_go = visual(w, oso_go, "moneda", "coin_1", {0, 1}, {0.4f, 0.4f}, orden_oso + 1);

    // The magnet field: its object's name is how a coin knows it.
    const Tuning& t = tuning;
    Object& iman = area(w, oso_go, "Iman", t.radio_iman);
    auto& campo = iman.add<engine::Sprite>();
    campo.look = "magnet_field";
    campo.size = {2 * t.radio_iman, 2 * t.radio_iman};
    campo.order = orden_oso - 3;
    pu.iman_go = iman;
    Object& doblador = area(w, oso_go, "duplicador_colider", t.radio_duplicador);
    doblador.set_tag(std::string(core::tag_duplicador_2));
    pu.duplicador_colider = doblador;

    Object& polvo = w.create("destruccion_piedra", &oso_go);
    polvo.set_local_position({0.8f, 0});
    auto& fx = polvo.add<engine::Particles>();
    fx.look = "debris";
    fx.spread = 0.8f;
    pu.destruccion_piedra = fx;
}

// The camera with its follow component and the sky that moves with it.
Object& camara(engine::World& w) {
    const Tuning& t = tuning;
    Object& cam = w.create("Main Camera");
    cam.set_position(t.camara_inicio);
    auto& c = cam.add<engine::Camera>();
    c.size = t.tamano_camara;
    c.background = {0.55f, 0.78f, 0.95f, 1};
    auto& seguir = cam.add<Camara_movimiento>();
    seguir.min_camara_pos = t.min_camara_pos;
    seguir.max_camara_pos = t.max_camara_pos;
    seguir.retardo_de_seguimiento = t.retardo_de_seguimiento;

    Object& cielo = w.create("cielo", &cam);
    auto& s = cielo.add<engine::Sprite>();
    s.look = "sky";
    s.size = t.cielo;
    s.order = -100;
    // The sky's own animation comes with the sky component; until then it shows the stored
    // phase as the scene starts (day on a fresh install).
    const int fase = w.prefs().get_int(clave::animacion_cielo);
    cielo.add<engine::Animator>().set_int("cielo", fase >= 1 && fase <= 3 ? fase : 1);
    return cam;
}

// ---- services: volumes, language, the effect player, the run music, click sounds
struct Servicios {
    Control_sonido& sonido;
    Idioma& idioma;
    Efectos_audio& efectos;
    Sonido_fondo& musica;
    engine::AudioSource& click;
    engine::AudioSource& power_up;
    engine::AudioSource& regalo;
    engine::AudioSource& regalo_super;
    engine::AudioSource& mision;
};

Servicios servicios(engine::World& w) {
    Object& sonido_go = w.create("Control_sonido");
    auto& sonido = sonido_go.add<Control_sonido>();

    Object& idioma_go = w.create("Idioma");
    auto& idioma = idioma_go.add<Idioma>();
    idioma.control_sonido_go = sonido_go;
    idioma.control_sonido_script = sonido;

    Object& efectos_go = w.create("Efectos_audio");
    efectos_go.add<engine::AudioSource>();
    auto& efectos = efectos_go.add<Efectos_audio>();
    efectos.Clips = clips_efectos;
    efectos.control_sonido = sonido;

    Object& musica_go = w.create("Sonido_fondo");
    auto& pista = musica_go.add<engine::AudioSource>();
    pista.loop = true;
    pista.volume = w.prefs().has_key(clave::volumen_musica)
                       ? w.prefs().get_float(clave::volumen_musica)
                       : tuning.volumen_musica_inicial;
    auto& musica = musica_go.add<Sonido_fondo>();
    musica.Audio_fondo = "music_run";

    auto& click = fuente(w, "Sonido_click", "click");
    auto& power_up = fuente(w, "Sonido_power_up", "power_up");
    auto& regalo = fuente(w, "Sonido_regalo", "gift");
    auto& regalo_super = fuente(w, "Sonido_regalo_super", "gift");
    auto& mision = fuente(w, "Sonido_mision", "level_up");
    return {sonido, idioma, efectos, musica, click, power_up, regalo, regalo_super, mision};
}

// ---- the conveyor and its zones
Motor_zonas& cinta(engine::World& w, Object& cam, const Servicios& s) {
    Object& motor_go = w.create("Motor_zonas");
    auto& motor = motor_go.add<Motor_zonas>();
    motor.contenedor_zonas_go = w.create("Contenedor_zonas");
    motor.micamara = cam.find_component<engine::Camera>();
    motor.audio_script_fondo = s.musica;
    construir_zonas(w, motor);
    return motor;
}

// ---- what the run reads and writes: missions, store, wallet and records, adverts
struct Registros {
    Misiones& misiones;
    Store& store;
    Estadisticas_finales& estadisticas;
    Ads_intersticial& ads_int;
    Ads_rev_red& ads_rev;
    Ads_red& ads_red;
};

Registros registros(engine::World& w, const Servicios& s, Motor_zonas& motor) {
    const engine::Settings& ajustes = w.settings();
    auto& misiones = w.create("Misiones").add<Misiones>();
    motor.Misiones_script = misiones;
    misiones.control_sonido_script = s.sonido;
    misiones.Idioma_script = s.idioma;
    misiones.efecto_click = s.click;
    misiones.audio_mision_random = s.mision;

    auto& store = w.create("Store").add<Store>();
    motor.Store_script = store;
    store.efecto_click = s.click;
    store.select_power_up = s.power_up;
    store.control_sonido_script = s.sonido;
    store.Idioma_script = s.idioma;

    // The store finds the results component by this name.
    auto& estadisticas = w.create("Estadisticas").add<Estadisticas_finales>();
    estadisticas.efecto_click = s.click;
    estadisticas.control_sonido_script = s.sonido;

    auto& ads_int = w.create("Ads_intersticial").add<Ads_intersticial>();
    ads_int.intersticial_Id = anuncios::unidad_configurada(ajustes, anuncios::unidad::intersticial);
    ads_int.reward_poder_Id = anuncios::unidad_configurada(ajustes, anuncios::unidad::video_poder);
    ads_int.reward_mision_1_Id =
        anuncios::unidad_configurada(ajustes, anuncios::unidad::video_mision_1);
    ads_int.reward_mision_2_Id =
        anuncios::unidad_configurada(ajustes, anuncios::unidad::video_mision_2);
    ads_int.efecto_power_up = s.power_up;
    ads_int.control_sonido_script = s.sonido;
    ads_int.mision_script = misiones;

    auto& ads_rev = w.create("Ads_rev_red").add<Ads_rev_red>();
    ads_rev.reward_Id_rev = anuncios::unidad_configurada(ajustes, anuncios::unidad::video_revivir);
    ads_rev.reward_duplicar_premio_Id =
        anuncios::unidad_configurada(ajustes, anuncios::unidad::video_duplicar_premio);
    ads_rev.store_script = store;

    auto& ads_red = w.create("Ads_red").add<Ads_red>();
    ads_red.reward_dup_Id = anuncios::unidad_configurada(ajustes, anuncios::unidad::video_monedas);
    ads_red.estadisticas_script = estadisticas;
    return {misiones, store, estadisticas, ads_int, ads_rev, ads_red};
}

// The bear's object: body, look, jump sound, and its foot sensor.
Object& cuerpo_oso(engine::World& w) {
    const Tuning& t = tuning;
    Object& oso_go = w.create("Oso");
    oso_go.set_tag(std::string(core::tag_oso));
    oso_go.set_position(t.casa_oso);
    auto& cuerpo = oso_go.add<engine::RigidBody>();
    cuerpo.mass = t.masa_oso;
    cuerpo.fixed_rotation = true;
    cuerpo.bullet = true; // at top speed the world's pieces move fast past the bear
    oso_go.add<engine::BoxCollider>(t.cuerpo_oso, Vec2{0, t.cuerpo_oso_y});
    auto& spr = oso_go.add<engine::Sprite>();
    spr.look = "bear";
    spr.size = t.sprite_oso;
    spr.order = orden_oso;
    oso_go.add<engine::Animator>().set_bool("salto", true);
    oso_go.add<engine::AudioSource>().clip = "jump"; // stopped by the conveyor at the end
    oso_go.add<Oso>();
    oso_go.add<Power_ups>();

    Object& pie = w.create("Pie_oso", &oso_go);
    pie.set_local_position({0, t.pie_oso_y});
    // Solid, not a trigger: the ground sensor listens to collisions, and the foot is what the
    // bear stands on.
    pie.add<engine::BoxCollider>(t.pie_oso);
    pie.add<Contacto_suelo>();
    return oso_go;
}

// The run component's references, and the two star layers behind the camera it switches.
void enlazar_oso(engine::World& w, Oso& oso, Object& cam, const Servicios& s, const Registros& r,
                 Motor_zonas& motor, Object& objetivo) {
    const Tuning& t = tuning;
    Object& oso_go = oso.object();
    auto& pu = oso_go.component<Power_ups>();
    oso.spr = oso_go.component<engine::Sprite>();
    oso.efecto_click = s.click;
    oso.control_sonido_script = s.sonido;
    oso.audiofx_script = s.efectos;
    oso.motor_zonas_script = motor;
    oso.oso_interno_go = w.create("Oso_interno", &oso_go);
    oso.oso_interno_script = pu;
    oso.target = objetivo;
    objetivo.component<Target_oso>().target = oso_go;
    oso.Nivel_script = r.misiones;
    oso.speed = t.speed;
    oso.power_up_script = pu;
    oso.store_script = r.store;
    oso.estadisticas_script = r.estadisticas;
    oso.Idioma_script = s.idioma;
    oso.Swipe_min_y = t.Swipe_min_y;
    oso.caja_normal = s.regalo;
    oso.caja_super = s.regalo_super;
    oso.sonido_fondo_script = s.musica;
    oso.ads_intersticial_script = r.ads_int;
    for (auto [campo, variante] :
         {std::pair{&Oso::estrellas_f_1, 1}, std::pair{&Oso::estrellas_f_2, 2}}) {
        Object& estrellas = w.create("estrellas_f_" + std::to_string(variante), &cam);
        auto& spr = estrellas.add<engine::Sprite>();
        spr.look = "stars_" + std::to_string(variante);
        spr.size = t.cielo;
        spr.order = -99;
        oso.*campo = estrellas;
    }
}

// The power-up engine's references and looks, and the honey it brings in.
void enlazar_power_ups(engine::World& w, Power_ups& pu, const Servicios& s, const Registros& r) {
    const Tuning& t = tuning;
    Object& oso_go = pu.object();
    pu.Store_script = r.store;
    pu.est_go = r.estadisticas.object();
    pu.control_sonido_script = s.sonido;
    pu.efecto_power_up = s.power_up;
    visuales_oso(w, oso_go, pu);

    // The honey waits parked until its floating pickup brings it in.
    Object& miel_go = w.create("Miel");
    miel_go.set_tag(std::string(core::tag_miel));
    miel_go.set_position(Miel::posicion_parqueo);
    auto& miel_spr = miel_go.add<engine::Sprite>();
    miel_spr.look = "honey";
    miel_spr.size = {t.tamano_miel, t.tamano_miel};
    miel_spr.order = orden_oso - 1;
    miel_go.add<engine::CircleCollider>(t.tamano_miel / 2).is_trigger = true;
    miel_go.add<Miel>().Oso_script = oso_go.component<Oso>();
    pu.Miel_go = miel_go;
}

// The holders made before the bear learn of it.
void presentar_oso(Oso& oso, Power_ups& pu, Object& cam, const Registros& r, Motor_zonas& motor) {
    motor.Oso_go = oso.object();
    cam.component<Camara_movimiento>().seguimiento = oso.object();
    r.misiones.Oso_script = oso;
    r.misiones.power_up_script = pu;
    r.estadisticas.Oso_script = oso;
    r.estadisticas.power_up_script = pu;
    r.ads_int.oso_script = oso;
    r.ads_int.power_up_script = pu;
    r.ads_rev.oso_script = oso;
    r.ads_red.oso_script = oso;
}

// ---- the run start and the clock
Cronometro& reloj(engine::World& w, const Servicios& s, const Registros& r, Motor_zonas& motor,
                  Oso& oso) {
    auto& comienzo = w.create("Comienzo").add<Comienzo>();
    comienzo.motor_zonas_script = motor;
    comienzo.audio_script_fondo = s.musica;
    auto& cronometro = w.create("Cronometro").add<Cronometro>();
    cronometro.motor_zonas_script = motor;
    cronometro.Oso_script = oso;
    r.misiones.Cronometro_script = cronometro;
    r.estadisticas.cronometro_script = cronometro;
    return cronometro;
}

} // namespace

void construir(engine::World& w) {
    static const bool looks = (game::register_game_looks(), true);
    (void)looks;
    const Tuning& t = tuning;
    // A run left from the pause panel comes back at time scale 0; a new run always runs.
    w.set_time_scale(1);
    w.physics().set_gravity({0, -t.gravedad});

    const Servicios s = servicios(w);
    Object& cam = camara(w);
    Motor_zonas& motor = cinta(w, cam, s);
    const Registros r = registros(w, s, motor);

    // ---- the follow point, before the bear: it takes the bear's height first in every
    // physics step, so the pull towards it is only ever sideways.
    Object& objetivo = w.create("Target_oso");
    objetivo.set_position(t.casa_oso);
    objetivo.add<Target_oso>();

    // ---- the bear: body, look, foot sensor, the run and the power-up engine
    Object& oso_go = cuerpo_oso(w);
    auto& oso = oso_go.component<Oso>();
    auto& pu = oso_go.component<Power_ups>();
    enlazar_oso(w, oso, cam, s, r, motor, objetivo);
    enlazar_power_ups(w, pu, s, r);
    presentar_oso(oso, pu, cam, r, motor);
    Cronometro& cronometro = reloj(w, s, r, motor, oso);

    construir_peligros(w);
    construir_cielo(w);

    Componentes c{
        w,        oso,      pu,        motor,     cronometro, r.misiones, r.store, r.estadisticas,
        s.idioma, s.sonido, r.ads_int, r.ads_rev, r.ads_red};
    construir_hud(c);
    construir_regalos(c);
    construir_recogibles(c);
    construir_tablas(w, oso); // after the hazards and the coins the tables copy
}

namespace {
const bool registrada = [] {
    engine::register_scene("Juego", construir);
    return true;
}();
} // namespace

} // namespace juego
