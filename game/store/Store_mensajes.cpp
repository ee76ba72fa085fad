// The store's message panel: the request rule that shows the panel or makes it blink, the
// dismissals and the no-money and maximum-stock texts.
#include "game/store/Store.h"

#include "engine/core/Inspect.h"
#include "game/results/Estadisticas_finales.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Idioma.h"
#include "game/store/Store_textos.h"

#include <array>

namespace {

// One flag for each item that can ask for the message, where 1 marks the item whose message was
// asked for and 2 is the resting value. Cambiar_valores_panel walks this list, so a flag left out
// of it would stay at 1 after a reset. The array size must grow with the list: a size larger than
// the list would leave null member pointers at the end, and the walk would write through them.
constexpr std::array<int Store::*, 48> banderas = {&Store::p_escudo,
                                                   &Store::p_tesoro,
                                                   &Store::p_duplicador,
                                                   &Store::p_capa,
                                                   &Store::p_estrella,
                                                   &Store::p_doble_salto,
                                                   &Store::p_iman,
                                                   &Store::p_bomba,
                                                   &Store::p_revive,
                                                   &Store::p_miel,
                                                   &Store::p_escudo_c,
                                                   &Store::p_tesoro_c,
                                                   &Store::p_duplicador_c,
                                                   &Store::p_capa_c,
                                                   &Store::p_estrella_c,
                                                   &Store::p_doble_salto_c,
                                                   &Store::p_iman_c,
                                                   &Store::p_bomba_c,
                                                   &Store::p_revive_c,
                                                   &Store::p_miel_c,
                                                   &Store::p_caja,
                                                   &Store::p_c_bosque_azul_2,
                                                   &Store::p_c_bosque_morado_2,
                                                   &Store::p_c_bosque_seco_2,
                                                   &Store::p_c_volcan_1,
                                                   &Store::p_bosque_1,
                                                   &Store::p_bosque_seco_1,
                                                   &Store::p_bosque_seco_2,
                                                   &Store::p_bosque_azul_1,
                                                   &Store::p_bosque_azul_2,
                                                   &Store::p_bosque_morado_1,
                                                   &Store::p_bosque_morado_2,
                                                   &Store::p_bosque_oscuro_1,
                                                   &Store::p_montana,
                                                   &Store::p_desierto,
                                                   &Store::p_hielo,
                                                   &Store::p_volcan_1,
                                                   &Store::p_playa_1,
                                                   &Store::p_esc_h,
                                                   &Store::p_tes_h,
                                                   &Store::p_dup_h,
                                                   &Store::p_cap_h,
                                                   &Store::p_est_h,
                                                   &Store::p_sal_h,
                                                   &Store::p_ima_h,
                                                   &Store::p_bom_h,
                                                   &Store::p_miel_h,
                                                   &Store::p_h};

// Languages run English, Spanish, French, Italian, Portuguese. The maximo table keeps the same
// order because both are picked from with the same idioma_n.
constexpr store_textos::Textos sin_dinero = {
    "You don't have enough money \nPlay to get more or watch ads",
    "No tienes suficiente dinero \nJuega para conseguir más o mira anuncios",
    "Vous n'avez pas assez d'argent \nJouez pour plus ou regarder des publicités",
    "Non hai abbastanza soldi \nGioca per ottenere di più o guardare gli annunci",
    "Você não tem dinheiro suficiente \nJogue para obter mais ou assista a anúncios",
};

constexpr store_textos::Textos maximo = {
    "You have the maximum amount of this power up",
    "Tienes la cantidad máxima de este power up",
    "Vous avez ce pouvoir au maximum",
    "Hai la massima quantità di questo potere",
    "Você tem a quantidade máxima dessa power up",
};

} // namespace

// The effects volume is read again on each click, so a change made in the sound settings is heard
// from the next click on.
void Store::Sonido_click() {
    efecto_click->play();
    efecto_click->set_volume(control_sonido_script->volumen_efectos);
}

// Puts only the item flags at rest. The panel's own state, cambiar_animacion_panel, is left alone,
// so Pedir_mensaje can call this while the panel is up.
void Store::Cambiar_valores_panel() {
    for (int Store::*bandera : banderas)
        this->*bandera = 2;
}

// Returns true when the panel is simply shown and false when it has to blink because another
// item's message was up. The caller writes the text itself, as comprar_mapa does by calling
// Sin_dinero afterwards.
bool Store::Pedir_mensaje(int Store::*bandera, bool reiniciar_primero) {
    // The value 1 in cambiar_animacion_panel means the panel is up. Pressing the same unaffordable
    // map twice finds its flag already at 1 and takes this branch again, so the panel stays still;
    // pressing a different map the second time falls through to the blink.
    if (cambiar_animacion_panel != 1 || this->*bandera == 1) {
        // The reset has to come before the flag is set below, or it would wipe the new request
        // too. Without reiniciar_primero, flags left at 1 by earlier messages stay set.
        if (reiniciar_primero) Cambiar_valores_panel();
        cambiar_animacion_panel = 1;
        this->*bandera = 1;
        p_sin_dinero_anim->set_int("estado", 1);
        return true;
    }
    // Another item's message is up: hide and show again, so the change is seen.
    start_sequence(Ocultar_panel_sin_dinero());
    // The blink moves the mark to the new item whatever reiniciar_primero says, so a repeat of
    // this request is then recognised as the same message. cambiar_animacion_panel keeps its 1,
    // since the panel counts as up all through the blink.
    Cambiar_valores_panel();
    this->*bandera = 1;
    return false;
}

// Animator state 2 hides the panel and 1 shows it. The 0.2 second wait keeps the two writes apart;
// set back to back, the second would replace the first before the hiding could be seen.
engine::Sequence Store::Ocultar_panel_sin_dinero() {
    p_sin_dinero_anim->set_int("estado", 2);
    co_await engine::wait(0.2f);
    p_sin_dinero_anim->set_int("estado", 1);
}

// Brings everything back to rest: the flags, the message panel and the purchase dialog that
// Estadisticas_script owns. With cambiar_animacion_panel at 2, the next request shows the panel
// directly instead of blinking.
void Store::Reiniciar_mensajes() {
    Cambiar_valores_panel();
    cambiar_animacion_panel = 2;
    p_sin_dinero_anim->set_int("estado", 2);
    Estadisticas_script->p_compra_anim->set_int("estado", 2);
}

// Only activates the panel object and writes its text; the flags and the animator state belong to
// Pedir_mensaje. The language is read at this moment, so the text already on the panel does not
// follow a later language change until it is written again.
void Store::Sin_dinero() {
    p_sin_dinero_go->set_active(true);
    store_textos::poner(txt_obtener_dinero, sin_dinero, Idioma_script->idioma_n);
}

void Store::Maximo_power_up() {
    p_sin_dinero_go->set_active(true);
    store_textos::poner(txt_obtener_dinero, maximo, Idioma_script->idioma_n);
}

// Leaves the item flags as they are. Setting cambiar_animacion_panel to 2 is enough for the next
// request, from the same item or another, to show the panel without a blink.
void Store::Btn_okay() {
    Sonido_click();
    cambiar_animacion_panel = 2;
    p_sin_dinero_anim->set_int("estado", 2);
}

ENGINE_INSPECT(Store, p_sin_dinero_go, p_sin_dinero_anim, txt_obtener_dinero,
               cambiar_animacion_panel, p_escudo, p_tesoro, p_duplicador, p_capa, p_estrella,
               p_doble_salto, p_iman, p_bomba, p_revive, p_miel, p_escudo_c, p_tesoro_c,
               p_duplicador_c, p_capa_c, p_estrella_c, p_doble_salto_c, p_iman_c, p_bomba_c,
               p_revive_c, p_miel_c, p_caja, p_c_bosque_azul_2, p_c_bosque_morado_2,
               p_c_bosque_seco_2, p_c_volcan_1, p_bosque_1, p_bosque_seco_1, p_bosque_seco_2,
               p_bosque_azul_1, p_bosque_azul_2, p_bosque_morado_1, p_bosque_morado_2,
               p_bosque_oscuro_1, p_montana, p_desierto, p_hielo, p_volcan_1, p_playa_1, p_esc_h,
               p_tes_h, p_dup_h, p_cap_h, p_est_h, p_sal_h, p_ima_h, p_bom_h, p_miel_h, p_h);
ENGINE_ACTIONS(Store, Btn_okay, Sin_dinero, Maximo_power_up, Cambiar_valores_panel);
