// The mystery box on a store holder without the screen's fader: the flash is only a look, so a
// paid or won box still starts, hides the interface and comes back; a second box waits its turn.
#include "game/store/Store.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/results/Estadisticas_finales.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class CajaTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.make_current();
        log_sink().set_echo(false);
        register_scene("caja_test", [this](World& world) {
            store = &world.create("Store").add<Store>();
            store->img_regalo_objeto = world.create("img_regalo_objeto").ref();
            store->txt_img_objeto_regalo = world.create("txt").add<Text>();
            store->txt_cajas_misteriosas = world.create("cajas").add<Text>();
            store->todo_canvas = world.create("todo_canvas").ref();
            world.create("Estadisticas").add<Estadisticas_finales>();
        });
        w.load_scene_now("caja_test");
        seconds(0.1f);
    }
    void TearDown() override { log_sink().set_echo(true); }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            w.frame(1.0 / 60);
    }

    World w;
    Store* store = nullptr;
};

TEST_F(CajaTest, WithoutAFaderABoxStillStartsAndTheStoreComesBack) {
    store->caja_misteriosa_activada(); // the free-box video's grant
    EXPECT_TRUE(store->caja_en_curso);
    EXPECT_EQ(store->caja_misteriosa, 1);
    EXPECT_EQ(store->regalos_store, 1);
    seconds(0.35f);
    EXPECT_FALSE(store->todo_canvas->active_self());
    EXPECT_EQ(store->txt_cajas_misteriosas->text, "1");

    store->caja_misteriosa = 0;
    store->caja_misteriosa_activada(); // refused while the cycle runs
    EXPECT_EQ(store->caja_misteriosa, 0);

    store->Activar_canvas_store();
    seconds(0.25f);
    EXPECT_TRUE(store->todo_canvas->active_self());
    EXPECT_EQ(store->txt_cajas_misteriosas->text, "");
    EXPECT_FALSE(store->caja_en_curso);
}

} // namespace
