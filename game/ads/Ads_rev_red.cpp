#include "game/ads/Ads_rev_red.h"

#include "engine/core/Inspect.h"
#include "game/ads/Anuncios.h"
#include "game/run/Oso.h"
#include "game/store/Store.h"

#include <utility>

namespace {
// At most five video revives per scene: the button stays usable after the first four.
constexpr int revives_con_boton = 4;
} // namespace

Ads_rev_red::Ads_rev_red()
    : appID(anuncios::app_configurada()),
      reward_Id_rev(anuncios::configurado(anuncios::unidad::video_revivir)),
      reward_duplicar_premio_Id(anuncios::configurado(anuncios::unidad::video_duplicar_premio)) {}

void Ads_rev_red::on_start() {
    anuncios::red().start(appID);
    v_r = false;
    v_d = false;
    n_revivir = 0;
    v_revivir = 0;
    v_regalo = 0;
    Pedir_reward_rev();
    Pedir_reward_duplicar_premio();
}

void Ads_rev_red::Pedir_reward_rev() {
    anuncios::pedir_video(reward_rev, reward_Id_rev);
}

void Ads_rev_red::Pedir_reward_duplicar_premio() {
    anuncios::pedir_video(rewarded_duplicar_premio, reward_duplicar_premio_Id);
}

void Ads_rev_red::Mostrar_reward_rev() {
    anuncios::mostrar_video(*this, v_r, [this] { Pedir_reward_rev(); });
}

void Ads_rev_red::Mostrar_reward_duplicar_premio() {
    // One video at a time, so the one reward pays only the video that was watched.
    if (anuncios::red().showing()) return;
    const int apertura = store_script->aperturas_regalo;
    anuncios::mostrar_video(*this, v_d, [this] { Pedir_reward_duplicar_premio(); });
    if (!v_d) return;
    apertura_premio = apertura;
    vigia_premio_.mostrado();
}

void Ads_rev_red::on_frame() {
    // A doubling video closed before its end grants nothing, now or on a later reward.
    if (vigia_premio_.cerrado_sin_premio(anuncios::red(), v_d)) v_d = false;
}

void Ads_rev_red::Recompensa_video(const engine::ads::Reward&) {
    if (v_r) {
        v_revivir = 1;
        Revivir_accion();
    }
    if (v_d) {
        v_regalo = 1;
        Premio_duplicado();
        btn_duplicar_premio->interactable = false;
        v_d = false;
    }
}

void Ads_rev_red::Revivir_accion() {
    v_r = false;
    if (v_revivir != 1) return;
    // The bear ignores a revive that comes when its revive countdown is not running; only a
    // revive that happened uses up one of the scene's five.
    const bool en_cuenta_atras = oso_script->tiempo_revivir_c;
    oso_script->Accion_revivir();
    ++v_revivir;
    if (!en_cuenta_atras) return;
    ++n_revivir;
    btn_revivir->interactable = n_revivir <= revives_con_boton;
}

void Ads_rev_red::Premio_duplicado() {
    // Nothing when the prize it was shown for has gone from the screen or was doubled already.
    if (v_regalo == 1) store_script->Duplicar_premio(std::exchange(apertura_premio, 0));
    ++v_regalo;
}

ENGINE_INSPECT(Ads_rev_red, reward_rev, rewarded_duplicar_premio, oso_script, store_script,
               btn_duplicar_premio, btn_revivir, v_revivir, n_revivir, appID, reward_Id_rev,
               reward_duplicar_premio_Id, v_r, v_d, v_regalo, apertura_premio);
ENGINE_ACTIONS(Ads_rev_red, Pedir_reward_rev, Pedir_reward_duplicar_premio, Mostrar_reward_rev,
               Mostrar_reward_duplicar_premio, Premio_duplicado);
