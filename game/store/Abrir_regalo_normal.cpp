/*
 * Runs the opening of normal gift boxes: open one, show its prize, then load the next box or
 * leave. Abrir_regalo_normal_accion opens a box and starts two timed sequences, one for the prize
 * and one for the Next button. Siguiente_regalo then chooses between Cargar_regalo and
 * Activar_Salir by the count left in Oso. `regalo_en_espera` blocks a second opening until the
 * next box is ready.
 */
#include "game/store/Abrir_regalo_normal.h"

#include "engine/core/Inspect.h"
#include "game/run/Oso.h"
#include "game/settings/Control_sonido.h"
#include "game/store/Regalo_comun.h"
#include "game/store/Store.h"

void Abrir_regalo_normal::on_start() {
    regalo_en_espera = false;
    object().set_position({-10, 2});
    btn_duplicar_premio_go->set_active(false);
}

void Abrir_regalo_normal::on_frame() {
    // Gifts won inside a box join the count, so Next loads them instead of leaving.
    Store& store = *store_script;
    // Reset to 0 once counted, or the same gift would be added again every frame.
    if (store.Regalos_en_caja == 1) {
        oso_script->regalos += 1;
        store.Regalos_en_caja = 0;
    }
    if (store.regalos_en_caja_super == 1) {
        oso_script->super_regalos += 1;
        store.regalos_en_caja_super = 0;
    }
}

void Abrir_regalo_normal::Abrir_regalo_normal_accion() {
    // A repeated press would otherwise take a second gift from the count for the same box.
    if (regalo_en_espera) return;
    Oso& oso = *oso_script;
    btn_duplicar_premio_go->set_active(true);
    btn_duplicar_premio->interactable = true;
    regalo::sonar(efecto_click, control_sonido_script);
    caja_sonido->stop();
    anim->set_int("abrir", 1);
    // With 2 gifts, the first opening leaves 1 and Next loads another box; the second leaves 0 and
    // Next exits, unless a gift won inside has raised the count to 1 again.
    oso.regalos -= 1;
    particula_regalo_abrir->play();
    oso.regalo_por_abrir = false;
    start_sequence(Activar_boton());
    regalo_en_espera = true;
    oso.btn_abrir_regalo->set_active(false);
    store_script->Objeto_regalo_sorpresa_juego();
    store_script->Contar_apertura();
    start_sequence(Activar_img_regalo());
}

void Abrir_regalo_normal::Siguiente_regalo() {
    regalo::sonar(efecto_click, control_sonido_script);
    store_script->Retirar_premio(); // from now on a doubling video grants nothing
    // Only a count above zero loads another box: a count that went below zero (a box opened
    // with none counted) leaves instead of opening boxes for ever.
    if (oso_script->regalos > 0)
        start_sequence(Cargar_regalo());
    else
        start_sequence(Activar_Salir());
    btn_duplicar_premio_go->set_active(false);
    // Hidden at once, so Next cannot be pressed again while the chosen sequence is waiting.
    oso_script->btn_siguiente->set_active(false);
}

engine::Sequence Abrir_regalo_normal::Activar_img_regalo() {
    co_await engine::wait(regalo::espera_premio);
    regalo::sonar(objeto_ganado, control_sonido_script);
    regalo::mostrar_premio(*store_script, false);
}

engine::Sequence Abrir_regalo_normal::Activar_boton() {
    co_await engine::wait(regalo::espera_siguiente);
    oso_script->btn_siguiente->set_active(true);
}

engine::Sequence Abrir_regalo_normal::Cargar_regalo() {
    co_await engine::wait(regalo::espera_cerrar);
    oso_script->regalo_abrir_go->set_active(false);
    // Returns the animator to the value it had before opening, so that the next opening's 1 is a
    // change again.
    anim->set_int("abrir", 0);
    particula_regalo_abrir->stop();
    regalo::vaciar_premio(*store_script);
    co_await engine::wait(regalo::espera_caja);
    oso_script->regalo_por_abrir = true;
    co_await engine::wait(regalo::espera_caja);
    // Cleared before the open button reappears; the other way round, a press could reach the guard
    // and be ignored.
    regalo_en_espera = false;
    oso_script->btn_abrir_regalo->set_active(true);
}

engine::Sequence Abrir_regalo_normal::Activar_Salir() {
    co_await engine::wait(regalo::espera_salir);
    oso_script->regalos_activos = false;
    oso_script->regalos_normales = 0;
    // Both ways out of a box clear the prize, so it does not remain for the next visit.
    regalo::vaciar_premio(*store_script);
}

ENGINE_INSPECT(Abrir_regalo_normal, oso_script, store_script, regalo_en_espera, anim,
               particula_regalo_abrir, caja_sonido, objeto_ganado, efecto_click,
               control_sonido_script, btn_duplicar_premio_go, btn_duplicar_premio);
ENGINE_ACTIONS(Abrir_regalo_normal, Abrir_regalo_normal_accion, Siguiente_regalo);
