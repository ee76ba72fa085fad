#pragma once
// The connectivity probe of the store scene: the latest answer of the world's background probe
// of the configured address (settings probe.url, probe.connect_timeout, probe.total_timeout), so
// that the store offers its video button only while the device is online.
#include "engine/core/Object.h"

class Conexion final : public engine::Behaviour<Conexion> {
public:
    bool Conexion_establecida = false; // false until the probe has answered, and after a failure

    // The answer is read in the early creation call, so it is in place before any
    // component's later creation call reads it (the store's video-button check does).
    void on_create() override;
    bool Revisar_conexion();
};
