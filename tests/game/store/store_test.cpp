// The play scene's store holder: its creation, the first-run skill defaults and the duplicate
// prize grants of the doubling videos.
#include "game/store/Store.h"

#include "game/results/Estadisticas_finales.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace engine;

namespace {

// Fixture for a minimal play scene. A test first writes the preferences it needs, then calls
// load(), then works on the store through the raw pointers. Both pointers are null until load()
// has run, so no test may use them earlier.
class StoreTest : public escena_prueba::Escena {
protected:
    void SetUp() override {
        // The base set-up goes first and the log is emptied after it, so logged() sees only lines
        // written from here on.
        Escena::SetUp();
        log_sink().clear();
    }

    void load(bool mystery_label = false) {
        // Only the fields the tests look at are filled. The mystery-box label is optional because
        // its presence decides whether the guarded part of creation runs.
        cargar([this, mystery_label] {
            store = &crear<Store>("Store");
            store->img_regalo_objeto = crear("img_regalo_objeto").ref();
            store->txt_img_objeto_regalo = crear<Text>("txt");
            // Starts as a non-empty text so that a later empty string proves creation cleared it.
            store->txt_img_objeto_regalo->text = "+ 1";
            if (mystery_label) store->txt_cajas_misteriosas = crear<Text>("cajas");
            est = &crear<Estadisticas_finales>("Estadisticas");
            // The store finds its buy buttons by object name. Just two of them exist here, which
            // leaves bosque_morado_2 to show the not-found case.
            crear("btn_bosque_azul_2");
            crear("btn_volcan");
        });
    }
    // Matches a whole line exactly, so the double space in the expected text counts.
    bool logged(const std::string& line) const {
        const auto& lines = log_sink().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    Store* store = nullptr;
    Estadisticas_finales* est = nullptr;
};

TEST_F(StoreTest, PlaySceneCreationLoadsMapFlagsAndClearsThePrizeDisplay) {
    // Must come before load(), because the map flags are read from the preferences during
    // creation.
    w.prefs().set_int("volcan_compra", 2);
    w.prefs().set_int("bosque_seco_2_compra", 1);
    load();
    EXPECT_EQ(store->volcan_compra, 2);
    EXPECT_EQ(store->bosque_seco_2_compra, 1);
    EXPECT_EQ(store->bosque_azul_2_compra, 0); // a key never written reads 0
    EXPECT_TRUE(store->Btn_compra_bosque_azul_2.valid());
    EXPECT_TRUE(store->Btn_compra_volcan_1.valid());
    EXPECT_TRUE(store->Btn_compra_bosque_morado_2.empty()); // no such object
    EXPECT_FALSE(store->img_regalo_objeto->active_self());
    EXPECT_EQ(store->txt_img_objeto_regalo->text, "");
    // Without the mystery-box label the guarded block stops at once.
    EXPECT_FALSE(logged("Mapas  Cargados 5454545"));
    EXPECT_FALSE(store->pantalla_store);
    EXPECT_EQ(store->Estadisticas_script.get(), est);
}

TEST_F(StoreTest, MysteryBoxLabelLetsTheCreationBlockRun) {
    load(true);
    EXPECT_TRUE(logged("Mapas  Cargados 5454545"));
    EXPECT_EQ(store->txt_cajas_misteriosas->text, "");
}

TEST_F(StoreTest, FirstRunSkillDefaultsOnlyWhileTheShieldValueIsZero) {
    load();
    auto& prefs = w.prefs();
    store->Checar_valor_primera_vez();
    EXPECT_EQ(prefs.get_int("n_habilidad"), 9);
    const std::pair<const char*, int> valores[] = {
        {"t_h_esc", 10}, {"t_h_tes", 10}, {"t_h_dup", 10}, {"t_h_cap", 6},  {"t_h_est", 10},
        {"t_h_sal", 10}, {"t_h_ima", 10}, {"t_h_bom", 10}, {"t_h_miel", 10}};
    for (auto [clave, valor] : valores)
        EXPECT_EQ(prefs.get_int(clave), valor) << clave;
    // v_escudo_h is among these keys, so this first call also ends the first-run state: the value
    // goes from 0 to 1000.
    for (const char* clave : {"v_escudo_h", "v_tesoro_h", "v_duplicador_h", "v_capa_h",
                              "v_estrella_h", "v_salto_h", "v_iman_h", "v_bomba_h", "v_miel_h"})
        EXPECT_EQ(prefs.get_int(clave), 1000) << clave;
    EXPECT_FALSE(prefs.has_key("n_escudo_h")); // levels are not written
    EXPECT_EQ(store->n_habilidad, 9);          // the defaults are read straight back

    // With the shield value now 1000, a second call must keep these two changes. Both differ from
    // the defaults (3 against 9, 8 against 6), so a rewrite would show.
    prefs.set_int("n_habilidad", 3);
    prefs.set_int("t_h_cap", 8);
    store->Checar_valor_primera_vez();
    EXPECT_EQ(prefs.get_int("n_habilidad"), 3);
    EXPECT_EQ(prefs.get_int("t_h_cap"), 8);
}

TEST_F(StoreTest, DuplicateStockGrantsAddToTheStoredCount) {
    load();
    struct Fila {
        void (Store::*grant)();
        int codigo;
        const char* clave;
        int Store::*campo;
    };
    // One row per grant: the method, the image code it must set, the preference key it adds to and
    // the field that mirrors that key.
    const Fila filas[] = {
        {&Store::Escudo_premio_caja, 1, "c_super_escudo", &Store::c_super_escudo},
        {&Store::Tesoro_premio_caja, 2, "c_super_tesoro", &Store::c_super_tesoro},
        {&Store::Duplicador_premio_caja, 3, "c_super_duplicador", &Store::c_super_duplicador},
        {&Store::Capa_premio_caja, 4, "c_super_capa", &Store::c_super_capa},
        {&Store::Estrella_premio_caja, 5, "c_super_estrella", &Store::c_super_estrella},
        {&Store::Doble_salto_premio_caja, 6, "c_super_doble_salto", &Store::c_super_doble_salto},
        {&Store::Iman_premio_caja, 7, "c_super_iman", &Store::c_super_iman},
        {&Store::Bomba_premio_caja, 8, "c_super_bomba", &Store::c_super_bomba},
        {&Store::Corazon_premio_caja, 9, "revive", &Store::revive},
    };
    for (const Fila& f : filas) {
        // Names the key in a failure message, since the rows share the same assertions.
        SCOPED_TRACE(f.clave);
        w.prefs().set_int(f.clave, 4);
        store->*f.campo = 100; // a stale field: the stored count is the base
        store->premio_cantidad = 3;
        (store->*f.grant)();
        // Stored 4 plus prize 3 gives 7. Had the stale field been the base, the result would be
        // 103.
        EXPECT_EQ(w.prefs().get_int(f.clave), 7);
        EXPECT_EQ(store->*f.campo, 7);
        EXPECT_EQ(store->img_regalo_num, f.codigo);
        // The label shows twice the quantity, 3 * 2 = 6, while the stored count rises by 3 only.
        EXPECT_EQ(store->txt_img_objeto_regalo->text, "+ 6");
        EXPECT_EQ(store->premio_cantidad, 3);
    }
}

TEST_F(StoreTest, DuplicateGiftAndCoinGrants) {
    load();
    store->premio_cantidad = 2;
    store->Caja_normal_premio_caja();
    EXPECT_EQ(store->Regalos_en_caja, 2);
    EXPECT_EQ(store->img_regalo_num, 10);
    EXPECT_EQ(store->txt_img_objeto_regalo->text, "+ 4");

    // This variant forces the quantity to 1 and replaces the gift count: 2 becomes 1, where adding
    // would give 3.
    store->Caja_normal_premio_caja_store();
    EXPECT_EQ(store->Regalos_en_caja, 1);
    EXPECT_EQ(store->premio_cantidad, 1);
    EXPECT_EQ(store->txt_img_objeto_regalo->text, "+ 2");

    // A quantity of 3 makes the reset to 1 visible; the label then reads 1 * 2 = 2.
    store->premio_cantidad = 3;
    store->Caja_super_premio_caja();
    EXPECT_EQ(store->regalos_en_caja_super, 1);
    EXPECT_EQ(store->premio_cantidad, 1);
    EXPECT_EQ(store->img_regalo_num, 11);
    EXPECT_EQ(store->txt_img_objeto_regalo->text, "+ 2");

    // The balance grows by the prize once, 1000 + 500 = 1500, in both the preference and the
    // results component. The label shows the doubled prize, 500 * 2 = 1000.
    w.prefs().set_float("Monedas_totales", 1000);
    store->dinero_ganado = 500;
    store->Dinero_random_caja();
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 1500);
    EXPECT_FLOAT_EQ(est->Monedas_totales, 1500);
    EXPECT_EQ(store->img_regalo_num, 12);
    EXPECT_EQ(store->txt_img_objeto_regalo->text, "+ 1000");
    EXPECT_EQ(store->premio_cantidad, 1); // a coin prize leaves the quantity alone
}

} // namespace
