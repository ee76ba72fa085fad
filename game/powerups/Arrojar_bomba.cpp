#include "game/powerups/Arrojar_bomba.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "game/core/Etiquetas.h"
#include "game/powerups/Power_ups.h"

#include <string>

void Arrojar_bomba::lanza_bomba() {
    Power_ups& pu = *power_up_script;
    // The button is hidden while no bomb runs; a throw that arrives anyway has nothing to throw.
    if (!pu.bomba_normal_activa && !pu.bomba_especial && !pu.super_bomba) return;
    // Only the super bomb counts its throws; a normal bomb or the skill throws freely meanwhile.
    // Its last throw still flies: the button goes in the next frame.
    if (!pu.bomba_normal_activa && !pu.bomba_especial) {
        pu.super_bomba_cantidad = pu.super_bomba_cantidad > 0 ? pu.super_bomba_cantidad - 1 : 0;
        pu.txt_n_bombas->text = std::to_string(pu.super_bomba_cantidad);
    }
    engine::clone(*Bomba_1, punto_bomba_go->position());
}

void Arrojar_bomba::on_invisible() {
    engine::destroy(object());
}

void Arrojar_bomba::on_trigger_begin(engine::Object& other) {
    if (other.tag() == core::tag_enemigo) engine::destroy(object());
}

ENGINE_INSPECT(Arrojar_bomba, Bomba_1, punto_bomba_go, power_up_script);
ENGINE_ACTIONS(Arrojar_bomba, lanza_bomba);
