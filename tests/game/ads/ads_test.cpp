// The play scene's advert components against the simulated ad network: the request flags, the
// subscriptions that add up with every show, and what each rewarded video grants.
#include "game/ads/Ads_intersticial.h"
#include "game/ads/Ads_red.h"
#include "game/ads/Ads_rev_red.h"

#include "engine/audio/Audio.h"
#include "game/missions/Misiones.h"
#include "game/results/Estadisticas_finales.h"
#include "game/run/Oso.h"
#include "game/settings/Control_sonido.h"
#include "game/store/Store.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class AdsTest : public escena_prueba::Escena {
protected:
    void SetUp() override {
        Escena::SetUp();
        static_cast<NullAudio&>(w.audio()).set_clip_length("power_up", 5);
        cargar([this] { build(); });
    }

    // The bear, the wallet, the store and the missions only hold data here.
    void build() {
        auto text = [&](const char* name) { return Ref<Text>(crear<Text>(name)); };
        auto button = [&](const char* name) { return Ref<Button>(crear<Button>(name)); };
        oso = &dato<Oso>("Oso");
        oso->txt_monedas_final = text("txt_monedas_final");
        est = &dato<Estadisticas_finales>("Estadisticas");
        est->Oso_script = *oso;
        est->txt_Monedas_totales = text("txt_Monedas_totales");
        store = &dato<Store>("Store");
        store->txt_img_objeto_regalo = text("txt_img_objeto_regalo");
        misiones = &dato<Misiones>("Misiones");
        misiones->mision_2_completa_random = 1; // as if loaded from the store

        red = &crear<Ads_red>("Ads_red");
        red->estadisticas_script = *est;
        red->oso_script = *oso;
        red->btn_duplicar = button("btn_duplicar");

        rev = &crear<Ads_rev_red>("Ads_rev_red");
        rev->oso_script = *oso;
        rev->store_script = *store;
        rev->btn_revivir = button("btn_revivir");
        rev->btn_duplicar_premio = button("btn_duplicar_premio");

        inter = &crear<Ads_intersticial>("Ads_intersticial");
        inter->oso_script = *oso;
        inter->mision_script = *misiones;
        inter->btn_mision_1 = button("btn_mision_1");
        inter->btn_mision_2 = button("btn_mision_2");
        for (auto* b : botones_poder())
            *b = button("btn_poder");
        inter->efecto_power_up = crear<AudioSource>("efecto_power_up");
        inter->efecto_power_up->clip = "power_up";
        inter->control_sonido_script = dato<Control_sonido>("Control_sonido");
    }

    std::vector<Ref<Button>*> botones_poder() {
        return {&inter->btn_1_ads, &inter->btn_2_ads, &inter->btn_3_ads, &inter->btn_4_ads,
                &inter->btn_5_ads, &inter->btn_6_ads, &inter->btn_7_ads, &inter->btn_8_ads};
    }

    // Long enough for any requested advert to load.
    void wait_loaded() { frames(40); }
    // The advert on screen is watched to the end; its reward arrives in the next frame.
    void watch() {
        w.ads().finish_showing();
        frames(1);
    }
    void close_early() {
        w.ads().close_showing();
        frames(1);
    }

    Oso* oso = nullptr;
    Estadisticas_finales* est = nullptr;
    Store* store = nullptr;
    Misiones* misiones = nullptr;
    Ads_red* red = nullptr;
    Ads_rev_red* rev = nullptr;
    Ads_intersticial* inter = nullptr;
};

TEST_F(AdsTest, CoinDoublingCreditsOnceAfterSeveralShows) {
    w.prefs().set_float("Monedas_totales", 1150);
    oso->Monedas = 150;
    for (int show = 0; show < 2; ++show) {
        wait_loaded();
        red->Mostrar_reward_rev();
        close_early(); // no reward, the request flag stays set
    }
    EXPECT_TRUE(red->v_d);
    wait_loaded();
    red->Mostrar_reward_rev();
    watch(); // three subscriptions now: the handler runs three times for this reward
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 1300);
    EXPECT_FLOAT_EQ(est->Monedas_totales, 1300);
    EXPECT_EQ(est->txt_Monedas_totales->text, "1300");
    EXPECT_FLOAT_EQ(oso->Monedas, 300);
    EXPECT_EQ(oso->txt_monedas_final->text, "300");
    EXPECT_FALSE(red->btn_duplicar->interactable);
    EXPECT_FALSE(red->v_d);
}

TEST_F(AdsTest, ButtonWithoutLoadedVideoDoesNothing) {
    // Nothing has loaded yet in the first frame.
    red->Mostrar_reward_rev();
    rev->Mostrar_reward_rev();
    EXPECT_FALSE(red->v_d);
    EXPECT_FALSE(rev->v_r);
    EXPECT_FALSE(w.ads().showing().has_value());
}

TEST_F(AdsTest, RevivesPaidOutsideTheCountdownUseUpNone) {
    // The bear here never is in its revive countdown, so it ignores every revive; the five video
    // revives that happen in a run are counted in a scenario.
    w.prefs().set_float("Monedas_totales", 500);
    oso->Monedas = 80;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        wait_loaded();
        rev->Mostrar_reward_rev();
        watch();
        EXPECT_EQ(rev->n_revivir, 0);
        EXPECT_TRUE(rev->btn_revivir->interactable);
        EXPECT_FALSE(rev->v_r);
    }
    EXPECT_EQ(oso->n_revivir, 0); // the bear's own count is not touched
    // Those rewards reached the coin doubler too, whose flag was clear: nothing was credited.
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 500);
    EXPECT_FLOAT_EQ(oso->Monedas, 80);
}

TEST_F(AdsTest, PrizeDoublingClosedEarlyThenWatchedDoublesOnce) {
    store->img_regalo_num = 5;
    store->premio_cantidad = 2;
    store->Contar_apertura(); // a gift screen shows the prize: only a prize on screen doubles
    store->Mostrar_premio();
    w.prefs().set_int("c_super_estrella", 3);
    wait_loaded();
    rev->Mostrar_reward_duplicar_premio();
    close_early();
    wait_loaded();
    rev->Mostrar_reward_duplicar_premio();
    watch();
    EXPECT_EQ(w.prefs().get_int("c_super_estrella"), 5);
    EXPECT_EQ(store->c_super_estrella, 5);
    EXPECT_EQ(store->txt_img_objeto_regalo->text, "+ 4");
    EXPECT_FALSE(rev->btn_duplicar_premio->interactable);
    EXPECT_FALSE(rev->v_d);
    EXPECT_EQ(rev->v_regalo, 2);
}

TEST_F(AdsTest, PrizeCodeOutsideTheTableGrantsNothingButDisablesTheButton) {
    for (int codigo : {0, 13}) {
        SCOPED_TRACE(codigo);
        store->img_regalo_num = codigo;
        store->premio_cantidad = 1;
        store->txt_img_objeto_regalo->text = "before";
        rev->btn_duplicar_premio->interactable = true;
        wait_loaded();
        rev->Mostrar_reward_duplicar_premio();
        watch();
        EXPECT_EQ(store->txt_img_objeto_regalo->text, "before");
        EXPECT_FALSE(rev->btn_duplicar_premio->interactable);
    }
    EXPECT_FALSE(w.prefs().has_key("revive"));
}

TEST_F(AdsTest, InterstitialIsShownDestroyedAndRequestedAgain) {
    wait_loaded();
    inter->Mostrar_intersticial();
    ASSERT_TRUE(w.ads().showing().has_value());
    EXPECT_EQ(w.ads().showing()->kind, ads::Showing::Kind::Interstitial);
    close_early();
    // The next one is still loading: shown without asking, nothing appears.
    inter->Mostrar_intersticial();
    EXPECT_FALSE(w.ads().showing().has_value());
    wait_loaded();
    inter->Mostrar_intersticial();
    EXPECT_TRUE(w.ads().showing().has_value());
}

TEST_F(AdsTest, CompleteRandomMissionStartsWithoutItsSkipButton) {
    EXPECT_TRUE(inter->btn_mision_1->interactable);
    EXPECT_FALSE(inter->btn_mision_2->interactable);
}

TEST_F(AdsTest, OneRewardAppliesAPendingFreePowerUpAndASkip) {
    oso->pause_2 = true;
    misiones->barra_actual_1_random = 3;
    misiones->barra_max_1_random = 40;
    wait_loaded();
    // No free-power-up button chose a kind: the grant is skipped (no power-up engine is even
    // set), yet the buttons go off and the bear may pause again.
    inter->Mostrar_poder_gratis();
    close_early();
    wait_loaded();
    inter->Mostrar_saltar_m_1();
    watch();
    for (auto* b : botones_poder())
        EXPECT_FALSE((*b)->interactable);
    EXPECT_FALSE(oso->pause_2);
    EXPECT_EQ(inter->v_poder, 2);
    EXPECT_TRUE(inter->efecto_power_up->is_playing());
    EXPECT_FLOAT_EQ(inter->efecto_power_up->volume, inter->control_sonido_script->volumen_efectos);
    EXPECT_FLOAT_EQ(misiones->barra_actual_1_random, 40);
    EXPECT_EQ(inter->v_m_1, 2);
    EXPECT_TRUE(inter->btn_mision_1->interactable); // a skip leaves its button on
    EXPECT_EQ(inter->p, 0);
    EXPECT_EQ(inter->m_1, 0);
}

} // namespace
