/*
 * Opens the super boxes of a run one at a time, with the counts and buttons kept in Oso and the
 * prize kept in the Store. The frame step moves boxes won as prizes from the Store into Oso's
 * counts, so a super box won here extends the same round. Open and Next start timed sequences;
 * once no super box is left, Activar_Salir sets Oso's fields for the normal gifts.
 */
#include "game/store/Abrir_regalo_super.h"

#include "engine/core/Inspect.h"
#include "game/run/Oso.h"
#include "game/settings/Control_sonido.h"
#include "game/store/Regalo_comun.h"
#include "game/store/Store.h"

void Abrir_regalo_super::on_start() {
    regalo_super_en_espera = false;
    object().set_position({-10, 2});
    btn_duplicar_premio_go->set_active(false);
}

void Abrir_regalo_super::on_frame() {
    // A super box may win one or two normal gifts; only this screen takes two.
    Store& store = *store_script;
    if (store.Regalos_en_caja == 1 || store.Regalos_en_caja == 2) {
        oso_script->regalos += store.Regalos_en_caja;
        // Cleared once counted, otherwise the next frame would add the same gifts again.
        store.Regalos_en_caja = 0;
    }
    if (store.regalos_en_caja_super == 1) {
        oso_script->super_regalos += 1;
        store.regalos_en_caja_super = 0;
    }
}

void Abrir_regalo_super::Abrir_regalo_super_accion() {
    if (regalo_super_en_espera) return;
    Oso& oso = *oso_script;
    btn_duplicar_premio_go->set_active(true);
    btn_duplicar_premio->interactable = true;
    regalo::sonar(efecto_click, control_sonido_script);
    caja_sonido_super->stop();
    anim_super->set_int("abrir", 1);
    // Spent before the draw, so a super box won as the prize is added to what is left.
    oso.super_regalos -= 1;
    particula_regalo_abrir->play();
    // Cargar_regalo_super raises this again 0.7 s after Next, when another box follows.
    oso.regalo_por_abrir = false;
    if (oso.super_regalos > 0)
        start_sequence(Activar_boton_super());
    else
        start_sequence(Activar_boton_super_salir());
    regalo_super_en_espera = true;
    oso.btn_abrir_regalo_super->set_active(false);
    store_script->Objeto_super_regalo_sorpresa_juego();
    store_script->Contar_apertura();
    start_sequence(Activar_img_regalo());
}

void Abrir_regalo_super::Siguiente_regalo() {
    regalo::sonar(efecto_click, control_sonido_script);
    store_script->Retirar_premio(); // from now on a doubling video grants nothing
    // The count is read now rather than at Open: the last box leaves 0, but a super box won from
    // it makes the count 1 and the round goes on.
    if (oso_script->super_regalos > 0)
        start_sequence(Cargar_regalo_super());
    else
        start_sequence(Activar_Salir());
    btn_duplicar_premio_go->set_active(false);
    oso_script->btn_siguiente_super->set_active(false);
}

engine::Sequence Abrir_regalo_super::Activar_img_regalo() {
    co_await engine::wait(regalo::espera_premio);
    regalo::sonar(objeto_ganado_super, control_sonido_script);
    // The amount is shown because a super box can give more than one item.
    regalo::mostrar_premio(*store_script, true);
}

engine::Sequence Abrir_regalo_super::Activar_boton_super() {
    co_await engine::wait(regalo::espera_siguiente);
    oso_script->btn_siguiente_super->set_active(true);
}

engine::Sequence Abrir_regalo_super::Activar_boton_super_salir() {
    co_await engine::wait(regalo::espera_siguiente);
    oso_script->btn_siguiente_super->set_active(true);
}

// Open returns 1.2 s after Next: 0.2 s until the old box is cleared, 0.5 s until regalo_por_abrir
// is raised, and 0.5 s more before the flag falls and the button shows.
engine::Sequence Abrir_regalo_super::Cargar_regalo_super() {
    co_await engine::wait(regalo::espera_cerrar);
    oso_script->super_regalo_abrir_go->set_active(false);
    anim_super->set_int("abrir", 0);
    particula_regalo_abrir->stop();
    regalo::vaciar_premio(*store_script);
    co_await engine::wait(regalo::espera_caja);
    oso_script->regalo_por_abrir = true;
    co_await engine::wait(regalo::espera_caja);
    regalo_super_en_espera = false;
    oso_script->btn_abrir_regalo_super->set_active(true);
}

// Waits 0.5 s, then ends the super round. With two normal gifts in Oso, regalos_normales becomes
// 1; with none, both round fields end at 0.
engine::Sequence Abrir_regalo_super::Activar_Salir() {
    co_await engine::wait(regalo::espera_salir);
    Oso& oso = *oso_script;
    oso.regalos_activos = false;
    oso.regalos_super = 0;
    // Normal gifts won in super boxes are opened next, even when the run collected none.
    oso.regalos_normales = oso.regalos > 0 ? 1 : 0;
    regalo::vaciar_premio(*store_script);
}

ENGINE_INSPECT(Abrir_regalo_super, oso_script, store_script, regalo_super_en_espera, anim_super,
               particula_regalo_abrir, caja_sonido_super, objeto_ganado_super, efecto_click,
               control_sonido_script, btn_duplicar_premio_go, btn_duplicar_premio);
ENGINE_ACTIONS(Abrir_regalo_super, Abrir_regalo_super_accion, Siguiente_regalo);
