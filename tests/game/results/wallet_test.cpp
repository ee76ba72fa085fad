// The coin balance protocol and the video credits of the results component.
#include "game/results/Estadisticas_finales.h"

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/run/Oso.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks that the coin balance lives in the prefs key "Monedas_totales", while the component's
// field of the same name is a copy that spending and crediting bring up to date. The tests write
// the key, call a method on a component that sits on no object, and compare key and field
// afterwards. The world is made current first, since the component reaches its prefs without being
// handed a world.
class WalletTest : public ::testing::Test {
protected:
    void SetUp() override { w.make_current(); }
    // Declared before est, so est and the references it holds are destroyed while the world still
    // exists.
    World w;
    Estadisticas_finales est;
};

TEST_F(WalletTest, SpendRereadsTheKeyAndAcceptsTheExactPrice) {
    struct Fila {
        float guardado, precio;
        bool paga;
        float despues;
    };
    const Fila filas[] = {{3000, 3000, true, 0},
                          {2999, 3000, false, 2999},
                          {5000, 3000, true, 2000},
                          {0, 0, true, 0}};
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.guardado);
        w.prefs().set_float("Monedas_totales", f.guardado);
        est.Monedas_totales = 99999; // stale: never trusted
        // With 2999 saved and a price of 3000 the purchase is refused and the key stays, yet the
        // field still goes from 99999 to 2999.
        EXPECT_EQ(est.gastar_monedas(f.precio), f.paga);
        EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), f.despues);
        EXPECT_FLOAT_EQ(est.Monedas_totales, f.despues);
    }
}

TEST_F(WalletTest, CreditKeepsCoinsCreditedByOthersMeanwhile) {
    w.prefs().set_float("Monedas_totales", 1040);
    est.Monedas_totales = 1040;
    // The random-mission reward writes the key alone.
    w.prefs().set_float("Monedas_totales", 1540);
    // 1540 + 40 = 1580; adding to the field's old 1040 would give 1080 and wipe out the 500 coins
    // written in between.
    est.acreditar_monedas(40);
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 1580);
    EXPECT_FLOAT_EQ(est.Monedas_totales, 1580);
}

TEST_F(WalletTest, CoinDoublingCreditsTheRunCoinsAndShowsTheBalance) {
    Object& o = w.create("Oso");
    Oso& oso = o.add<Oso>();
    oso.Monedas = 40;
    est.Oso_script = oso;
    est.txt_Monedas_totales = w.create("txt").add<Text>();
    w.prefs().set_float("Monedas_totales", 1040.7f);
    est.Dinero_duplicado();
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 1080.7f);
    EXPECT_EQ(est.txt_Monedas_totales->text, "1080"); // truncated, plain digits
}

TEST_F(WalletTest, CoinVideoAmountByPlayerLevel) {
    // Holds both sides of each step, such as 9/10 and 25/26, plus a negative level, which gets the
    // lowest amount.
    const std::pair<int, int> filas[] = {{-3, 300}, {0, 300},  {9, 300},  {10, 350}, {25, 350},
                                         {26, 400}, {40, 400}, {41, 450}, {50, 450}, {51, 500},
                                         {70, 500}, {71, 600}, {300, 600}};
    for (auto [nivel, monedas] : filas)
        EXPECT_EQ(Estadisticas_finales::monedas_video(nivel), monedas) << nivel;
    w.prefs().set_int("nivel", 45);
    w.prefs().set_float("Monedas_totales", 10);
    // Copies the saved level into nivel_v; 45 lies in the band from 41 to 50, so the ad then pays
    // 10 + 450 = 460.
    est.Cantidad_video();
    EXPECT_EQ(est.nivel_v, 45);
    est.Dinero_por_anuncio();
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 460);
}

} // namespace
