// The end of a lost run: the gift panel while gifts wait, then the end of the run itself.
#include "game/run/Oso.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/Ads_intersticial.h"
#include "game/core/Claves.h"
#include "game/missions/Misiones.h"
#include "game/powerups/Power_ups.h"
#include "game/run/Oso_comun.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Sonido_fondo.h"
#include "game/world/Motor_zonas.h"

#include <string>

namespace {

using engine::Object;
using namespace oso_comun;

// An offer still open when the run is lost closes with it, or its buttons would show around the
// panels that follow; the bear keeps its stopped state. A scene without the offer's widgets
// skips it and goes on with the end of the run.
void cerrar_oferta(Power_ups& pu, bool& moverse) {
    if (pu.tiempo_btn == 13) return; // closed already
    const bool antes = moverse;
    engine::guarded([&] { pu.Deshabilitar_btn(); });
    moverse = antes;
}

} // namespace

// ---------------------------------------------------------------- end of run

void Oso::fin_de_partida() {
    const bool regalos_pendientes =
        regalos_normales == 1 || (regalos_super == 1 && regalos_activos);
    if (regalos_pendientes)
        panel_regalos();
    else
        final_partida();
}

void Oso::panel_regalos() {
    // Every frame while gifts wait: the run's HUD goes, the world and the score stay stopped and
    // the gift panel shows the box to open next.
    Power_ups& pu = *power_up_script;
    cerrar_oferta(pu, moverse);
    ocultar(pu.bomba_go);
    ocultar(barras_power_up);
    ocultar(pu.fondo_super_power_up);
    escribir(txt_multiplicador_puntos, "");
    pause_2 = true;
    pu.tiempo_total = 0;
    ocultar(img_score);
    ocultar(img_monedas);
    escribir(txt_score, "");
    escribir(txt_score_cel, "");
    escribir(txt_monedas, "");
    ocultar(btn_pause);
    if (control_sonido_script->volumen_musica >= 0.5f) sonido_fondo_script->sonido_50();
    motor_zonas_script->velocidad = 0;
    ocultar(bg_relive_go);
    detener_miel = true;
    ocultar(pu.img_dineero_total);
    escribir(pu.txt_monedas_totales, "");
    mostrar(p_regalos);
    // Super boxes are opened before normal ones; each Open button is shown once per run here,
    // the gift screens show and hide it afterwards.
    engine::Ref<Object> caja;
    if (regalos_super == 1) {
        escribir(n_regalos, std::to_string(super_regalos));
        if (habilitar_btn_super == 0) {
            mostrar(btn_abrir_regalo_super);
            habilitar_btn_super = 1;
        }
        caja = super_regalo_abrir_go;
    } else {
        escribir(n_regalos, std::to_string(regalos));
        if (regalos_super == 0) {
            ocultar(super_regalo_abrir_go);
            mostrar(regalo_abrir_go);
        }
        if (habilitar_btn == 0) {
            mostrar(btn_abrir_regalo);
            habilitar_btn = 1;
        }
        caja = regalo_abrir_go;
    }
    if (regalo_por_abrir) mostrar(caja);
}

void Oso::final_partida() {
    if (tiempo_ads <= 0) {
        ads_intersticial_script->Mostrar_intersticial();
        engine::prefs().set_float(clave::tiempo_ads, 480);
    } else {
        engine::prefs().set_float(clave::tiempo_ads, tiempo_ads);
    }
    animacion_cielo = engine::random().range(1, 4);
    engine::prefs().set_int(clave::animacion_cielo, animacion_cielo);
    Power_ups& pu = *power_up_script;
    cerrar_oferta(pu, moverse);
    ocultar(pu.bomba_go);
    ocultar(btn_m_1);
    ocultar(btn_m_2);
    ocultar(barras_power_up);
    ocultar(pu.fondo_super_power_up);
    escribir(txt_multiplicador_puntos, "");
    pause_2 = true;
    partida_completada = true;
    final_de_la_partida = true;
    escribir(n_regalos, "");
    // The gift panel has done its work: the end panel and the missions panel show uncovered.
    ocultar(p_regalos);
    // The missions panel last chosen on the pause panel opens over the end panel, with its
    // continue button from the first frame (the level bar shows it every frame from then on), so
    // the first tap on it closes the panel and uncovers the results.
    mostrar_panel_misiones(true);
    engine::guarded([&] {
        mostrar(Nivel_script->boton_continuar);
        mostrar(Nivel_script->boton_continuar_random);
    });
    // A finished run cannot be paused.
    ocultar(btn_pause);
    Guardar_misiones = true;
    pu.tiempo_total = 0;
    mostrar(P_fondo_misiones_go);
    // The conveyor and the clock stop, and the end panel shows; the results and the missions
    // save on their own frames from the flags above.
    motor_zonas_script->juego_terminado = true;
    motor_zonas_script->Juego_terminado_estados();
}
