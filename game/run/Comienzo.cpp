#include "game/run/Comienzo.h"

#include "engine/core/Inspect.h"
#include "game/settings/Sonido_fondo.h"
#include "game/world/Motor_zonas.h"

namespace {
// The run music comes in a second after the world has started to move.
constexpr float espera_musica = 1;
} // namespace

void Comienzo::on_start() {
    start_sequence(Contando());
}

void Comienzo::Inicio_componentes() {
    start_sequence(Contando());
}

void Comienzo::Cuenta_atras_f() {
    start_sequence(Contando());
}

engine::Sequence Comienzo::Contando() {
    engine::guarded([&] { motor_zonas_script->incio_juego = true; });
    co_await engine::wait(espera_musica);
    engine::guarded([&] { audio_script_fondo->Sonidos_fondo(); });
}

ENGINE_INSPECT(Comienzo, motor_zonas_script, audio_script_fondo);
ENGINE_ACTIONS(Comienzo, Inicio_componentes, Cuenta_atras_f);
