#pragma once
// The play scene's revive video (from the revive window) and prize-doubling video (from the
// gift screens).
#include "engine/ads/Ads.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"
#include "game/ads/Vigia_video.h"

#include <string>

class Oso;
class Store;

class Ads_rev_red final : public engine::Behaviour<Ads_rev_red> {
public:
    Ads_rev_red();

    engine::ads::RewardedVideo* reward_rev = nullptr;               // the shared instance
    engine::ads::RewardedVideo* rewarded_duplicar_premio = nullptr; // the shared instance
    engine::Ref<Oso> oso_script;
    engine::Ref<Store> store_script;
    engine::Ref<engine::Button> btn_duplicar_premio;
    engine::Ref<engine::Button> btn_revivir;
    int v_revivir = 0; // 1 while a rewarded revive is to be applied
    int n_revivir = 0; // video revives granted since creation
    std::string appID;
    std::string reward_Id_rev;
    std::string reward_duplicar_premio_Id;
    bool v_r = false; // request flag of the revive video
    bool v_d = false; // request flag of the prize-doubling video
    int v_regalo = 0; // 1 while a rewarded prize doubling is to be applied
    // The gift opening the doubling video was shown for: only that prize, while it is on
    // screen, is granted again, and once.
    int apertura_premio = 0;

    void on_start() override;
    void on_frame() override;

    void Pedir_reward_rev();
    void Pedir_reward_duplicar_premio();
    void Mostrar_reward_rev();             // the revive-video button
    void Mostrar_reward_duplicar_premio(); // the gift screens' duplicate-prize button
    void Revivir_accion();
    void Premio_duplicado();
    void Recompensa_video(const engine::ads::Reward& reward);

private:
    anuncios::Vigia_video vigia_premio_;
};
