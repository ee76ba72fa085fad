#include "game/world/Motor_monedas.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/Etiquetas.h"

#include <string>

void Motor_monedas::on_start() {
    // Without the parking object the models would be switched off where they stand and none
    // could be told apart from a live one, so the picker leaves the scene as it is.
    engine::Object* contenedor = engine::find("Contenedor_monedas");
    if (!contenedor) {
        engine::log("Motor_monedas: no object named 'Contenedor_monedas'; no coin model picked");
        return;
    }
    contenedor_monedas_go = *contenedor;
    contenedor_monedas_array.clear();
    int i = 0;
    for (engine::Object* modelo : engine::world().find_all_with_tag(core::tag_modelo_monedas)) {
        contenedor_monedas_array.emplace_back(*modelo);
        modelo->set_parent(contenedor, true);
        modelo->set_active(false);
        modelo->set_name("Modelo_off_" + std::to_string(i++));
    }
    contador_monedas += 1;
    if (contenedor_monedas_array.empty()) {
        engine::log("Motor_monedas: no object tagged 'Modelo_monedas'; no coin model picked");
        return;
    }
    numero_selector_monedas =
        engine::random().range(0, static_cast<int>(contenedor_monedas_array.size()));
    const engine::Object& elegido = *contenedor_monedas_array[numero_selector_monedas];
    engine::Object& copia = engine::clone(elegido, elegido.position());
    copia.set_active(true);
    copia.set_name("Modelo" + std::to_string(contador_monedas));
    copia.set_parent(&object(), true);
}

ENGINE_INSPECT(Motor_monedas, contenedor_monedas_go, contenedor_monedas_array);
