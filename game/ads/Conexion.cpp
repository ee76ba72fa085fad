#include "game/ads/Conexion.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Connectivity.h"

void Conexion::on_create() {
    Conexion_establecida = Revisar_conexion();
}

bool Conexion::Revisar_conexion() {
    // The latest answer of the probe that runs in the background from start-up on: no frame
    // waits for the network. Still pending, failed for any reason (no network, name resolution, a
    // refused or timed-out connection, a certificate error), or no probe at all: offline. Each
    // look asks again, so the next visit reads a fresh answer.
    bool en_linea = false;
    if (auto* red = engine::world().connectivity()) {
        en_linea = red->online();
        red->ask_again();
    }
    if (!en_linea) engine::log("sin conexion");
    return en_linea;
}

ENGINE_INSPECT(Conexion, Conexion_establecida);
ENGINE_ACTIONS(Conexion, Revisar_conexion);
