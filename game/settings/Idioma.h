/*
 * Keeps the language number and the button colour number in public fields and declares the
 * handlers for choosing them, next to references to the widgets they affect. The fields are shared
 * state without setters or change notices: Menu_opciones polls both every frame for its
 * highlights, and also writes `color_btn` when it starts. The colour setters take no argument and
 * work from `color_btn`, so the field has to hold the new number before one of them is called.
 * Choices come in through parameterless public methods, while the private helpers take the choice
 * as a number.
 */
#pragma once
// The settings component: the language number and the button colour number, loaded from the
// preferences store, and the first-launch language picker. Other components read `idioma_n`
// and `color_btn` from it to localise and colour their own widgets.
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/Widgets.h"

// Forward declarations are enough here because the class only holds a Ref to each. A source that
// reaches a member through such a Ref needs the full header, as Menu_opciones.cpp does for
// `volumen_efectos`.
class Control_sonido;
class Store;

// Menu_opciones finds this component through the object named "Idiomas", so the component has to
// sit on an object of that name wherever the options screen is used.
class Idioma final : public engine::Behaviour<Idioma> {
public:
    // Menu_opciones passes this number on unfiltered as `n_bandera`: 3 here gives 3 in the flag
    // highlight's animator on its next frame, and 0 is passed on too while no language is chosen.
    int idioma_n = 0;           // key "idioma_n": 1..5, 0 until chosen
    // Unlike `idioma_n`, 0 is a real choice here, so it cannot be used to test whether a colour
    // was picked. Menu_opciones::on_start overwrites the field with the stored value, so a number
    // that is not in the preferences by then is lost.
    int color_btn = 0;          // key "color_btn": 0..9
    // The initial 0 has the same meaning as a picker that was not saved, so a test made before the
    // key is loaded sees a first launch.
    int primera_vez_idioma = 0; // key "primera_vez_idioma": 1 once the picker was saved

    // Menu_opciones holds the same four references; its click() plays `efecto_click` at the
    // `volumen_efectos` of `control_sonido_script`.
    engine::Ref<engine::Object> sonido_efecto_click;
    engine::Ref<engine::AudioSource> efecto_click;
    engine::Ref<engine::Object> control_sonido_go;
    engine::Ref<Control_sonido> control_sonido_script;

    // First-launch picker.
    engine::Ref<engine::Object> panel_idioma_inicio;
    engine::Ref<engine::Object> fondo_idioma_inicio;
    engine::Ref<engine::Animator> fondo_idioma_inicio_anim;
    engine::Ref<engine::Object> flecha;
    engine::Ref<engine::Object> boton_guardar_idioma;
    engine::Ref<engine::Text> texto_menu;
    engine::Ref<engine::Text> texto_btn_guardar;

    // Options screen labels.
    engine::Ref<engine::Text> txt_idioma;
    engine::Ref<engine::Text> txt_color_boton;

    // Menu buttons.
    engine::Ref<engine::Object> btn_home_go;
    // Buttons are held as pairs: `_go` is the object and `_anim` the Animator that receives the
    // colour number. A new button needs both fields and a setter of its own.
    engine::Ref<engine::Animator> btn_home_anim;
    engine::Ref<engine::Object> btn_play_go;
    engine::Ref<engine::Animator> btn_play_anim;
    engine::Ref<engine::Object> btn_option_go;
    engine::Ref<engine::Animator> btn_option_anim;
    engine::Ref<engine::Object> btn_stats_go;
    engine::Ref<engine::Animator> btn_stats_anim;
    engine::Ref<engine::Object> btn_credit_go;
    engine::Ref<engine::Animator> btn_credit_anim;

    engine::Ref<engine::Object> Store_go;
    engine::Ref<Store> Store_script;
    // Starts false, so a scene counts as having no store until this is set.
    bool pantalla_store_1 = false; // this scene holds the store

    // The store's 51 information buttons (btn_info_playa has no object field).
    engine::Ref<engine::Object> btn_info_esc_go;
    // Fifty of the buttons are `_go` and `_anim` pairs and one has an animator alone, which makes
    // 50 * 2 + 1 = 101 references. Each is a separate named field, so code that handles them all
    // has to name each one, and a new button must be added there as well as here.
    engine::Ref<engine::Animator> btn_info_esc_anim;
    engine::Ref<engine::Object> btn_info_esc_1_go;
    engine::Ref<engine::Animator> btn_info_esc_1_anim;
    engine::Ref<engine::Object> btn_info_esc_2_go;
    engine::Ref<engine::Animator> btn_info_esc_2_anim;
    engine::Ref<engine::Object> btn_info_esc_3_go;
    engine::Ref<engine::Animator> btn_info_esc_3_anim;
    engine::Ref<engine::Object> btn_info_tes_go;
    engine::Ref<engine::Animator> btn_info_tes_anim;
    engine::Ref<engine::Object> btn_info_tes_1_go;
    engine::Ref<engine::Animator> btn_info_tes_1_anim;
    engine::Ref<engine::Object> btn_info_tes_2_go;
    engine::Ref<engine::Animator> btn_info_tes_2_anim;
    engine::Ref<engine::Object> btn_info_tes_3_go;
    engine::Ref<engine::Animator> btn_info_tes_3_anim;
    engine::Ref<engine::Object> btn_info_mon_go;
    engine::Ref<engine::Animator> btn_info_mon_anim;
    engine::Ref<engine::Object> btn_info_mon_1_go;
    engine::Ref<engine::Animator> btn_info_mon_1_anim;
    engine::Ref<engine::Object> btn_info_mon_2_go;
    engine::Ref<engine::Animator> btn_info_mon_2_anim;
    engine::Ref<engine::Object> btn_info_mon_3_go;
    engine::Ref<engine::Animator> btn_info_mon_3_anim;
    engine::Ref<engine::Object> btn_info_cap_go;
    engine::Ref<engine::Animator> btn_info_cap_anim;
    engine::Ref<engine::Object> btn_info_cap_1_go;
    engine::Ref<engine::Animator> btn_info_cap_1_anim;
    engine::Ref<engine::Object> btn_info_cap_2_go;
    engine::Ref<engine::Animator> btn_info_cap_2_anim;
    engine::Ref<engine::Object> btn_info_cap_3_go;
    engine::Ref<engine::Animator> btn_info_cap_3_anim;
    engine::Ref<engine::Object> btn_info_est_go;
    engine::Ref<engine::Animator> btn_info_est_anim;
    engine::Ref<engine::Object> btn_info_est_1_go;
    engine::Ref<engine::Animator> btn_info_est_1_anim;
    engine::Ref<engine::Object> btn_info_est_2_go;
    engine::Ref<engine::Animator> btn_info_est_2_anim;
    engine::Ref<engine::Object> btn_info_est_3_go;
    engine::Ref<engine::Animator> btn_info_est_3_anim;
    engine::Ref<engine::Object> btn_info_dob_go;
    engine::Ref<engine::Animator> btn_info_dob_anim;
    engine::Ref<engine::Object> btn_info_dob_1_go;
    engine::Ref<engine::Animator> btn_info_dob_1_anim;
    engine::Ref<engine::Object> btn_info_dob_2_go;
    engine::Ref<engine::Animator> btn_info_dob_2_anim;
    engine::Ref<engine::Object> btn_info_dob_3_go;
    engine::Ref<engine::Animator> btn_info_dob_3_anim;
    engine::Ref<engine::Object> btn_info_ima_go;
    engine::Ref<engine::Animator> btn_info_ima_anim;
    engine::Ref<engine::Object> btn_info_ima_1_go;
    engine::Ref<engine::Animator> btn_info_ima_1_anim;
    engine::Ref<engine::Object> btn_info_ima_2_go;
    engine::Ref<engine::Animator> btn_info_ima_2_anim;
    engine::Ref<engine::Object> btn_info_ima_3_go;
    engine::Ref<engine::Animator> btn_info_ima_3_anim;
    engine::Ref<engine::Object> btn_info_bom_go;
    engine::Ref<engine::Animator> btn_info_bom_anim;
    engine::Ref<engine::Object> btn_info_bom_1_go;
    engine::Ref<engine::Animator> btn_info_bom_1_anim;
    engine::Ref<engine::Object> btn_info_bom_2_go;
    engine::Ref<engine::Animator> btn_info_bom_2_anim;
    engine::Ref<engine::Object> btn_info_bom_3_go;
    engine::Ref<engine::Animator> btn_info_bom_3_anim;
    engine::Ref<engine::Object> btn_info_rev_go;
    engine::Ref<engine::Animator> btn_info_rev_anim;
    engine::Ref<engine::Object> btn_info_rev_1_go;
    engine::Ref<engine::Animator> btn_info_rev_1_anim;
    // The suffixes are not a regular run: this group goes from no suffix straight to `_2`, and the
    // `rev` group ends at `_1`. The names cannot be derived by counting from 1 to 3 as in the
    // groups before them.
    engine::Ref<engine::Object> btn_info_miel_go;
    engine::Ref<engine::Animator> btn_info_miel_anim;
    engine::Ref<engine::Object> btn_info_miel_2_go;
    engine::Ref<engine::Animator> btn_info_miel_2_anim;
    engine::Ref<engine::Object> btn_info_habilidad_go;
    engine::Ref<engine::Animator> btn_info_habilidad_anim;
    engine::Ref<engine::Object> btn_info_bosque_go;
    engine::Ref<engine::Animator> btn_info_bosque_anim;
    engine::Ref<engine::Object> btn_info_bosque_seco_1_go;
    engine::Ref<engine::Animator> btn_info_bosque_seco_1_anim;
    engine::Ref<engine::Object> btn_info_bosque_seco_2_go;
    engine::Ref<engine::Animator> btn_info_bosque_seco_2_anim;
    engine::Ref<engine::Object> btn_info_bosque_azul_1_go;
    engine::Ref<engine::Animator> btn_info_bosque_azul_1_anim;
    engine::Ref<engine::Object> btn_info_bosque_azul_2_go;
    engine::Ref<engine::Animator> btn_info_bosque_azul_2_anim;
    engine::Ref<engine::Object> btn_info_bosque_morado_1_go;
    engine::Ref<engine::Animator> btn_info_bosque_morado_1_anim;
    engine::Ref<engine::Object> btn_info_bosque_morado_2_go;
    engine::Ref<engine::Animator> btn_info_bosque_morado_2_anim;
    engine::Ref<engine::Object> btn_info_bosque_oscuro_1_go;
    engine::Ref<engine::Animator> btn_info_bosque_oscuro_1_anim;
    engine::Ref<engine::Object> btn_info_desierto_1_go;
    engine::Ref<engine::Animator> btn_info_desierto_1_anim;
    engine::Ref<engine::Object> btn_info_montana_1_go;
    engine::Ref<engine::Animator> btn_info_montana_1_anim;
    engine::Ref<engine::Object> btn_info_hielo_1_go;
    engine::Ref<engine::Animator> btn_info_hielo_1_anim;
    engine::Ref<engine::Object> btn_info_volcan_1_go;
    engine::Ref<engine::Animator> btn_info_volcan_1_anim;
    // Code that works through the buttons in pairs needs a separate case for this one.
    engine::Ref<engine::Animator> btn_info_playa_anim;
    engine::Ref<engine::Object> btn_info_caja_1_go;
    engine::Ref<engine::Animator> btn_info_caja_1_anim;

    // Menu_opciones may start before or after this component, so neither on_start can rely on the
    // other having run.
    void on_create() override;
    void on_start() override;
    void on_frame() override;

    // Colour setters: each sets one button's animator integer to `color_btn`.
    void Color_btn_menu();
    void Color_btn_play();
    void Color_btn_option();
    void Color_btn_stats();
    void Color_btn_credit();
    void Color_btn_info_store();
    // The order of the buttons matters when one is missing: if the third is absent, the first two
    // already have the new colour and those after it keep their old one.
    void Cargar_anim_info(); // the information buttons, stopping quietly at a missing one

    // First-launch picker: the five flags and the save button.
    void Seleccionar_idioma_1();
    // The ENGINE_ACTIONS lists in the sources name methods without arguments, so a choice bound
    // that way needs one method per value.
    void Seleccionar_idioma_2();
    void Seleccionar_idioma_3();
    void Seleccionar_idioma_4();
    void Seleccionar_idioma_5();
    void Cambiar_idioma_texto_inicio();
    // Saving is a step of its own in the picker; the options screen buttons below have no matching
    // save method in this class.
    void btn_guardar();

    // Options screen: the ten colour buttons and the five language buttons.
    void Btn_negro();
    // Ten methods cover the ten values 0..9 of `color_btn`. The header does not tie a name to a
    // number, so check the definition before relying on the declaration order.
    void Btn_azul();
    void Btn_rojo();
    void Btn_azul_gris();
    void Btn_cafe();
    void Btn_verde();
    void Btn_amarillo();
    void Btn_morado_c();
    void Btn_morado_o();
    void Btn_plata();
    // These five cover the same 1..5 range as the picker's numbered methods, but are named by
    // language.
    void Btn_ingles();
    void Btn_espanol();
    void Btn_frances();
    void Btn_italiano();
    void Btn_portugues();
    void Cambio_de_idioma();

    void btn_guardar_false(); // developer reset: the picker shows again

private:
    // Colours the information buttons up to the first missing one; false when one is missing.
    bool colorear_info_store();
    // The check runs in on_frame, so without this flag the same message would repeat every frame,
    // 60 times a second at 60 frames per second.
    bool info_store_incompleto_dicho = false; // the frame's check said so once

    void click();
    void Seleccionar_idioma(int n);
    void Elegir_color(int n);
    void Elegir_idioma(int n);
};
