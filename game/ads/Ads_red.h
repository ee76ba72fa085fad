#pragma once
// The play scene's coin-doubling video: once per scene, a finished run's coins are credited to
// the balance a second time and the run's coins doubled.
#include "engine/ads/Ads.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

#include <string>

class Estadisticas_finales;
class Oso;

class Ads_red final : public engine::Behaviour<Ads_red> {
public:
    Ads_red();

    engine::Ref<Estadisticas_finales> estadisticas_script;
    engine::ads::RewardedVideo* reward_duplicar_monedas = nullptr; // the shared instance
    engine::Ref<engine::Button> btn_duplicar;
    engine::Ref<Oso> oso_script;
    std::string appID;
    std::string reward_dup_Id;
    bool v_d = false; // request flag of the coin-doubling video

    void on_start() override;

    void Pedir_reward_dup();
    void Mostrar_reward_rev(); // the coin-doubling button
    void Agregar_duplicar_ads();
    void Recompensa_video(const engine::ads::Reward& reward);
};
