#pragma once
// The play scene's interstitial (shown by the bear after some runs) and its power-up video,
// offered behind ten buttons: eight grant a chosen super power-up for free (once per scene),
// two complete the first or second random mission.
#include "engine/ads/Ads.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

#include <memory>
#include <string>

class Control_sonido;
class Misiones;
class Oso;
class Power_ups;

// The interstitial currently loaded or loading. A copy of the component starts without one.
struct Intersticial_ad {
    std::unique_ptr<engine::ads::Interstitial> ad;
    Intersticial_ad() = default;
    Intersticial_ad(const Intersticial_ad&) {}
    Intersticial_ad& operator=(const Intersticial_ad&) { return *this; }
};

class Ads_intersticial final : public engine::Behaviour<Ads_intersticial> {
public:
    Ads_intersticial();

    engine::Ref<Oso> oso_script;
    engine::Ref<engine::Button> btn_mision_1;
    engine::Ref<engine::Button> btn_mision_2;
    engine::Ref<engine::Button> btn_1_ads;
    engine::Ref<engine::Button> btn_2_ads;
    engine::Ref<engine::Button> btn_3_ads;
    engine::Ref<engine::Button> btn_4_ads;
    engine::Ref<engine::Button> btn_5_ads;
    engine::Ref<engine::Button> btn_6_ads;
    engine::Ref<engine::Button> btn_7_ads;
    engine::Ref<engine::Button> btn_8_ads;
    engine::Ref<Power_ups> power_up_script;
    engine::Ref<engine::AudioSource> efecto_power_up;
    engine::Ref<Control_sonido> control_sonido_script;
    engine::ads::RewardedVideo* reward_poder = nullptr; // the shared instance
    engine::ads::RewardedVideo* reward_mision_1 = nullptr;
    engine::ads::RewardedVideo* reward_mision_2 = nullptr;
    std::string reward_poder_Id;
    std::string reward_mision_1_Id;
    std::string reward_mision_2_Id;
    int numero_poder = 0; // power-up kind chosen by the last free-power-up button
    int v_poder = 0;      // 1 while a rewarded free power-up is to be applied
    int v_m_1 = 0;
    int v_m_2 = 0;
    int p = 0;   // request flag of the free power-up
    int m_1 = 0; // request flags of the two mission skips
    int m_2 = 0;
    engine::Ref<Misiones> mision_script;
    Intersticial_ad intersticial_ad;
    std::string appID;
    std::string intersticial_Id;

    void on_start() override;

    void Mostrar_intersticial(); // the bear, at the end of some runs
    void Pedir_intersticial();
    void Pedir_reward_video();
    void Pedir_reward_mision_1();
    void Pedir_reward_mision_2();
    void Poder_btn_1();
    void Poder_btn_2();
    void Poder_btn_3();
    void Poder_btn_4();
    void Poder_btn_5();
    void Poder_btn_6();
    void Poder_btn_7();
    void Poder_btn_8();
    void Mostrar_poder_gratis();
    void Mostrar_saltar_m_1();
    void Mostrar_saltar_m_2();
    void Recompensa_video(const engine::ads::Reward& reward);
    void Activar_poder();
    void Mision_1_Saltar();
    void Mision_2_Saltar();
    void Deshabilitar_btn();

private:
    void elegir_poder(int numero);
    void mostrar_video(int& bandera);
};
