// The mystery box on a store holder without the screen's fader: the flash is only a look, so a
// paid or won box still starts, hides the interface and comes back; a second box waits its turn.
#include "game/store/Store.h"

#include "game/results/Estadisticas_finales.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class CajaTest : public escena_prueba::Escena {
protected:
    void SetUp() override {
        Escena::SetUp();
        cargar(
            [this] {
                store = &crear<Store>("Store");
                store->img_regalo_objeto = crear("img_regalo_objeto").ref();
                store->txt_img_objeto_regalo = crear<Text>("txt");
                store->txt_cajas_misteriosas = crear<Text>("cajas");
                store->todo_canvas = crear("todo_canvas").ref();
                crear<Estadisticas_finales>("Estadisticas");
            },
            0);
        seconds(0.1f);
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            w.frame(1.0 / 60);
    }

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
