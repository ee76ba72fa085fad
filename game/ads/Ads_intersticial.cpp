/*
 * Turns advert button presses into rewards that are applied later. Construction reads the
 * identifiers, on_start starts the network and requests the interstitial and the shared video, and
 * a press raises one request flag (p, m_1 or m_2) as the video is shown. Recompensa_video then
 * lowers the flag, sets the matching v_ counter to 1 and calls the grant, which applies itself at
 * 1 and moves on to 2. A press while no video is loaded leaves the flags as they were.
 */
#include "game/ads/Ads_intersticial.h"

#include "engine/core/Inspect.h"
#include "game/ads/Anuncios.h"
#include "game/core/Tipos.h"
#include "game/missions/Misiones.h"
#include "game/powerups/Power_ups.h"
#include "game/run/Oso.h"
#include "game/settings/Control_sonido.h"

#include <array>

namespace {
// The super power-up grant of each kind 1..8; no stock is spent and no coins are paid.
constexpr std::array<void (Power_ups::*)(), core::tipos_power_up> poderes = {
    &Power_ups::Accion_super_escudo,     &Power_ups::Accion_super_tesoro,
    &Power_ups::Accion_super_duplicador, &Power_ups::Accion_super_capa,
    &Power_ups::Accion_super_estrella,   &Power_ups::Accion_super_doble_salto,
    &Power_ups::Accion_super_iman,       &Power_ups::Accion_super_bomba};
} // namespace

Ads_intersticial::Ads_intersticial()
    : reward_poder_Id(anuncios::configurado(anuncios::unidad::video_poder)),
      reward_mision_1_Id(anuncios::configurado(anuncios::unidad::video_mision_1)),
      reward_mision_2_Id(anuncios::configurado(anuncios::unidad::video_mision_2)),
      appID(anuncios::app_configurada()),
      intersticial_Id(anuncios::configurado(anuncios::unidad::intersticial)) {}

void Ads_intersticial::on_start() {
    anuncios::red().start(appID);
    Pedir_intersticial();
    Pedir_reward_video();
    // With the request flags at 0, Recompensa_video grants nothing until a show raises one.
    numero_poder = v_poder = v_m_1 = v_m_2 = p = m_1 = m_2 = 0;
    // A random mission already complete offers no skip.
    if (mision_script->mision_1_completa_random == 1) btn_mision_1->interactable = false;
    // This class checks completion only at the start, so a mission completed later leaves its
    // button as it is.
    if (mision_script->mision_2_completa_random == 1) btn_mision_2->interactable = false;
}

void Ads_intersticial::Mostrar_intersticial() {
    // Shown without asking whether it has loaded; the next one is requested in every case.
    if (intersticial_ad.ad) {
        intersticial_ad.ad->show();
        intersticial_ad.ad->destroy();
    }
    Pedir_intersticial();
}

void Ads_intersticial::Pedir_intersticial() {
    // The new advert is built first, then the assignment frees the one held before.
    intersticial_ad.ad =
        std::make_unique<engine::ads::Interstitial>(anuncios::red(), intersticial_Id);
    intersticial_ad.ad->load();
}

// The three video requests load into the same shared video, each with its own unit, so their
// fields point to one object.
void Ads_intersticial::Pedir_reward_video() {
    anuncios::pedir_video(reward_poder, reward_poder_Id);
}
void Ads_intersticial::Pedir_reward_mision_1() {
    anuncios::pedir_video(reward_mision_1, reward_mision_1_Id);
}
void Ads_intersticial::Pedir_reward_mision_2() {
    anuncios::pedir_video(reward_mision_2, reward_mision_2_Id);
}

void Ads_intersticial::elegir_poder(int numero) {
    // Stored before the show because the reward comes later and Activar_poder reads the kind then.
    numero_poder = numero;
    Mostrar_poder_gratis();
}

void Ads_intersticial::Poder_btn_1() {
    elegir_poder(core::escudo);
}
void Ads_intersticial::Poder_btn_2() {
    elegir_poder(core::tesoro);
}
void Ads_intersticial::Poder_btn_3() {
    elegir_poder(core::duplicador);
}
void Ads_intersticial::Poder_btn_4() {
    elegir_poder(core::capa);
}
void Ads_intersticial::Poder_btn_5() {
    elegir_poder(core::estrella);
}
void Ads_intersticial::Poder_btn_6() {
    elegir_poder(core::doble_salto);
}
void Ads_intersticial::Poder_btn_7() {
    elegir_poder(core::iman);
}
void Ads_intersticial::Poder_btn_8() {
    elegir_poder(core::bomba);
}

// The follow-up request uses the power-up unit whichever flag was passed, mission skips included.
void Ads_intersticial::mostrar_video(int& bandera) {
    anuncios::mostrar_video(*this, bandera, [this] { Pedir_reward_video(); });
}

void Ads_intersticial::Mostrar_poder_gratis() {
    mostrar_video(p);
}
void Ads_intersticial::Mostrar_saltar_m_1() {
    mostrar_video(m_1);
}
void Ads_intersticial::Mostrar_saltar_m_2() {
    mostrar_video(m_2);
}

void Ads_intersticial::Recompensa_video(const engine::ads::Reward&) {
    // Independent tests: one reward applies every grant whose request is pending.
    if (p == 1) {
        // Lowered before the grant, so a second handler call for the same reward finds 0 and skips
        // it.
        p = 0;
        v_poder = 1;
        Activar_poder();
    }
    if (m_1 == 1) {
        m_1 = 0;
        v_m_1 = 1;
        Mision_1_Saltar();
    }
    if (m_2 == 1) {
        m_2 = 0;
        v_m_2 = 1;
        Mision_2_Saltar();
    }
}

void Ads_intersticial::Activar_poder() {
    efecto_power_up->play();
    efecto_power_up->set_volume(control_sonido_script->volumen_efectos);
    if (v_poder == 1) {
        // numero_poder is 0 until a button picks a kind, and 0 - 1 cast to size_t would index far
        // past the table. Kind 3 uses entry 2, Accion_super_duplicador.
        if (core::es_power_up(numero_poder))
            ((*power_up_script).*poderes[static_cast<size_t>(numero_poder - 1)])();
        Deshabilitar_btn();
        oso_script->pause_2 = false;
    }
    ++v_poder;
}

// Raises the mission's progress to its maximum, so 3 of 10 becomes 10 of 10; v_m_1 then goes from
// 1 to 2 and a repeated call returns at once.
void Ads_intersticial::Mision_1_Saltar() {
    if (v_m_1 != 1) return;
    mision_script->barra_actual_1_random = mision_script->barra_max_1_random;
    ++v_m_1;
}

void Ads_intersticial::Mision_2_Saltar() {
    if (v_m_2 != 1) return;
    mision_script->barra_actual_2_random = mision_script->barra_max_2_random;
    ++v_m_2;
}

void Ads_intersticial::Deshabilitar_btn() {
    // The list holds the addresses of the members, so the loop reaches them without copying the
    // references.
    for (auto* b : {&btn_1_ads, &btn_2_ads, &btn_3_ads, &btn_4_ads, &btn_5_ads, &btn_6_ads,
                    &btn_7_ads, &btn_8_ads})
        (*b)->interactable = false;
}

ENGINE_INSPECT(Ads_intersticial, oso_script, btn_mision_1, btn_mision_2, btn_1_ads, btn_2_ads,
               btn_3_ads, btn_4_ads, btn_5_ads, btn_6_ads, btn_7_ads, btn_8_ads, power_up_script,
               efecto_power_up, control_sonido_script, reward_poder, reward_mision_1,
               reward_mision_2, reward_poder_Id, reward_mision_1_Id, reward_mision_2_Id,
               numero_poder, v_poder, v_m_1, v_m_2, p, m_1, m_2, mision_script, intersticial_ad,
               appID, intersticial_Id);
ENGINE_ACTIONS(Ads_intersticial, Mostrar_intersticial, Pedir_reward_video, Pedir_reward_mision_1,
               Pedir_reward_mision_2, Poder_btn_1, Poder_btn_2, Poder_btn_3, Poder_btn_4,
               Poder_btn_5, Poder_btn_6, Poder_btn_7, Poder_btn_8, Mostrar_poder_gratis,
               Mostrar_saltar_m_1, Mostrar_saltar_m_2, Activar_poder);
