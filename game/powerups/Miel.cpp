#include "game/powerups/Miel.h"

#include "engine/core/Inspect.h"
#include "game/run/Oso.h"

void Miel::Cambiar_posicion() {
    miel_estado = false;
    object().set_position(posicion_parqueo);
    maxspeed = 0;
    speed = 0;
    tiempo_total_reaparecer = 12;
}

ENGINE_INSPECT(Miel, tiempo_total, altura_random, tiempo_total_reaparecer, miel_estado,
               reaparecer_estado, maxspeed, speed, Oso_script);
