#include "game/ads/Conexion.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Probe.h"

void Conexion::on_create() {
    Conexion_establecida = Revisar_conexion();
}

bool Conexion::Revisar_conexion() {
    // Whatever goes wrong (no network, name resolution, a refused or timed-out connection, a
    // certificate error, a bad address or time-out in the settings) reads as offline.
    bool en_linea = false;
    try {
        en_linea = engine::net::probe(engine::net::ProbeOptions::from(engine::world().settings()));
    } catch (const std::exception&) {
        en_linea = false;
    }
    if (!en_linea) engine::log("sin conexion");
    return en_linea;
}

ENGINE_INSPECT(Conexion, Conexion_establecida);
ENGINE_ACTIONS(Conexion, Revisar_conexion);
