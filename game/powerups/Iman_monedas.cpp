/*
 * Looks up the bear's object "Oso" when the sink starts and keeps it with its Power_ups component.
 */
#include "game/powerups/Iman_monedas.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "game/powerups/Power_ups.h"

void Iman_monedas::on_start() {
    engine::Object& oso = engine::find_required("Oso");
    power_up_iman_img = oso;
    power_up_script = oso.component<Power_ups>();
}

ENGINE_INSPECT(Iman_monedas, power_up_iman_img, power_up_script);
