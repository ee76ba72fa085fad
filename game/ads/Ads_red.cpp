/*
 * Links a button press to a later reward through the flag v_d: the press raises it when a loaded
 * video is shown, and the reward handler pays only while it is up.
 */
#include "game/ads/Ads_red.h"

#include "engine/core/Inspect.h"
#include "game/ads/Anuncios.h"
#include "game/results/Estadisticas_finales.h"
#include "game/run/Oso.h"

Ads_red::Ads_red()
    : appID(anuncios::app_configurada()),
      reward_dup_Id(anuncios::configurado(anuncios::unidad::video_monedas)) {}

void Ads_red::on_start() {
    anuncios::red().start(appID);
    v_d = false;
    Pedir_reward_dup();
}

void Ads_red::Pedir_reward_dup() {
    anuncios::pedir_video(reward_duplicar_monedas, reward_dup_Id);
}

void Ads_red::Mostrar_reward_rev() {
    anuncios::mostrar_video(*this, v_d, [this] { Pedir_reward_dup(); });
}

void Ads_red::Recompensa_video(const engine::ads::Reward&) {
    if (v_d) Agregar_duplicar_ads();
}

void Ads_red::Agregar_duplicar_ads() {
    // Lowered first, so another handler call for the same reward does not credit the coins again.
    // Disabling the button then stops further presses.
    v_d = false;
    btn_duplicar->interactable = false;
    estadisticas_script->Dinero_duplicado();
    oso_script->Accion_duplicar_video();
}

ENGINE_INSPECT(Ads_red, estadisticas_script, reward_duplicar_monedas, btn_duplicar, oso_script,
               appID, reward_dup_Id, v_d);
ENGINE_ACTIONS(Ads_red, Pedir_reward_dup, Mostrar_reward_rev);
