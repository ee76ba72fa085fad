#include "game/ads/Ads_store_go.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "game/ads/Anuncios.h"
#include "game/results/Estadisticas_finales.h"
#include "game/store/Store.h"

Ads_store_go::Ads_store_go()
    : appID(anuncios::app_configurada()),
      reward_Id_rev_regalo(anuncios::configurado(anuncios::unidad::video_store_duplicar_premio)),
      reward_dinero_Id(anuncios::configurado(anuncios::unidad::video_store_monedas)),
      reward_Id_rev_caja_gratis(anuncios::configurado(anuncios::unidad::video_caja_gratis)) {}

void Ads_store_go::on_start() {
    anuncios::red().start(appID);
    v_d_p = false;
    Pedir_reward_regalo();
    v_v = false;
    Pedir_reward();
    Pedir_reward_caja_gratis();
    v_c_g = false;
    store_script->btn_duplicar_premio = 1;
}

void Ads_store_go::on_frame() {
    // A video closed before its end grants nothing, now or on a later video's reward.
    if (vigia_.cerrado_sin_premio(anuncios::red(), v_d_p || v_v || v_c_g)) {
        engine::log("video cerrado sin recompensa");
        v_d_p = v_v = v_c_g = false;
    }
}

void Ads_store_go::Pedir_reward_regalo() {
    anuncios::pedir_video(rewarded_caja_regalo, reward_Id_rev_regalo);
}
void Ads_store_go::Pedir_reward() {
    anuncios::pedir_video(reward_dinero, reward_dinero_Id);
}
void Ads_store_go::Pedir_reward_caja_gratis() {
    anuncios::pedir_video(rewarded_caja_gratis, reward_Id_rev_caja_gratis);
}

template <class Pedir> void Ads_store_go::mostrar(bool& bandera, Pedir pedir) {
    auto& red = anuncios::red();
    // One video at a time: a press while an advert is on screen would only set a second flag
    // that the one reward then pays as well.
    if (red.showing() || !red.rewarded().is_loaded()) return;
    bandera = true;
    red.rewarded().show();
    anuncios::suscribir(*this);
    pedir();
    vigia_.mostrado();
}

void Ads_store_go::Mostrar_reward_premio_regalo() {
    const int apertura = store_script->aperturas_regalo;
    mostrar(v_d_p, [this] { Pedir_reward_regalo(); });
    if (v_d_p) apertura_premio = apertura;
}

void Ads_store_go::Mostrar_reward_dinero() {
    mostrar(v_v, [this] { Pedir_reward(); });
}

void Ads_store_go::Mostrar_reward_caja() {
    // No free box while a box is being opened: the video would pay nothing.
    if (store_script->caja_en_curso) return;
    mostrar(v_c_g, [this] { Pedir_reward_caja_gratis(); });
}

void Ads_store_go::Recompensa_video(const engine::ads::Reward&) {
    if (v_d_p) {
        Premio_duplicado();
        btn_duplicar_premio->interactable = false;
    }
    if (v_v) {
        Agregar_monedas_ads();
        v_v = false;
    }
    if (v_c_g) {
        store_script->caja_misteriosa_activada();
        v_c_g = false;
    }
}

void Ads_store_go::Premio_duplicado() {
    v_d_p = false;
    // Nothing when the prize it was shown for has gone from the screen or was doubled already.
    store_script->Duplicar_premio(std::exchange(apertura_premio, 0));
}

void Ads_store_go::Agregar_monedas_ads() {
    estadisticas_script->Dinero_por_anuncio();
}

ENGINE_INSPECT(Ads_store_go, rewarded_caja_regalo, store_script, btn_duplicar_premio, v_d_p,
               reward_dinero, rewarded_caja_gratis, estadisticas_script, appID,
               reward_Id_rev_regalo, reward_dinero_Id, reward_Id_rev_caja_gratis, v_c_g, v_v,
               apertura_premio);
ENGINE_ACTIONS(Ads_store_go, Pedir_reward_regalo, Pedir_reward, Pedir_reward_caja_gratis,
               Mostrar_reward_premio_regalo, Mostrar_reward_dinero, Mostrar_reward_caja,
               Premio_duplicado);
