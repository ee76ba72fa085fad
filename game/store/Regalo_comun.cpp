/*
 * Shows and clears the prize last drawn by the Store, and plays a sound at the effects volume. The
 * code in img_regalo_num selects the picture and the kind of text.
 */
#include "game/store/Regalo_comun.h"

#include "engine/render/Animator.h"
#include "engine/ui/Widgets.h"
#include "game/core/Tipos.h"
#include "game/settings/Control_sonido.h"
#include "game/store/Store.h"

#include <string>

namespace regalo {

void sonar(engine::Ref<engine::AudioSource> fuente, engine::Ref<Control_sonido> control) {
    fuente->play();
    // Read on each call, so a changed setting reaches the next sound.
    fuente->set_volume(control->volumen_efectos);
}

void mostrar_premio(Store& store, bool con_cantidad) {
    store.img_regalo_objeto->set_active(true);
    const int codigo = store.img_regalo_num;
    // An item with premio_cantidad 3 reads "+ 3" with con_cantidad and "+ 1" without; 250 coins
    // read "+ 250" either way.
    if (codigo <= core::premio_caja_super) {
        store.txt_img_objeto_regalo->text =
            con_cantidad ? "+ " + std::to_string(store.premio_cantidad) : "+ 1";
        store.img_anim_objeto->set_int("regalos", codigo);
    } else if (codigo == core::premio_dinero) {
        store.img_anim_objeto->set_int("regalos", codigo);
        store.txt_img_objeto_regalo->text = "+ " + std::to_string(store.dinero_ganado);
    }
    store.Mostrar_premio();
}

void vaciar_premio(Store& store) {
    store.Retirar_premio();
    store.img_regalo_objeto->set_active(false);
    store.txt_img_objeto_regalo->text = "";
}

} // namespace regalo
