/*
 * Adds up distance and time frame by frame while the run is on, and writes both totals to their
 * labels as text.
 */
#include "game/run/Cronometro.h"

#include "engine/core/Inspect.h"
#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "game/run/Oso.h"
#include "game/world/Motor_zonas.h"

void Cronometro::on_start() {
    tiempo = 0;
}

void Cronometro::on_frame() {
    if (motor_zonas_script->incio_juego && !motor_zonas_script->juego_terminado &&
        !Oso_script->partida_completada)
        calcula_tiempo_distancia();
}

// After a hit Oso sets velocidad to 0, so distancia holds through the revive window while tiempo
// goes on.
void Cronometro::calcula_tiempo_distancia() {
    distancia += engine::delta_time() * motor_zonas_script->velocidad;
    // The totals go on counting when a label is missing; only its text is skipped.
    engine::guarded([&] { txt_Distancia->text = texto_distancia(distancia); });
    tiempo += engine::delta_time();
    engine::guarded([&] { txt_Tiempo->text = texto_tiempo(tiempo); });
}

std::string Cronometro::texto_distancia(float metros) {
    return std::to_string(engine::to_int(metros)) + " Mts";
}

std::string Cronometro::texto_tiempo(float segundos) {
    // 125.9 s is cut to 125, which gives 2 minutes and a rest of 5, so a zero is put in: "2:05".
    const int s = engine::to_int(segundos);
    const int resto = s % 60;
    return std::to_string(s / 60) + ":" + (resto < 10 ? "0" : "") + std::to_string(resto);
}

ENGINE_INSPECT(Cronometro, motor_zonas_script, tiempo, distancia, txt_Tiempo, txt_Distancia,
               Oso_script);
