/*
 * Keeps the player's language and button colour, each as a number in the preferences, and applies
 * them to whatever the current scene contains. Creation reads the language early and decides
 * whether the first-launch picker opens; start then finds the buttons by name, reads both settings
 * and colours and translates what is there. Scenes differ, so each lookup runs in its own guarded
 * block. Later, the picker and the options buttons all end in a shared handler that stores the
 * number and refreshes the texts or colours, while the store's information buttons are recoloured
 * every frame.
 */
#include "game/settings/Idioma.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Idiomas.h"
#include "game/settings/Control_sonido.h"
#include "game/store/Store.h"

#include <array>

void Idioma::on_create() {
    // Ready before any component localises in its own creation (the missions write their slot
    // texts there); the later load in on_start reads the same key again.
    idioma_n = engine::prefs().get_int(clave::idioma_n);
    // First launch: until the picker has been saved, every creation writes the default
    // volumes and shows the picker again. A missing widget abandons the rest quietly.
    engine::guarded_any([&] {
        // Everything from here on depends on the widgets of the picker, so in a scene without them
        // the block ends at the first one it touches. The language read above is kept either way.
        auto& prefs = engine::prefs();
        primera_vez_idioma = prefs.get_int(clave::primera_vez_idioma);
        // Only btn_guardar writes this 1. Once it is there, the picker and its arrow are hidden
        // and the stored volumes are left alone.
        if (primera_vez_idioma == 1) {
            flecha->set_active(false);
            panel_idioma_inicio->set_active(false);
            return;
        }
        // The preferences are written before control_sonido_script is followed, so the defaults
        // are stored even in a scene without that reference.
        prefs.set_float(clave::volumen_musica, 0.5f);
        prefs.set_float(clave::volumen_efectos, 0.75f);
        // The live component gets the same two values, since its fields may hold others until it
        // next loads them.
        control_sonido_script->volumen_efectos = 0.75f;
        control_sonido_script->volumen_musica = 0.5f;
        idioma_n = prefs.get_int(clave::idioma_n);
        flecha->set_active(false);
        panel_idioma_inicio->set_active(true);
        // The picker opens without the hint's background or the save button; Seleccionar_idioma
        // brings both in at the first choice.
        fondo_idioma_inicio->set_active(false);
        boton_guardar_idioma->set_active(false);
    });
}

namespace {

// The store's information buttons, in the order they are coloured.
using AnimInfo = engine::Ref<engine::Animator> Idioma::*;
// The size must equal the number of entries: extra entries do not compile, while missing ones
// would leave null member pointers at the end that colorear_info_store would follow. The order
// matters as well, because colouring stops at the first button that is absent.
constexpr std::array<AnimInfo, 51> botones_info = {
    &Idioma::btn_info_esc_anim,
    &Idioma::btn_info_esc_1_anim,
    &Idioma::btn_info_esc_2_anim,
    &Idioma::btn_info_esc_3_anim,
    &Idioma::btn_info_tes_anim,
    &Idioma::btn_info_tes_1_anim,
    &Idioma::btn_info_tes_2_anim,
    &Idioma::btn_info_tes_3_anim,
    &Idioma::btn_info_mon_anim,
    &Idioma::btn_info_mon_1_anim,
    &Idioma::btn_info_mon_2_anim,
    &Idioma::btn_info_mon_3_anim,
    &Idioma::btn_info_cap_anim,
    &Idioma::btn_info_cap_1_anim,
    &Idioma::btn_info_cap_2_anim,
    &Idioma::btn_info_cap_3_anim,
    &Idioma::btn_info_est_anim,
    &Idioma::btn_info_est_1_anim,
    &Idioma::btn_info_est_2_anim,
    &Idioma::btn_info_est_3_anim,
    &Idioma::btn_info_dob_anim,
    &Idioma::btn_info_dob_1_anim,
    &Idioma::btn_info_dob_2_anim,
    &Idioma::btn_info_dob_3_anim,
    &Idioma::btn_info_ima_anim,
    &Idioma::btn_info_ima_1_anim,
    &Idioma::btn_info_ima_2_anim,
    &Idioma::btn_info_ima_3_anim,
    &Idioma::btn_info_bom_anim,
    &Idioma::btn_info_bom_1_anim,
    &Idioma::btn_info_bom_2_anim,
    &Idioma::btn_info_bom_3_anim,
    &Idioma::btn_info_rev_anim,
    &Idioma::btn_info_rev_1_anim,
    &Idioma::btn_info_miel_anim,
    &Idioma::btn_info_miel_2_anim,
    &Idioma::btn_info_habilidad_anim,
    &Idioma::btn_info_bosque_anim,
    &Idioma::btn_info_bosque_seco_1_anim,
    &Idioma::btn_info_bosque_seco_2_anim,
    &Idioma::btn_info_bosque_azul_1_anim,
    &Idioma::btn_info_bosque_azul_2_anim,
    &Idioma::btn_info_bosque_morado_1_anim,
    &Idioma::btn_info_bosque_morado_2_anim,
    &Idioma::btn_info_bosque_oscuro_1_anim,
    &Idioma::btn_info_desierto_1_anim,
    &Idioma::btn_info_montana_1_anim,
    &Idioma::btn_info_hielo_1_anim,
    &Idioma::btn_info_volcan_1_anim,
    &Idioma::btn_info_playa_anim,
    &Idioma::btn_info_caja_1_anim,
};

// The picker's hint and save label, by language.
const core::Textos pista_picker = {
    "You can change the language whenever you want in the options menu",
    "Puedes cambiar el idioma cuando quieras en el menú de opciones",
    "Vous pouvez changer la langue quand vous le souhaitez dans le menu des options",
    "Puoi cambiare la lingua quando vuoi nel menu delle opzioni",
    "Você pode alterar o idioma sempre que quiser no menu de opções"};
const core::Textos guardar_picker = {"Save", "Guardar", "Sauvegarder", "Salva", "Salve"};

// The options screen's two labels, by language.
const core::Textos etiqueta_idioma = {"language", "Idioma", "langage", "lingua", "linguagem"};
const core::Textos etiqueta_color = {"Button color", "Color de los botones", "Couleur du bouton",
                                     "Colore pulsante", "Cor do botão"};

// A menu button found by its object name, its animator kept for recolouring.
void tomar_boton(const char* nombre, engine::Ref<engine::Object>& go,
                 engine::Ref<engine::Animator>& anim) {
    // When no object has this name, the call leaves through the guarded block around it, before
    // either reference is changed and before the colour is applied.
    engine::Object& o = engine::find_required(nombre);
    go = o;
    anim = o.component<engine::Animator>();
}

} // namespace

void Idioma::on_start() {
    // Each block stands alone: a scene without one of these buttons skips only its block.
    pantalla_store_1 = false;
    engine::guarded([&] {
        engine::Object& store = engine::find_required("Store");
        Store_go = store;
        Store_script = store.component<Store>();
        // Set only once the store has been found, and before the buttons are coloured, so a
        // missing button does not make this scene count as one without a store.
        pantalla_store_1 = true;
        // This pass runs before color_btn is read from the preferences below. The later call to
        // Color_btn_info_store repeats it with the stored colour.
        Cargar_anim_info();
    });

    auto& prefs = engine::prefs();
    // Read outside the guarded blocks, so both numbers are loaded whichever buttons the scene has.
    // They must come before the blocks below, which hand them to the animators and labels.
    idioma_n = prefs.get_int(clave::idioma_n);
    color_btn = prefs.get_int(clave::color_btn);

    engine::guarded([&] {
        tomar_boton("btn_home", btn_home_go, btn_home_anim);
        Color_btn_menu();
    });
    // Unlike the others, this button is not looked up by name: its animator reference must already
    // be set.
    engine::guarded_any([&] { Color_btn_credit(); });
    engine::guarded([&] {
        tomar_boton("btn_play", btn_play_go, btn_play_anim);
        Color_btn_play();
    });
    engine::guarded([&] {
        tomar_boton("btn_options", btn_option_go, btn_option_anim);
        Color_btn_option();
    });
    engine::guarded([&] {
        tomar_boton("btn_stats", btn_stats_go, btn_stats_anim);
        Color_btn_stats();
    });
    engine::guarded([&] {
        if (pantalla_store_1) Color_btn_info_store();
    });
    // The two labels belong to the options screen; elsewhere this block ends without effect.
    engine::guarded([&] { Cambio_de_idioma(); });
}

void Idioma::on_frame() {
    // The store's information buttons follow the colour whoever changes it. Each frame meets a
    // missing button the same way, so it is tested for, not thrown, and said once.
    if (pantalla_store_1 && !colorear_info_store() && !info_store_incompleto_dicho) {
        info_store_incompleto_dicho = true;
        engine::log("Idioma: the store's information buttons are not all there; the colour "
                    "reaches those before the first missing one");
    }
}

// ---- colour setters

void Idioma::Color_btn_menu() {
    // The colour number goes to the animator as it is, under a parameter named after the button.
    // The setters below work the same way, each with its own parameter name.
    btn_home_anim->set_int("btn_home", color_btn);
}
void Idioma::Color_btn_play() {
    btn_play_anim->set_int("btn_play", color_btn);
}
void Idioma::Color_btn_option() {
    btn_option_anim->set_int("btn_option", color_btn);
}
void Idioma::Color_btn_stats() {
    btn_stats_anim->set_int("btn_stats", color_btn);
}
void Idioma::Color_btn_credit() {
    btn_credit_anim->set_int("btn_credit", color_btn);
}

// Reports a gap instead of throwing, which suits a call made every frame. If the third button is
// missing, the first two are coloured, the other 48 are not reached and the result is false.
bool Idioma::colorear_info_store() {
    for (AnimInfo anim : botones_info) {
        engine::Animator* a = (this->*anim).get();
        if (!a) return false;
        a->set_int("btn_info", color_btn);
    }
    return true;
}

// The throwing form, for calls inside a guarded block. It colours first and walks the list again
// only after a failure, to name the missing reference in the error.
void Idioma::Color_btn_info_store() {
    if (colorear_info_store()) return;
    for (AnimInfo anim : botones_info) // the first missing one: the rest of the call is skipped
        if (!(this->*anim).get())
            throw engine::MissingObject("missing object: " + (this->*anim).describe());
}

void Idioma::Cargar_anim_info() {
    // The guard of its own keeps a missing button from ending the store block of on_start that
    // calls this.
    engine::guarded([&] { Color_btn_info_store(); });
}

// ---- the first-launch picker

void Idioma::click() {
    efecto_click->play();
    efecto_click->set_volume(control_sonido_script->volumen_efectos);
}

// Shared by the five language buttons of the picker. It can run any number of times before saving,
// and each choice replaces the one before.
void Idioma::Seleccionar_idioma(int n) {
    click();
    flecha->set_active(true);
    fondo_idioma_inicio->set_active(true);
    // The language number also selects the state of the background, so its animator must know the
    // same five numbers.
    fondo_idioma_inicio_anim->set_int("fondo", n);
    // Written at once: a choice made without saving is kept for the next visit.
    idioma_n = n;
    engine::prefs().set_int(clave::idioma_n, n);
    // Until a language has been picked there is no save button to press, so the picker cannot be
    // closed through it without a choice.
    boton_guardar_idioma->set_active(true);
    // Must follow the assignment to idioma_n, which it reads to put the hint and the save label
    // into the language just chosen.
    Cambiar_idioma_texto_inicio();
}

void Idioma::Seleccionar_idioma_1() {
    Seleccionar_idioma(core::ingles);
}
void Idioma::Seleccionar_idioma_2() {
    Seleccionar_idioma(core::espanol);
}
void Idioma::Seleccionar_idioma_3() {
    Seleccionar_idioma(core::frances);
}
void Idioma::Seleccionar_idioma_4() {
    Seleccionar_idioma(core::italiano);
}
void Idioma::Seleccionar_idioma_5() {
    Seleccionar_idioma(core::portugues);
}

void Idioma::Cambiar_idioma_texto_inicio() {
    core::traducir(*texto_menu, idioma_n, pista_picker);
    core::traducir(*texto_btn_guardar, idioma_n, guardar_picker);
}

// The language is already stored by now; saving only closes the picker and sets the flag that
// stops on_create from opening it again.
void Idioma::btn_guardar() {
    click();
    panel_idioma_inicio->set_active(false);
    flecha->set_active(false);
    engine::prefs().set_int(clave::primera_vez_idioma, 1);
}

// Undoes that flag: the next creation with the picker's widgets opens it again and resets both
// volumes to their defaults. The stored language stays.
void Idioma::btn_guardar_false() {
    engine::prefs().set_int(clave::primera_vez_idioma, 0);
}

// ---- the options screen

void Idioma::Elegir_color(int n) {
    click();
    color_btn = n;
    engine::prefs().set_int(clave::color_btn, n);
    // Only these two recolour at once; the others take the colour when a screen next starts.
    Color_btn_menu();
    Color_btn_credit();
}

// The numbers 0 to 9 are saved in the preferences and passed to the animators, so changing one
// would alter the colour of players who have already chosen.
void Idioma::Btn_negro() {
    Elegir_color(0);
}
void Idioma::Btn_azul() {
    Elegir_color(1);
}
void Idioma::Btn_rojo() {
    Elegir_color(2);
}
void Idioma::Btn_azul_gris() {
    Elegir_color(3);
}
void Idioma::Btn_cafe() {
    Elegir_color(4);
}
void Idioma::Btn_verde() {
    Elegir_color(5);
}
void Idioma::Btn_amarillo() {
    Elegir_color(6);
}
void Idioma::Btn_morado_c() {
    Elegir_color(7);
}
void Idioma::Btn_morado_o() {
    Elegir_color(8);
}
void Idioma::Btn_plata() {
    Elegir_color(9);
}

// The options screen's counterpart of Seleccionar_idioma: it stores the choice the same way but
// refreshes that screen's labels and leaves the first-launch flag alone.
void Idioma::Elegir_idioma(int n) {
    click();
    idioma_n = n;
    engine::prefs().set_int(clave::idioma_n, n);
    Cambio_de_idioma();
}

void Idioma::Btn_ingles() {
    Elegir_idioma(core::ingles);
}
void Idioma::Btn_espanol() {
    Elegir_idioma(core::espanol);
}
void Idioma::Btn_frances() {
    Elegir_idioma(core::frances);
}
void Idioma::Btn_italiano() {
    Elegir_idioma(core::italiano);
}
void Idioma::Btn_portugues() {
    Elegir_idioma(core::portugues);
}

// Translates only the two labels of the options screen. The picker's texts have their own method,
// and the bear localises its panels itself.
void Idioma::Cambio_de_idioma() {
    core::traducir(*txt_idioma, idioma_n, etiqueta_idioma);
    core::traducir(*txt_color_boton, idioma_n, etiqueta_color);
}

ENGINE_INSPECT(Idioma, idioma_n, color_btn, primera_vez_idioma, sonido_efecto_click, efecto_click,
               control_sonido_go, control_sonido_script, panel_idioma_inicio, fondo_idioma_inicio,
               fondo_idioma_inicio_anim, flecha, boton_guardar_idioma, texto_menu,
               texto_btn_guardar, txt_idioma, txt_color_boton, btn_home_go, btn_home_anim,
               btn_play_go, btn_play_anim, btn_option_go, btn_option_anim, btn_stats_go,
               btn_stats_anim, btn_credit_go, btn_credit_anim, Store_go, Store_script,
               pantalla_store_1);
// The information buttons are listed apart from the main fields. A button added to botones_info
// needs its animator here too if the scene is to set it.
ENGINE_INSPECT(
    Idioma, btn_info_esc_go, btn_info_esc_anim, btn_info_esc_1_go, btn_info_esc_1_anim,
    btn_info_esc_2_go, btn_info_esc_2_anim, btn_info_esc_3_go, btn_info_esc_3_anim, btn_info_tes_go,
    btn_info_tes_anim, btn_info_tes_1_go, btn_info_tes_1_anim, btn_info_tes_2_go,
    btn_info_tes_2_anim, btn_info_tes_3_go, btn_info_tes_3_anim, btn_info_mon_go, btn_info_mon_anim,
    btn_info_mon_1_go, btn_info_mon_1_anim, btn_info_mon_2_go, btn_info_mon_2_anim,
    btn_info_mon_3_go, btn_info_mon_3_anim, btn_info_cap_go, btn_info_cap_anim, btn_info_cap_1_go,
    btn_info_cap_1_anim, btn_info_cap_2_go, btn_info_cap_2_anim, btn_info_cap_3_go,
    btn_info_cap_3_anim, btn_info_est_go, btn_info_est_anim, btn_info_est_1_go, btn_info_est_1_anim,
    btn_info_est_2_go, btn_info_est_2_anim, btn_info_est_3_go, btn_info_est_3_anim, btn_info_dob_go,
    btn_info_dob_anim, btn_info_dob_1_go, btn_info_dob_1_anim, btn_info_dob_2_go,
    btn_info_dob_2_anim, btn_info_dob_3_go, btn_info_dob_3_anim, btn_info_ima_go, btn_info_ima_anim,
    btn_info_ima_1_go, btn_info_ima_1_anim, btn_info_ima_2_go, btn_info_ima_2_anim,
    btn_info_ima_3_go, btn_info_ima_3_anim, btn_info_bom_go, btn_info_bom_anim, btn_info_bom_1_go,
    btn_info_bom_1_anim, btn_info_bom_2_go, btn_info_bom_2_anim, btn_info_bom_3_go,
    btn_info_bom_3_anim, btn_info_rev_go, btn_info_rev_anim, btn_info_rev_1_go, btn_info_rev_1_anim,
    btn_info_miel_go, btn_info_miel_anim, btn_info_miel_2_go, btn_info_miel_2_anim,
    btn_info_habilidad_go, btn_info_habilidad_anim, btn_info_bosque_go, btn_info_bosque_anim,
    btn_info_bosque_seco_1_go, btn_info_bosque_seco_1_anim, btn_info_bosque_seco_2_go,
    btn_info_bosque_seco_2_anim, btn_info_bosque_azul_1_go, btn_info_bosque_azul_1_anim,
    btn_info_bosque_azul_2_go, btn_info_bosque_azul_2_anim, btn_info_bosque_morado_1_go,
    btn_info_bosque_morado_1_anim, btn_info_bosque_morado_2_go, btn_info_bosque_morado_2_anim,
    btn_info_bosque_oscuro_1_go, btn_info_bosque_oscuro_1_anim, btn_info_desierto_1_go,
    btn_info_desierto_1_anim, btn_info_montana_1_go, btn_info_montana_1_anim, btn_info_hielo_1_go,
    btn_info_hielo_1_anim, btn_info_volcan_1_go, btn_info_volcan_1_anim, btn_info_playa_anim,
    btn_info_caja_1_go, btn_info_caja_1_anim);
// Each method listed takes no argument, which is why every colour and language has a small method
// of its own in front of the shared handler that takes the number.
ENGINE_ACTIONS(Idioma, Seleccionar_idioma_1, Seleccionar_idioma_2, Seleccionar_idioma_3,
               Seleccionar_idioma_4, Seleccionar_idioma_5, btn_guardar, Btn_negro, Btn_azul,
               Btn_rojo, Btn_azul_gris, Btn_cafe, Btn_verde, Btn_amarillo, Btn_morado_c,
               Btn_morado_o, Btn_plata, Btn_ingles, Btn_espanol, Btn_frances, Btn_italiano,
               Btn_portugues, btn_guardar_false);
