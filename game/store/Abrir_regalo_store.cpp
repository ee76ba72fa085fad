/*
 * Runs the opening of mystery boxes as a loop between flags in Store and two buttons. on_frame
 * waits for Store to raise regalos_store and then shows the closed box; Open takes one box, draws
 * and saves its prize, and starts two timed sequences that reveal the prize and the Next button.
 * Next either reloads the screen for another box or closes it and gives the store back. The count
 * and the drawn prize live in Store, while regalo_en_espera_store keeps a second opening from
 * starting during the first.
 */
#include "game/store/Abrir_regalo_store.h"

#include "engine/core/Inspect.h"
#include "engine/core/Missing.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/settings/Idioma.h"
#include "game/store/Regalo_comun.h"
#include "game/store/Store.h"

#include <array>
#include <string>

namespace {

// The three labels in languages 1..5.
struct Etiquetas {
    const char* siguiente;
    const char* abrir;
    const char* duplicar;
};
constexpr std::array<Etiquetas, 5> etiquetas = {{
    {"Next", "Open", "Duplicate Prize"},
    {"Siguiente", "Abrir", "Duplicar Premio"},
    {"Prochain", "Ouvert", "Récompense en double"},
    {"Il prossimo", "Aprire", "Ricompensa duplicata"},
    {"Seguinte", "Abrir", "Recompensa duplicada"},
}};

} // namespace

// Everything starts hidden until on_frame sees a request. The component's own object is not
// switched off, so on_frame can go on polling Store.
void Abrir_regalo_store::on_start() {
    btn_duplicar_premio->set_active(false);
    regalo_store->set_active(false);
    Traducir_btn_regalos();
    btn_regalo_abrir->set_active(false);
    btn_regalo_siguiente->set_active(false);
    regalo_en_espera_store = false;
    object().set_position({-10, 2});
}

void Abrir_regalo_store::on_frame() {
    // The colours are a look; a missing language component must not stop the hand-over below.
    engine::guarded([&] {
        Idioma_script->Color_btn_menu();
        Idioma_script->Color_btn_play();
    });
    Store& store = *store_script;
    // Regalos_en_caja marks a box won but not yet counted. It is cleared before Guardar_cajas, so
    // the save finds the box in caja_misteriosa and no longer as pending, and the next frame does
    // not add it again.
    if (store.Regalos_en_caja == 1) {
        store.caja_misteriosa += 1; // already stored with the opening that won it
        store.txt_cajas_misteriosas->text = std::to_string(store.caja_misteriosa);
        store.Regalos_en_caja = 0;
        store.Guardar_cajas();
    }
    // A one-shot request: it is reset in the same frame, so the box and the Open button are shown
    // once per request and not again after an opening hides them.
    if (store.regalos_store == 1) {
        btn_regalo_abrir->set_active(true);
        regalo_store->set_active(true);
        store.regalos_store = 0;
    }
}

void Abrir_regalo_store::Traducir_btn_regalos() {
    // Takes the saved language directly and writes it into Idioma, so the labels do not depend on
    // whether Idioma has loaded it yet.
    Idioma_script->idioma_n = engine::prefs().get_int(clave::idioma_n);
    const int n = Idioma_script->idioma_n;
    if (n < 1 || n > static_cast<int>(etiquetas.size())) return; // keeps the scene's texts
    // Languages count from 1 and the array from 0: language 3 takes row 2, "Prochain". The range
    // check above has already turned away 0 and 6.
    const Etiquetas& e = etiquetas[static_cast<size_t>(n - 1)];
    txt_regalo_siguiente->text = e.siguiente;
    txt_regalo_abrir->text = e.abrir;
    txt_duplicar_premio->text = e.duplicar;
}

void Abrir_regalo_store::Abrir_regalo_normal_accion() {
    // Stays set from one opening until Cargar_regalo or Activar_Salir clears it, so a repeated
    // press cannot take a second box.
    if (regalo_en_espera_store) return;
    Store& store = *store_script;
    if (store.caja_misteriosa <= 0) return; // no box to open: no prize
    btn_duplicar_premio->set_active(true);
    // Enabled again for each box, whatever state the previous prize left the button in.
    duplicar_regalo->interactable = true;
    caja_sonido->stop();
    anim->set_int("abrir", 1);
    store.caja_misteriosa -= 1;
    store.txt_cajas_misteriosas->text = std::to_string(store.caja_misteriosa);
    particula_regalo_abrir->play();
    start_sequence(Activar_boton());
    regalo_en_espera_store = true;
    btn_regalo_abrir->set_active(false);
    store.Objeto_regalo_sorpresa_juego();
    // The box opened and its prize (a box won inside it too) land in one commit.
    store.Guardar_cajas();
    store.Contar_apertura();
    start_sequence(Activar_img_regalo());
}

void Abrir_regalo_store::Siguiente_regalo() {
    store_script->Retirar_premio(); // from now on a doubling video grants nothing
    // Open has already taken its box off the count, so this is what remains: starting from 2 boxes
    // the first Next sees 1 and reloads, the second sees 0 and leaves.
    if (store_script->caja_misteriosa > 0) {
        btn_duplicar_premio->set_active(false);
        start_sequence(Cargar_regalo());
    } else {
        start_sequence(Activar_Salir());
        btn_duplicar_premio->set_active(false);
    }
    btn_regalo_siguiente->set_active(false);
}

// Reveals the prize 0.3 s after Open, well before Next appears at 1.5 s. Passing false leaves out
// the super box's quantity.
engine::Sequence Abrir_regalo_store::Activar_img_regalo() {
    co_await engine::wait(regalo::espera_premio);
    objeto_ganado->play(); // at its own volume, as the store screen's sounds are
    regalo::mostrar_premio(*store_script, false);
}

engine::Sequence Abrir_regalo_store::Activar_boton() {
    co_await engine::wait(regalo::espera_siguiente);
    btn_regalo_siguiente->set_active(true);
}

// Prepares the next box: the old one is hidden after 0.2 s and its animator, particles and prize
// are reset out of sight, then the new one appears 0.5 s later. The waiting flag is cleared before
// Open returns, so the first press on it is accepted.
engine::Sequence Abrir_regalo_store::Cargar_regalo() {
    co_await engine::wait(regalo::espera_cerrar);
    regalo_store->set_active(false);
    anim->set_int("abrir", 0);
    particula_regalo_abrir->stop();
    regalo::vaciar_premio(*store_script);
    co_await engine::wait(regalo::espera_caja);
    caja_sonido->play();
    regalo_en_espera_store = false;
    regalo_store->set_active(true);
    btn_regalo_abrir->set_active(true);
}

// Clears the flag at once, so the screen is ready for a later request. The store's interface comes
// back last, after the box and its prize are gone.
engine::Sequence Abrir_regalo_store::Activar_Salir() {
    regalo_en_espera_store = false;
    btn_regalo_siguiente->set_active(false);
    co_await engine::wait(regalo::espera_salir);
    regalo_store->set_active(false);
    anim->set_int("abrir", 0);
    particula_regalo_abrir->stop();
    regalo::vaciar_premio(*store_script);
    store_script->Activar_canvas_store();
}

ENGINE_INSPECT(Abrir_regalo_store, store_script, regalo_en_espera_store, anim,
               particula_regalo_abrir, caja_sonido, objeto_ganado, btn_duplicar_premio,
               duplicar_regalo, btn_regalo_abrir, btn_regalo_siguiente, regalo_store,
               txt_regalo_abrir, txt_regalo_siguiente, txt_duplicar_premio, Idioma_script);
ENGINE_ACTIONS(Abrir_regalo_store, Abrir_regalo_normal_accion, Siguiente_regalo,
               Traducir_btn_regalos);
