#include "game/settings/Idioma.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/settings/Control_sonido.h"
#include "game/store/Store.h"

void Idioma::on_create() {
    // First launch: until the picker has been saved, every creation writes the default
    // volumes and shows the picker again. A missing widget abandons the rest quietly.
    engine::guarded_any([&] {
        auto& prefs = engine::prefs();
        primera_vez_idioma = prefs.get_int("primera_vez_idioma");
        if (primera_vez_idioma == 1) {
            flecha->set_active(false);
            panel_idioma_inicio->set_active(false);
            return;
        }
        prefs.set_float("volumen_musica", 0.5f);
        prefs.set_float("volumen_efectos", 0.75f);
        control_sonido_script->volumen_efectos = 0.75f;
        control_sonido_script->volumen_musica = 0.5f;
        idioma_n = prefs.get_int("idioma_n");
        flecha->set_active(false);
        panel_idioma_inicio->set_active(true);
        fondo_idioma_inicio->set_active(false);
        boton_guardar_idioma->set_active(false);
    });
}

void Idioma::on_start() {
    auto& prefs = engine::prefs();
    idioma_n = prefs.get_int("idioma_n");
    color_btn = prefs.get_int("color_btn");
}

ENGINE_INSPECT(Idioma, idioma_n, color_btn, primera_vez_idioma, sonido_efecto_click, efecto_click,
               control_sonido_go, control_sonido_script, panel_idioma_inicio, fondo_idioma_inicio,
               fondo_idioma_inicio_anim, flecha, boton_guardar_idioma, texto_menu,
               texto_btn_guardar, txt_idioma, txt_color_boton, btn_home_go, btn_home_anim,
               btn_play_go, btn_play_anim, btn_option_go, btn_option_anim, btn_stats_go,
               btn_stats_anim, btn_credit_go, btn_credit_anim, Store_go, Store_script,
               pantalla_store_1);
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
