#pragma once
// The HUD clock: metres run (the world speed integrated over game time) and the run's duration.
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

#include <string>

class Motor_zonas;
class Oso;

class Cronometro final : public engine::Behaviour<Cronometro> {
public:
    engine::Ref<Motor_zonas> motor_zonas_script;
    float tiempo = 0;
    float distancia = 0;
    engine::Ref<engine::Text> txt_Tiempo;
    engine::Ref<engine::Text> txt_Distancia;
    engine::Ref<Oso> Oso_script;

    void on_start() override;
    void on_frame() override;
    void calcula_tiempo_distancia();

    // "12 Mts": whole metres, truncated.
    static std::string texto_distancia(float metros);
    // "M:SS" from whole seconds; minutes are not padded and grow past 59.
    static std::string texto_tiempo(float segundos);
};
