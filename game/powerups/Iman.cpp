#include "game/powerups/Iman.h"

#include "engine/core/Inspect.h"
#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Etiquetas.h"
#include "game/powerups/Moneda.h"
#include "game/powerups/Power_ups.h"
#include "game/run/Oso.h"
#include "game/settings/Efectos_audio.h"

#include <string>

void Iman::on_trigger_begin(engine::Object& other) {
    if (const int v = core::valor_moneda(other.tag())) {
        // Counted here, the coin is worth nothing more: not when it comes back into the field,
        // and not when it reaches the bear on its way to the sink.
        other.set_tag(Moneda::tag_no_vale);
        Oso& oso = *Oso_script;
        oso.Monedas += static_cast<float>(v);
        const std::string monedas = std::to_string(engine::to_int(oso.Monedas));
        oso.txt_monedas->text = monedas;
        oso.txt_monedas_final->text = monedas;
        Power_ups& pu = *power_up_script;
        pu.monedas_iman += v;
        pu.all_monedas_iman += v;
        if (!pu.poder_especial_activo) pu.puntos_power_up += 1;
        audiofx_script->sonidos_moneda();
    }
    engine::prefs().set_int(clave::all_monedas_iman, power_up_script->all_monedas_iman);
}

ENGINE_INSPECT(Iman, power_up_script, Oso_script, audiofx_script, power_up_go);
