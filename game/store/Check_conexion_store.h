#pragma once
// The store's video button shows only while the device is online: read once, from the
// connectivity probe, just before the first frame.
#include "engine/core/Object.h"

class Conexion;

class Check_conexion_store final : public engine::Behaviour<Check_conexion_store> {
public:
    engine::Ref<engine::Object> watch_video;
    engine::Ref<Conexion> conexion_internet_script;

    void on_start() override;
};
