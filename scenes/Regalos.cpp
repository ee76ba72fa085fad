// The play scene's gift-opening screens: after a lost run the gift panel of the HUD opens the
// super boxes first, then the normal ones, one at a time. The panel's widgets are the HUD's
// (Hud.cpp); this file adds the two screen components, the closed boxes' animators, the opening
// sparkle and the sounds, and wires the Open and Next buttons.
//
// Names that stay stable (scenario files use them): objects "Abrir_regalo_normal",
// "Abrir_regalo_super", "particula_regalo_abrir"; the HUD's buttons "btn_abrir_regalo",
// "btn_siguiente", "btn_abrir_regalo_super", "btn_siguiente_super", "btn_duplicar_premio".
#include "scenes/Juego.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "engine/ui/Widgets.h"
#include "game/ads/Ads_play.h"
#include "game/ads/Ads_rev_red.h"
#include "game/ads/Banner_play.h"
#include "game/run/Oso.h"
#include "game/settings/Control_sonido.h"
#include "game/store/Abrir_regalo_normal.h"
#include "game/store/Abrir_regalo_super.h"
#include "game/store/Store.h"

namespace juego {

namespace {

engine::AudioSource& sonido(engine::World& w, const char* nombre, const char* clip) {
    auto& s = w.create(nombre).add<engine::AudioSource>();
    s.clip = clip;
    return s;
}

void accion(engine::Ref<engine::Object> boton, const char* nombre, engine::Object& destino) {
    boton->component<engine::Button>().add_action(nombre, destino);
}

} // namespace

void construir_regalos(Componentes& c) {
    engine::World& w = c.w;
    Oso& oso = c.oso;
    Store& store = c.store;

    // The prize picture follows the prize code ("regalos" 1..12); it takes the opened box's place.
    store.img_regalo_objeto->component<engine::Image>().look = "prize";

    // A burst of sparkles from the opened box, drawn over the panel.
    engine::Object& chispas = w.create("particula_regalo_abrir", &*oso.p_regalos);
    chispas.set_position(oso.regalo_abrir_go->position());
    auto& particulas = chispas.add<engine::Particles>();
    particulas.look = "sparkle";
    particulas.color = {1, 0.9f, 0.45f, 1};
    particulas.rate = 18;
    particulas.lifetime = 1.2f;
    particulas.spread = 120;

    auto& caja = sonido(w, "Sonido_caja_regalo", "gift");
    auto& premio = sonido(w, "Sonido_premio_regalo", "level_up");
    auto& click = *oso.efecto_click;
    engine::Button& duplicar = *c.ads_rev_red.btn_duplicar_premio;

    auto& normal = w.create("Abrir_regalo_normal").add<Abrir_regalo_normal>();
    normal.oso_script = oso;
    normal.store_script = store;
    normal.anim = oso.regalo_abrir_go->add<engine::Animator>();
    normal.particula_regalo_abrir = particulas;
    normal.caja_sonido = caja;
    normal.objeto_ganado = premio;
    normal.efecto_click = click;
    normal.control_sonido_script = c.control_sonido;
    normal.btn_duplicar_premio_go = duplicar.object();
    normal.btn_duplicar_premio = duplicar;
    accion(oso.btn_abrir_regalo, "Abrir_regalo_normal.Abrir_regalo_normal_accion", normal.object());
    accion(oso.btn_siguiente, "Abrir_regalo_normal.Siguiente_regalo", normal.object());

    auto& super = w.create("Abrir_regalo_super").add<Abrir_regalo_super>();
    super.oso_script = oso;
    super.store_script = store;
    super.anim_super = oso.super_regalo_abrir_go->add<engine::Animator>();
    super.particula_regalo_abrir = particulas;
    super.caja_sonido_super = caja;
    super.objeto_ganado_super = premio;
    super.efecto_click = click;
    super.control_sonido_script = c.control_sonido;
    super.btn_duplicar_premio_go = duplicar.object();
    super.btn_duplicar_premio = duplicar;
    accion(oso.btn_abrir_regalo_super, "Abrir_regalo_super.Abrir_regalo_super_accion",
           super.object());
    accion(oso.btn_siguiente_super, "Abrir_regalo_super.Siguiente_regalo", super.object());

    w.create("Ads_play").add<Ads_play>();
    w.create("Banner_play").add<Banner_play>();
}

} // namespace juego
