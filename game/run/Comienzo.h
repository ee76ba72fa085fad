#pragma once
// Starts the run: the world scrolls at once, the run music follows one second later.
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

class Motor_zonas;
class Sonido_fondo;

class Comienzo final : public engine::Behaviour<Comienzo> {
public:
    engine::Ref<Motor_zonas> motor_zonas_script;
    engine::Ref<Sonido_fondo> audio_script_fondo;

    void on_start() override;
    void Inicio_componentes();
    void Cuenta_atras_f();

private:
    engine::Sequence Contando();
};
