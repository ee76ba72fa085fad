#include "game/store/Check_conexion_store.h"

#include "engine/core/Inspect.h"
#include "engine/core/Missing.h"
#include "game/ads/Conexion.h"

void Check_conexion_store::on_start() {
    // Without a probe the button stays hidden, as when the probe failed.
    bool en_linea = false;
    engine::guarded([&] { en_linea = conexion_internet_script->Conexion_establecida; });
    watch_video->set_active(en_linea);
}

ENGINE_INSPECT(Check_conexion_store, watch_video, conexion_internet_script);
