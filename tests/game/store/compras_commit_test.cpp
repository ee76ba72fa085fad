// Each store purchase writes what it buys and what it costs in one commit of the preferences:
// a process killed between two commits can never keep the coins spent without the goods, or
// the goods without the spend. The store screen is the game's own, loaded as a player sees it.
#include "game/store/Store.h"

#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Compra {
    void (Store::*comprar)();
    const char* clave; // what it buys
    int precio;
};

const std::vector<Compra> compras = {
    {&Store::Comprar_super_escudo, "c_super_escudo", 500},
    {&Store::Comprar_super_tesoro, "c_super_tesoro", 2000},
    {&Store::Comprar_super_duplicador, "c_super_duplicador", 2000},
    {&Store::Comprar_super_capa, "c_super_capa", 1000},
    {&Store::Comprar_super_estrella, "c_super_estrella", 1000},
    {&Store::Comprar_super_doble_salto, "c_super_doble_salto", 500},
    {&Store::Comprar_super_iman, "c_super_iman", 2000},
    {&Store::Comprar_super_bomba, "c_super_bomba", 1000},
    {&Store::Comprar_super_revivir, "revive", 3000},
    {&Store::Comprar_super_pack_escudo, "c_super_escudo", 2250},
    {&Store::Comprar_super_pack_tesoro, "c_super_tesoro", 9000},
    {&Store::Comprar_super_pack_duplicador, "c_super_duplicador", 9000},
    {&Store::Comprar_super_pack_capa, "c_super_capa", 4000},
    {&Store::Comprar_super_pack_estrella, "c_super_estrella", 4000},
    {&Store::Comprar_super_pack_doble_salto, "c_super_doble_salto", 2250},
    {&Store::Comprar_super_pack_iman, "c_super_iman", 9000},
    {&Store::Comprar_super_pack_bomba, "c_super_bomba", 4000},
    {&Store::Comprar_super_pack_revivir, "revive", 13500},
    {&Store::Comprar_bosque_azul_2, "bosque_azul_2_compra", 25000},
    {&Store::Comprar_bosque_morado_2, "bosque_morado_2_compra", 25000},
    {&Store::Comprar_bosque_seco_2, "bosque_seco_2_compra", 25000},
    {&Store::Comprar_volcan_1, "volcan_compra", 50000},
    {&Store::Comprar_caja_misteriosa, Store::clave_cajas, 600},
};

class ComprasCommit : public escena_prueba::Escena {
protected:
    void SetUp() override {
        Escena::SetUp();
        engine::Settings s = engine::Settings::defaults();
        s.probe_url = "https://127.0.0.1:9/"; // nothing leaves the machine
        w.set_settings(s);
        prefs().set_int("idioma_n", 1);
        prefs().set_int("primera_vez_idioma", 1);
        prefs().record_commits();
    }
};

TEST_F(ComprasCommit, EveryPurchaseWritesItsGoodsAndItsPriceInOneCommit) {
    constexpr float saldo = 100000;
    for (const Compra& c : compras) {
        SCOPED_TRACE(c.clave);
        prefs().set_float("Monedas_totales", saldo);
        w.load_scene_now("Tienda");
        frames(3);
        Store& store = engine::find("Store")->component<Store>();
        const std::size_t antes = prefs().commits().size();
        (store.*c.comprar)();
        frames(30); // the hand-over of a box included

        EXPECT_EQ(prefs().get_float("Monedas_totales"), saldo - static_cast<float>(c.precio));
        std::vector<std::size_t> con_saldo, con_compra;
        for (std::size_t i = antes; i < prefs().commits().size(); ++i) {
            const auto& cambios = prefs().commits()[i].changes;
            if (cambios.contains("Monedas_totales")) con_saldo.push_back(i);
            if (cambios.contains(c.clave)) con_compra.push_back(i);
        }
        ASSERT_EQ(con_saldo.size(), 1u) << "the balance is written once";
        EXPECT_EQ(con_compra, con_saldo) << "the goods are written with the balance, and only then";
    }
}

} // namespace
