#pragma once
// The store scene's rewarded videos: coins for a video (by player level), a free mystery box, and
// the prize of a mystery box granted a second time.
//
// Button actions: "Ads_store_go.Mostrar_reward_dinero" (coins), "Ads_store_go.Mostrar_reward_caja"
// (free box), "Ads_store_go.Mostrar_reward_premio_regalo" (the store gift screen's
// duplicate-prize button).
#include "engine/ads/Ads.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"
#include "game/ads/Vigia_video.h"

#include <string>

class Store;
class Estadisticas_finales;

class Ads_store_go final : public engine::Behaviour<Ads_store_go> {
public:
    Ads_store_go();

    engine::ads::RewardedVideo* rewarded_caja_regalo = nullptr; // the shared instance
    engine::Ref<Store> store_script;
    engine::Ref<engine::Button> btn_duplicar_premio;
    bool v_d_p = false; // request flag of the prize-doubling video
    engine::ads::RewardedVideo* reward_dinero = nullptr;
    engine::ads::RewardedVideo* rewarded_caja_gratis = nullptr;
    engine::Ref<Estadisticas_finales> estadisticas_script;
    std::string appID;
    std::string reward_Id_rev_regalo;
    std::string reward_dinero_Id;
    std::string reward_Id_rev_caja_gratis;
    bool v_c_g = false; // request flag of the free-box video
    bool v_v = false;   // request flag of the coins video
    // The gift opening the doubling video was shown for: only that prize, while it is on
    // screen, is granted again.
    int apertura_premio = 0;

    void on_start() override;
    void on_frame() override;

    void Pedir_reward_regalo();
    void Pedir_reward();
    void Pedir_reward_caja_gratis();
    void Mostrar_reward_premio_regalo();
    void Mostrar_reward_dinero();
    void Mostrar_reward_caja();
    void Recompensa_video(const engine::ads::Reward& reward);
    void Premio_duplicado();
    void Agregar_monedas_ads();

private:
    // Shows the shared video for one request flag: nothing while none is loaded or another
    // advert is on screen.
    template <class Pedir> void mostrar(bool& bandera, Pedir pedir);
    anuncios::Vigia_video vigia_;
};
