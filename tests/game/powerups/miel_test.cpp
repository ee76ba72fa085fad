// Honey in the play scene as built: one honey grants exactly one power-up, whether the first
// draw finds its kind free or busy (then the re-draw's kind is the grant, and nothing more).
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/powerups/Power_ups.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double dt = 1.0 / 60;

class MielTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        w.make_current();
        engine::log_sink().set_echo(false);
    }
    void TearDown() override { engine::log_sink().set_echo(true); }
    engine::World w;
};

TEST_P(MielTest, OneHoneyGrantsExactlyOnePowerUp) {
    const bool ocupados = GetParam();
    for (uint64_t semilla = 1; semilla <= 30; ++semilla) {
        SCOPED_TRACE("seed " + std::to_string(semilla));
        w.load_scene_now("Juego");
        w.frame(dt);
        Power_ups& pu = w.find("Oso")->component<Power_ups>();
        if (ocupados) {
            // Every kind but the treasure is running: most first draws land on a busy kind.
            pu.Accion_escudo_miel();
            pu.Accion_duplicador_monedas_miel();
            pu.Accion_capa_miel();
            pu.Accion_estrella_miel();
            pu.Accion_doble_salto_miel();
            pu.Accion_iman_miel();
            pu.Accion_bomba_miel();
        }
        engine::random().reseed(semilla);
        const int antes = pu.power_ups_obtenidos;
        pu.Power_up_miel();
        EXPECT_EQ(pu.power_ups_obtenidos, antes + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Tipos, MielTest, ::testing::Bool(), [](const auto& info) {
    return info.param ? "AllButTreasureBusy" : "AllFree";
});

} // namespace
