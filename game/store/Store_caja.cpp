// The mystery box: bought for 600 coins or given by a video, opened on the store's gift screen
// while the store's interface is hidden behind a fader flash.
#include "game/store/Store.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/results/Estadisticas_finales.h"
#include "game/settings/Fundido.h"

void Store::Comprar_caja_misteriosa() {
    Sonido_click();
    // One box at a time: a press during a box cycle charges nothing.
    if (caja_en_curso) {
        engine::log("caja misteriosa pendiente");
        return;
    }
    // The spend re-reads the stored balance; exactly the price pays.
    if (!Estadisticas_script->gastar_monedas(precio_caja_misteriosa)) {
        Pedir_mensaje(&Store::p_caja);
        Sin_dinero();
        return;
    }
    caja_misteriosa_activada();
}

void Store::caja_misteriosa_activada() {
    if (caja_en_curso) return; // a second box while one is pending is refused
    // In the frame of the spend: the box and its price land in one commit.
    caja_misteriosa = engine::prefs().get_int(clave_cajas) + 1;
    Guardar_cajas();
    iniciar_cajas();
}

void Store::Reanudar_cajas() {
    const int guardadas = engine::prefs().get_int(clave_cajas);
    if (caja_en_curso || guardadas <= 0) return;
    caja_misteriosa = guardadas;
    iniciar_cajas();
}

void Store::Guardar_cajas() {
    engine::prefs().set_int(clave_cajas, caja_misteriosa + (Regalos_en_caja == 1 ? 1 : 0));
}

void Store::iniciar_cajas() {
    // The flash is only a look: without a fader the box still starts.
    engine::guarded([&] { Fundido_script->Oscurecer(); });
    caja_en_curso = true;
    regalos_store = 1;
    start_sequence(Ocultar_canvas());
}

void Store::Activar_canvas_store() {
    start_sequence(Activar_canvas());
}

engine::Sequence Store::Ocultar_canvas() {
    co_await engine::wait(0.3f);
    txt_cajas_misteriosas->text = std::to_string(caja_misteriosa);
    todo_canvas->set_active(false);
}

engine::Sequence Store::Activar_canvas() {
    engine::guarded([&] { Fundido_script->Oscurecer(); });
    co_await engine::wait(0.2f);
    // The store is back whatever its labels: the cycle ends before anything can be missing.
    caja_en_curso = false;
    txt_cajas_misteriosas->text = "";
    todo_canvas->set_active(true);
}

ENGINE_ACTIONS(Store, Comprar_caja_misteriosa, caja_misteriosa_activada, Activar_canvas_store);
