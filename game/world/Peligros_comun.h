#pragma once
// What the nine hazard components share. The destruction rule: a hazard touched by a thrown bomb
// ("Bomba") or by the bear under a shield, the super shield or the cloak is destroyed, shows its
// effect, plays its sound, is counted for the run and for the lifetime of the install, and feeds
// the skill bar. The hazards differ only in the few points of `Regla`.
#include "engine/core/Object.h"
#include "engine/physics/Body.h"

#include <functional>
#include <string>
#include <string_view>

class Power_ups;
class Efectos_audio;

namespace mundo {

// What destroyed the hazard, read from the other object's tag.
enum class Medio { ninguno, bomba, escudo, super_escudo, capa };
Medio medio_de(std::string_view tag);
inline bool es_proteccion(Medio m) {
    return m == Medio::escudo || m == Medio::super_escudo || m == Medio::capa;
}

// Where the hazards differ.
struct Regla {
    bool quita_bomba = true; // the hazard destroys the bomb that hit it
    bool piedra = false;     // also counted as a stone
    bool puntos = true;      // feeds the skill bar (mountain rocks do not)
};

// The three effect templates of a hazard.
struct Efectos {
    const engine::Ref<engine::Object>& bomba;  // destruccion_bomba
    const engine::Ref<engine::Object>& escudo; // escudo_piedra_movil
    const engine::Ref<engine::Object>& capa;   // capa_piedra_movil
};

// Runs the rule on `peligro` for a contact with `otro` destroyed by `medio` (not ninguno).
// `antes_del_efecto` runs just before the effect is cloned (the stone's debris). The effect is
// cloned at the hazard's position at this moment; the hazard's object is destroyed last, so no
// later contact reaches it and it is never counted twice. A missing effect or effect player
// only loses the effect or the sound; a missing power-up engine skips the rest of the rule.
void destruir(engine::Object& peligro, engine::Object& otro, Medio medio, const Regla& regla,
              Power_ups& power_ups, const engine::Ref<Efectos_audio>& audio, const Efectos& efectos,
              const std::function<void()>& antes_del_efecto = {});

// Fire and a bomb: the bomb is destroyed with a blast and the bomb sound; the fire stays and
// nothing is counted.
void absorber_bomba(engine::Object& fuego, engine::Object& bomba,
                    const engine::Ref<Efectos_audio>& audio,
                    const engine::Ref<engine::Object>& blast);

// Clones an effect template at a world position, with no parent; a missing template clones
// nothing and logs a line.
void efecto(const engine::Ref<engine::Object>& plantilla, engine::Vec2 donde,
            const engine::Object& quien);

// The hazards find the bear's power-up engine and the effect player when they start; what they
// found is left empty when the scene lacks either.
struct Encontrados {
    engine::Ref<engine::Object> oso_go;
    engine::Ref<Power_ups> power_up_script;
    engine::Ref<engine::Object> audiofx_go;
    engine::Ref<Efectos_audio> audiofx_script;
};
Encontrados buscar_oso_y_audio();

// ---- the four moving hazards

// One physics step of an awake hazard: pushed left by `speed`, its horizontal speed kept within
// `maxspeed` either way (the vertical part is the physics engine's).
void empujar(engine::RigidBody& cuerpo, float speed, float maxspeed);

// A name made of `prefijo` and a number 1..9999 that no other live object carries, so the
// bear's wake-up lookup by name finds this very hazard.
std::string nombre_unico(std::string_view prefijo, const engine::Object& yo);

} // namespace mundo
