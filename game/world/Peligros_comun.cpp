/*
 * Applies one destruction sequence to a hazard, whatever broke it, with helpers for starting,
 * naming and pushing hazards. A contact handler turns the other object's tag into a Medio with
 * medio_de and hands an accepted cause to destruir, which counts, clones effects, plays sounds,
 * adds points and destroys the hazard. The state that outlives a hazard sits in Power_ups, and the
 * lifetime counters are also written to the preferences at each break.
 */
#include "game/world/Peligros_comun.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Etiquetas.h"
#include "game/powerups/Power_ups.h"
#include "game/settings/Efectos_audio.h"

namespace mundo {
namespace {

using core::tag_bomba;
constexpr float puntos_habilidad = 2;

// A counter of the run and its lifetime twin, stored at once under the key of its name, so
// quitting mid-run loses nothing already counted.
struct Contador {
    // Members are held as pointers so that contar can serve each pair of counters with the same
    // code.
    int Power_ups::*de_la_partida;
    int Power_ups::*de_siempre;
    const char* clave;
};
constexpr Contador todos{&Power_ups::objetos_destruidos, &Power_ups::all_objetos_destruidos,
                         clave::all_objetos_destruidos};
constexpr Contador por_bomba{&Power_ups::objetos_destruisdos_bomba,
                             &Power_ups::all_objetos_destruisdos_bomba,
                             clave::all_objetos_destruisdos_bomba};
constexpr Contador por_escudo{&Power_ups::objetos_destruisdos_escudo,
                              &Power_ups::all_objetos_destruidos_escudos,
                              clave::all_objetos_destruidos_escudos};
constexpr Contador por_capa{&Power_ups::objetos_destruisdos_capa,
                            &Power_ups::all_objetos_destruisdos_capa,
                            clave::all_objetos_destruisdos_capa};
constexpr Contador piedras{&Power_ups::piedras_destruidas, &Power_ups::all_piedras_destruidas,
                           clave::all_piedras_destruidas};

// The default covers both escudo and super_escudo, which share one counter. It would also take
// ninguno, so destruir has to turn that away before asking.
const Contador& contador_de(Medio m) {
    switch (m) {
    case Medio::bomba:
        return por_bomba;
    case Medio::capa:
        return por_capa;
    default:
        return por_escudo;
    }
}

// The stored total is overwritten from memory, not read back and added to, so the lifetime field
// must already hold the saved count: a field at 41 becomes 42 and 42 is stored.
void contar(Power_ups& pu, const Contador& c) {
    pu.*c.de_siempre += 1;
    engine::prefs().set_int(c.clave, pu.*c.de_siempre);
    pu.*c.de_la_partida += 1;
}

// Sounds are cosmetic: a missing effect player loses the sound, never the destruction.
void sonar(const engine::Ref<Efectos_audio>& audio, void (Efectos_audio::*sonido)()) {
    // The dereference stays inside the lambda so that an empty reference is met under the guard.
    engine::guarded([&] { ((*audio).*sonido)(); });
}

} // namespace

// Tags are compared whole; a tag other than these four gives ninguno, which callers treat as no
// contact.
Medio medio_de(std::string_view tag) {
    if (tag == tag_bomba) return Medio::bomba;
    if (tag == core::tag_escudo) return Medio::escudo;
    if (tag == core::tag_super_escudo) return Medio::super_escudo;
    if (tag == core::tag_capa) return Medio::capa;
    return Medio::ninguno;
}

void efecto(const engine::Ref<engine::Object>& plantilla, engine::Vec2 donde,
            const engine::Object& quien) {
    // The name of `quien` is used just for the log line; the clone has no tie to it.
    const engine::Object* p = plantilla.get();
    if (!p) {
        engine::log("'" + quien.name() + "': effect template not set; no effect shown");
        return;
    }
    engine::clone(*p, donde);
}

void destruir(engine::Object& peligro, engine::Object& otro, Medio medio, const Regla& regla,
              Power_ups& pu, const engine::Ref<Efectos_audio>& audio, const Efectos& efectos,
              const std::function<void()>& antes_del_efecto) {
    if (medio == Medio::ninguno || !peligro.alive()) return;
    if (medio != Medio::bomba) sonar(audio, &Efectos_audio::sonido_piedra);
    contar(pu, todos);
    contar(pu, contador_de(medio));
    if (regla.piedra) contar(pu, piedras);

    // For the other causes `otro` carries the protection's tag, so it must not be destroyed here.
    if (medio == Medio::bomba && regla.quita_bomba) engine::destroy(otro);
    // The default argument is an empty std::function, and calling one throws, hence the test.
    if (antes_del_efecto) antes_del_efecto();
    // Bound by reference to the caller's own template field; the shield and the super shield share
    // one effect.
    const engine::Ref<engine::Object>& plantilla = medio == Medio::bomba  ? efectos.bomba
                                                   : medio == Medio::capa ? efectos.capa
                                                                          : efectos.escudo;
    efecto(plantilla, peligro.position(), peligro);
    if (medio == Medio::bomba) sonar(audio, &Efectos_audio::sonido_bomba);
    // A break on the super shield spends it; the power-up engine acts on 2 in its next frame.
    if (medio == Medio::super_escudo) pu.super_escudo = 2;
    if (regla.puntos && !pu.poder_especial_activo) pu.puntos_power_up += puntos_habilidad;
    engine::destroy(peligro);
}

void absorber_bomba(engine::Object& fuego, engine::Object& bomba,
                    const engine::Ref<Efectos_audio>& audio,
                    const engine::Ref<engine::Object>& blast) {
    // The blast is placed at the fire, so nothing needs the bomb's position after this.
    engine::destroy(bomba);
    efecto(blast, fuego.position(), fuego);
    sonar(audio, &Efectos_audio::sonido_bomba);
}

// Object and component are looked up separately: a bear without Power_ups still fills oso_go while
// power_up_script stays empty.
Encontrados buscar_oso_y_audio() {
    Encontrados e;
    if (engine::Object* oso = engine::find("Oso")) {
        e.oso_go = *oso;
        e.power_up_script = oso->find_component<Power_ups>();
    }
    if (engine::Object* fx = engine::find("Efectos_audio")) {
        e.audiofx_go = *fx;
        e.audiofx_script = fx->find_component<Efectos_audio>();
    }
    return e;
}

// With maxspeed 5, a velocity of (-7, 3) becomes (-5, 3). maxspeed must not be negative, or the
// clamp bounds would cross.
void empujar(engine::RigidBody& cuerpo, float speed, float maxspeed) {
    cuerpo.add_force({-speed, 0});
    const engine::Vec2 v = cuerpo.velocity();
    cuerpo.set_velocity({engine::clamp(v.x, -maxspeed, maxspeed), v.y});
}

// Templates, dead objects and `yo` itself do not count as holders of a name.
std::string nombre_unico(std::string_view prefijo, const engine::Object& yo) {
    auto ocupado = [&](const std::string& nombre) {
        for (const auto& o : engine::world().objects())
            if (o.get() != &yo && o->alive() && !o->is_template() && o->name() == nombre)
                return true;
        return false;
    };
    // Ten thousand names for a handful of live hazards: a clash is rare, and the tries are
    // bounded so a crowded scene can never hang here.
    constexpr int intentos = 64;
    // Declared outside the loop because the last name tried is still logged and returned when all
    // 64 tries clash.
    std::string nombre;
    for (int i = 0; i < intentos; ++i) {
        nombre = std::string(prefijo) + std::to_string(engine::random().range(1, 10000));
        if (!ocupado(nombre)) return nombre;
    }
    engine::log("'" + nombre + "' is already taken; the bear may wake another hazard of that name");
    return nombre;
}

} // namespace mundo
