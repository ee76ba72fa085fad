#include "game/ads/Ads_rev_red.h"

#include "engine/core/Inspect.h"
#include "game/ads/Anuncios.h"
#include "game/run/Oso.h"
#include "game/store/Store.h"

#include <array>

namespace {
// The duplicate grant of each prize code 1..12.
constexpr std::array<void (Store::*)(), 12> duplicados = {
    &Store::Escudo_premio_caja,     &Store::Tesoro_premio_caja,
    &Store::Duplicador_premio_caja, &Store::Capa_premio_caja,
    &Store::Estrella_premio_caja,   &Store::Doble_salto_premio_caja,
    &Store::Iman_premio_caja,       &Store::Bomba_premio_caja,
    &Store::Corazon_premio_caja,    &Store::Caja_normal_premio_caja,
    &Store::Caja_super_premio_caja, &Store::Dinero_random_caja};

// At most five video revives per scene: the button stays usable after the first four.
constexpr int revives_con_boton = 4;
} // namespace

Ads_rev_red::Ads_rev_red()
    : appID(anuncios::configurado(&engine::Settings::ads_app_id)),
      reward_Id_rev(anuncios::configurado(&engine::Settings::ad_unit_reward_revive)),
      reward_duplicar_premio_Id(
          anuncios::configurado(&engine::Settings::ad_unit_reward_double_prize)) {}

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
    anuncios::mostrar_video(*this, v_d, [this] { Pedir_reward_duplicar_premio(); });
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
    // The bear ignores a revive that comes when its revive countdown is not running.
    oso_script->Accion_revivir();
    ++v_revivir;
    ++n_revivir;
    btn_revivir->interactable = n_revivir <= revives_con_boton;
}

void Ads_rev_red::Premio_duplicado() {
    if (v_regalo == 1) {
        const int codigo = store_script->img_regalo_num;
        if (codigo >= 1 && codigo <= static_cast<int>(duplicados.size()))
            ((*store_script).*duplicados[static_cast<size_t>(codigo - 1)])();
    }
    ++v_regalo;
}

ENGINE_INSPECT(Ads_rev_red, reward_rev, rewarded_duplicar_premio, oso_script, store_script,
               btn_duplicar_premio, btn_revivir, v_revivir, n_revivir, appID, reward_Id_rev,
               reward_duplicar_premio_Id, v_r, v_d, v_regalo);
ENGINE_ACTIONS(Ads_rev_red, Pedir_reward_rev, Pedir_reward_duplicar_premio, Mostrar_reward_rev,
               Mostrar_reward_duplicar_premio, Premio_duplicado);
