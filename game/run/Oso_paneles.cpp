// Pause, the missions panels, the panel buttons' colours and labels, the gift panel's reset and
// the coin-doubling video.
#include "game/run/Oso.h"

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Core.h"
#include "game/run/Oso_comun.h"
#include "game/run/Textos_oso.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Idioma.h"

namespace {

using namespace oso_comun;
using namespace textos_oso;

} // namespace

// ---------------------------------------------------------------- pause and panels

void Oso::sonido_click() {
    efecto_click->play();
    // The volume is read from the sound settings on every click, so a change there reaches the
    // next click without any further update.
    efecto_click->set_volume(control_sonido_script->volumen_efectos);
}

// Zero in mision_visible selects the missions panel and any other value the random one. Each panel
// comes with its own pair of buttons, and the other trio is hidden in the same call so the two
// never overlap. Pause passes false because it colours its buttons itself; final_partida passes
// true.
void Oso::mostrar_panel_misiones(bool con_color) {
    if (mision_visible != 0) {
        mostrar(P_misiones_random_go);
        mostrar(b_misiones_go);
        mostrar(b_misiones_random_1_go);
        ocultar(P_misiones_go);
        ocultar(b_misiones_1_go);
        ocultar(b_misiones_random_go);
        if (con_color) Color_btn_play_misiones();
    } else {
        mostrar(P_misiones_go);
        mostrar(b_misiones_1_go);
        mostrar(b_misiones_random_go);
        ocultar(P_misiones_random_go);
        ocultar(b_misiones_go);
        ocultar(b_misiones_random_1_go);
        if (con_color) Color_btn_home_2();
    }
}

// Also reached from on_focus, so losing focus gives the same state as the pause button, click
// sound included.
void Oso::Pause() {
    sonido_click();
    ocultar(btn_pause);
    moverse = false;
    pause = true;
    mostrar(P_pause_go);
    Color_btn_home();
    mostrar_panel_misiones(false);
    // Stays at 0 until Continuar or Salir_de_pausa sets it back to 1.
    engine::world().set_time_scale(0);
}

// Undoes Pause. Both missions panels and all four of their buttons are hidden, since either set
// may be open; mision_visible is kept, so the next pause opens the same one.
void Oso::Continuar() {
    sonido_click();
    mostrar(btn_pause);
    moverse = true;
    pause = false;
    ocultar(P_pause_go);
    ocultar(P_misiones_go);
    ocultar(P_misiones_random_go);
    ocultar(b_misiones_go);
    ocultar(b_misiones_1_go);
    ocultar(b_misiones_random_go);
    ocultar(b_misiones_random_1_go);
    anim->set_bool("pause", false);
    engine::world().set_time_scale(1);
    Color_btn_pause();
}

void Oso::on_focus(bool has_focus) {
    // Regaining focus does not resume: the player presses continue.
    if (has_focus) {
        // Only the flag is cleared here: the panel, moverse and the time scale stay as Pause left
        // them.
        pause = false;
        return;
    }
    // The gift panel and the end screen do not pause.
    pause = !pause_2;
    // pause_2 is set by panel_regalos and final_partida, so from then on losing focus leaves pause
    // false and opens nothing.
    if (!pause_2) Pause();
}

void Oso::btn_misiones() {
    sonido_click();
    mostrar(P_misiones_go);
    mostrar(b_misiones_1_go);
    mostrar(b_misiones_random_go);
    ocultar(b_misiones_go);
    ocultar(P_misiones_random_go);
    ocultar(b_misiones_random_1_go);
    // Remembered for mostrar_panel_misiones, which reopens this panel on the next pause or at the
    // end of the run.
    mision_visible = 0;
}

void Oso::btn_misiones_random() {
    sonido_click();
    mostrar(P_misiones_random_go);
    mostrar(b_misiones_random_1_go);
    mostrar(b_misiones_go);
    ocultar(b_misiones_random_go);
    ocultar(P_misiones_go);
    ocultar(b_misiones_1_go);
    mision_visible = 1;
}

void Oso::Fondo_misiones() {
    sonido_click();
    ocultar(P_misiones_go);
    ocultar(P_misiones_random_go);
    ocultar(P_fondo_misiones_go);
    ocultar(b_misiones_go);
    ocultar(b_misiones_1_go);
    ocultar(b_misiones_random_go);
    ocultar(b_misiones_random_1_go);
    // mostrar_panel_misiones only tests for zero, so 3 leads to the random panel just as 1 does.
    mision_visible = 3;
}

void Oso::Pause_trigrer() {
    // Stops the bear alone; the pause flag and the time scale are untouched.
    moverse = false;
}

void Oso::boton_prueba() {
    cambiar_boton = !cambiar_boton;
    boton_anim->set_bool("presionar", cambiar_boton);
}

void Oso::Color_btn_pause() {
    // Refreshes the shared colour from the preferences. The other Color_ methods here use that
    // stored value without reading the preferences themselves.
    Idioma_script->color_btn = engine::prefs().get_int(clave::color_btn);
    btn_pause_p_anim->set_int("btn_pause", Idioma_script->color_btn);
}

void Oso::Color_btn_home() {
    const int color = Idioma_script->color_btn;
    btn_home_p_anim->set_int("btn_home", color);
    btn_play_p_anim->set_int("btn_play", color);
    btn_restart_p_anim->set_int("btn_restar", color);
}

void Oso::Color_btn_home_2() {
    const int color = Idioma_script->color_btn;
    btn_home_2_p_anim->set_int("btn_home", color);
    btn_restart_2_p_anim->set_int("btn_restar", color);
}

void Oso::Color_btn_play_misiones() {
    const int color = Idioma_script->color_btn;
    btn_play_m_p_anim->set_int("btn_play", color);
    btn_play_m_r_p_anim->set_int("btn_play", color);
}

void Oso::Cambiar_idioma_btn_misiones() {
    // The saved language is copied into Idioma_script before translating; Cambiar_texto_revivir
    // relies on that copy and does not read the preference.
    Idioma_script->idioma_n = engine::prefs().get_int(clave::idioma_n);
    const int n = Idioma_script->idioma_n;
    core::traducir(*txt_mision_btn_1, n, txt_misiones);
    core::traducir(*txt_mision_btn_2, n, txt_misiones);
    core::traducir(*txt_mision_random_btn_1, n, txt_misiones_random);
    core::traducir(*txt_mision_random_btn_2, n, txt_misiones_random);
}

void Oso::Traducirbtn_text() {
    Idioma_script->idioma_n = engine::prefs().get_int(clave::idioma_n);
    const int n = Idioma_script->idioma_n;
    // The list holds pointers to the members, hence the double dereference: one reaches the
    // reference, the next the text itself.
    for (const auto* t : {&txt_btn_1_ads, &txt_btn_2_ads, &txt_btn_3_ads, &txt_btn_4_ads,
                          &txt_btn_5_ads, &txt_btn_6_ads, &txt_btn_7_ads, &txt_btn_8_ads})
        core::traducir(**t, n, txt_ver_video);
}

void Oso::Traducir_btn_regalos() {
    Idioma_script->idioma_n = engine::prefs().get_int(clave::idioma_n);
    const int n = Idioma_script->idioma_n;
    core::traducir(*txt_btn_regalo_1, n, txt_siguiente);
    core::traducir(*txt_btn_regalo_2, n, txt_siguiente);
    core::traducir(*txt_btn_abrir_1, n, txt_abrir);
    core::traducir(*txt_btn_abrir_2, n, txt_abrir);
    core::traducir(*txt_btn_duplicar, n, txt_duplicar);
}

void Oso::Traducir_btn_misiones() {
    Idioma_script->idioma_n = engine::prefs().get_int(clave::idioma_n);
    const int n = Idioma_script->idioma_n;
    core::traducir(*txt_mision_1, n, txt_saltar);
    core::traducir(*txt_mision_2, n, txt_saltar);
    core::traducir(*txt_relive, n, txt_ver_video);
}

void Oso::Cargar_cosas_regalos() {
    Traducir_btn_regalos();
    ocultar(btn_siguiente);
    ocultar(btn_abrir_regalo);
    ocultar(p_regalos);
    ocultar(regalo_abrir_go);
    ocultar(btn_abrir_regalo_super);
    ocultar(btn_siguiente_super);
    ocultar(super_regalo_abrir_go);
    regalo_por_abrir = false;
    regalos_activos = false;
    detener_miel = false;
    // At 0, panel_regalos shows the matching Open button once and sets the flag to 1, so its later
    // frames leave the button to the gift screens.
    habilitar_btn = 0;
    habilitar_btn_super = 0;
    super_regalos = 0;
    // With this and regalos_super at 0 no gift is pending, and fin_de_partida goes straight to
    // final_partida.
    regalos_normales = 0;
    regalos_super = 0;
}

void Oso::Accion_duplicar_video() {
    // Doubles the current total on each call, so 120 becomes 240 and a second call would make it
    // 480.
    Monedas *= 2;
    escribir(txt_monedas_final, entero(Monedas));
}

void Oso::Tiempo_ads_interticial() {
    // Not clamped: the value may pass below zero, which final_partida treats like zero when it
    // decides to show the ad.
    tiempo_ads -= engine::delta_time();
}

void Oso::Salir_de_pausa() {
    // The fader counts game time, so a home or restart button of the pause panel lets time run
    // again for its fade; the panel stays up and the bear stays still until the scene changes.
    engine::world().set_time_scale(1);
}
