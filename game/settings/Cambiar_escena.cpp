#include "game/settings/Cambiar_escena.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"

void Cambiar_escena::on_start() {
    start_sequence(Cambio_escena());
}

engine::Sequence Cambiar_escena::Cambio_escena() {
    co_await engine::wait(espera_logo);
    // Without its sound the splash still moves on: the player must never be stuck here.
    engine::guarded([&] { audio_logo->play(); });
    co_await engine::wait(espera_inicio);
    engine::world().load_scene("Inicio");
}

ENGINE_INSPECT(Cambiar_escena, audio_1, audio_logo);
