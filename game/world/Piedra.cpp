/*
 * Gives a stone its look and breaks it through the shared hazard rule. Starting finds the
 * collaborators, then each frame tries to draw a variant until one is obtained. Collision and
 * trigger contacts both lead to romper, which passes this stone's effects and a debris hook to
 * mundo::destruir. The drawn variant decides both the animator's look and the debris, so the two
 * agree.
 */
#include "game/world/Piedra.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/powerups/Power_ups.h"
#include "game/run/Oso.h"
#include "game/settings/Efectos_audio.h"
#include "game/world/Aspectos.h"
#include "game/world/Peligros_comun.h"

#include <array>

namespace {

// A stone that the bomb bounces off: it removes itself on "piedra".
constexpr mundo::Regla regla{.quita_bomba = false, .piedra = true, .puntos = true};

using Escombro = engine::Ref<engine::Object> Piedra::*;
// In the look numbering: the debris of look k is entry k.
constexpr std::array<Escombro, 13> escombros{
    &Piedra::piedra_cafe_1,    &Piedra::piedra_verde_1,  &Piedra::piedra_verde_2,
    &Piedra::piedra_verde_3,   &Piedra::piedra_original, &Piedra::piedra_naranja_1,
    &Piedra::piedra_naranja_2, &Piedra::piedra_amarilla, &Piedra::piedra_roja,
    &Piedra::piedra_gris,      &Piedra::piedra_azul_1,   &Piedra::piedra_azul_2,
    &Piedra::piedra_azul_3,
};

} // namespace

void Piedra::on_start() {
    const mundo::Encontrados e = mundo::buscar_oso_y_audio();
    power_up_iman = e.oso_go;
    power_up_script = e.power_up_script;
    audiofx_go = e.audiofx_go;
    audiofx_script = e.audiofx_script;
    posicion = object();
    anim = object().find_component<engine::Animator>();
    roc_anim = false;
}

// A draw of sin_variante leaves roc_anim false, so the zone number is read again and the draw
// repeated next frame; after a success the look stays fixed.
void Piedra::on_frame() {
    if (roc_anim) return;
    n_animacion = engine::prefs().get_int(clave::animacion_enemigo);
    const int variante = mundo::sortear_variante(mundo::variantes_piedra(n_animacion));
    if (variante == mundo::sin_variante) return;
    anim_roca = variante;
    roc_anim = true;
    // The animator gets the look number derived from the variant, not the variant itself.
    anim->set_int("zona_enemigo", mundo::aspecto_piedra(anim_roca));
}

// Colours count from 1 and the array from 0: colour 5 reads entry 4, piedra_original, while 0 and
// 14 give nullptr. The pointer leads into this stone's own fields, so it must not outlive the
// stone.
engine::Ref<engine::Object>* Piedra::escombro(int color) {
    if (color < 1 || color > static_cast<int>(escombros.size())) return nullptr;
    return &(this->*escombros[static_cast<size_t>(color - 1)]);
}

void Piedra::Bomba_piedra_play() {
    const engine::Ref<engine::Object>* plantilla = escombro(mundo::escombro_piedra(anim_roca));
    // A null pointer means the variant has no debris colour; a colour whose template is unset
    // passes here and is logged by efecto.
    if (!plantilla) return;
    mundo::efecto(*plantilla, object().position(), object());
}

namespace {
// The debris falls just before the effect, whatever broke the stone.
void romper(Piedra& p, engine::Object& other, mundo::Medio medio) {
    // The braces fill Efectos in the order bomb, shield, cloak. They hold references to the
    // stone's fields, and the lambda captures the stone by reference, which works because destruir
    // uses both before it returns.
    mundo::destruir(p.object(), other, medio, regla, *p.power_up_script, p.audiofx_script,
                    {p.destruccion_bomba, p.escudo_piedra_movil, p.capa_piedra_movil},
                    [&] { p.Bomba_piedra_play(); });
}
} // namespace

// The bomb meets the solid stone; the protected bear its trigger.
void Piedra::on_collision_begin(engine::Object& other) {
    if (mundo::medio_de(other.tag()) == mundo::Medio::bomba)
        romper(*this, other, mundo::Medio::bomba);
}

void Piedra::on_trigger_begin(engine::Object& other) {
    // A bomb reaching the trigger is ignored here, so it is handled solely by the collision.
    const mundo::Medio medio = mundo::medio_de(other.tag());
    if (mundo::es_proteccion(medio)) romper(*this, other, medio);
}

ENGINE_INSPECT(Piedra, power_up_script, power_up_iman, audiofx_go, audiofx_script,
               destruccion_bomba, escudo_piedra_movil, capa_piedra_movil, posicion, oso_script,
               anim, roc_anim, anim_roca, n_animacion, piedra_original, piedra_cafe_1,
               piedra_verde_1, piedra_verde_2, piedra_verde_3, piedra_naranja_1, piedra_naranja_2,
               piedra_amarilla, piedra_roja, piedra_gris, piedra_azul_1, piedra_azul_2,
               piedra_azul_3);
// Run alone, this action just clones debris: the stone stays and nothing is counted.
ENGINE_ACTIONS(Piedra, Bomba_piedra_play);
