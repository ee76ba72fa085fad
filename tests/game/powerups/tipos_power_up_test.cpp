// The table of power-up kinds and the honey draws, entry by entry.
#include "game/powerups/Tipos_power_up.h"

#include "game/store/Store.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// ---------------------------------------------------------------- the honey draws

// The draw over 0..79: kind and re-draw list per bucket of numbers.
TEST(HoneyDraws, EveryNumberOfTheHoneyDraw) {
    // `from` and `to` are both inclusive. `list` is the re-draw list to use when the kind drawn is
    // already running.
    struct Row {
        int from, to, kind, list;
    };
    // The bucket 35 to 44 is ten wide and the others five, but every kind except 5 has two
    // buckets, so each of the eight kinds owns 10 of the 80 numbers. The list equals the kind,
    // save for the treasure (kind 2), whose list is 0.
    const Row rows[] = {
        {0, 4, 1, 1},   {5, 9, 8, 8},   {10, 14, 2, 0}, {15, 19, 7, 7}, {20, 24, 3, 3},
        {25, 29, 6, 6}, {30, 34, 4, 4}, {35, 44, 5, 5}, {45, 49, 1, 1}, {50, 54, 6, 6},
        {55, 59, 2, 0}, {60, 64, 7, 7}, {65, 69, 3, 3}, {70, 74, 8, 8}, {75, 79, 4, 4},
    };
    // Counts the numbers visited, which checks the table itself: fourteen buckets of five and one
    // of ten make 80. A row left out or cut short would otherwise pass unseen.
    int covered = 0;
    for (const Row& r : rows)
        for (int n = r.from; n <= r.to; ++n, ++covered) {
            SCOPED_TRACE("number " + std::to_string(n));
            // For example, 37 lies in the row 35 to 44 and must give kind 5 with list 5, while 57
            // must give kind 2 with list 0.
            EXPECT_EQ(sorteo_miel(n).tipo, r.kind);
            EXPECT_EQ(sorteo_miel(n).lista, r.list);
        }
    EXPECT_EQ(covered, 80);
}

// The seven re-draws over 0..69, by tens, by the kind each avoids.
TEST(HoneyDraws, EveryNumberOfEachRedrawList) {
    // `kinds` holds one entry per ten numbers, so number n is looked up at column n / 10.
    struct Row {
        int list;
        int kinds[7];
    };
    // Seven columns for the seven kinds that remain once a list leaves out its own. They ascend,
    // except in list 8, which ends in 1: there 60 to 69 give kind 1.
    const Row rows[] = {
        {1, {2, 3, 4, 5, 6, 7, 8}}, {8, {2, 3, 4, 5, 6, 7, 1}}, {7, {1, 2, 3, 4, 5, 6, 8}},
        {3, {1, 2, 4, 5, 6, 7, 8}}, {6, {1, 2, 3, 4, 5, 7, 8}}, {4, {1, 2, 3, 5, 6, 7, 8}},
        {5, {1, 2, 3, 4, 6, 7, 8}},
    };
    for (const Row& r : rows)
        for (int n = 0; n < 70; ++n) {
            SCOPED_TRACE("list " + std::to_string(r.list) + " number " + std::to_string(n));
            // With list 3 and number 25 the column is 2, which holds kind 4, since 3 itself is
            // skipped.
            EXPECT_EQ(otro_power_up(r.list, n), r.kinds[n / 10]);
            EXPECT_NE(otro_power_up(r.list, n), r.list) << "a re-draw avoids its own kind";
        }
    // The treasure is never busy, so it has no list; nor has any other number.
    for (int list : {0, 2, 9})
        EXPECT_EQ(otro_power_up(list, 5), 0);
}

// The honey skill's draw over 0..79, with no busy test.
TEST(HoneyDraws, EveryNumberOfTheHoneySkillDraw) {
    // No list column here: this draw goes straight to a kind and has nothing to fall back on.
    struct Row {
        int from, to, kind;
    };
    // The kinds climb from 1 to 7 in fives, 8 takes ten numbers, and then they descend again. So n
    // and 79 - n give the same kind (12 and 67 both give 3), and each kind again owns 10 of the
    // 80. The order is not that of the honey draw: 5 gives kind 2 here and kind 8 there.
    const Row rows[] = {
        {0, 4, 1},   {5, 9, 2},   {10, 14, 3}, {15, 19, 4}, {20, 24, 5},
        {25, 29, 6}, {30, 34, 7}, {35, 44, 8}, {45, 49, 7}, {50, 54, 6},
        {55, 59, 5}, {60, 64, 4}, {65, 69, 3}, {70, 74, 2}, {75, 79, 1},
    };
    int covered = 0;
    for (const Row& r : rows)
        for (int n = r.from; n <= r.to; ++n, ++covered) {
            SCOPED_TRACE("number " + std::to_string(n));
            EXPECT_EQ(sorteo_habilidad_miel(n), r.kind);
        }
    // As above, the total shows that the rows leave no gap between 0 and 79.
    EXPECT_EQ(covered, 80);
}

// ---------------------------------------------------------------- the kinds' table

// Keys, prices, actions, icon codes and developer keys of each kind.
TEST(PowerUpKinds, KeysPricesIconsAndActionsPerKind) {
    // The strings are preference keys, an action name and developer keys, compared by content; the
    // three integers `hud`, `super_row` and `skill` are codes that `look_de_icono` turns into a
    // look.
    struct Row {
        const char *all, *efecto, *stock;
        int price;
        const char *action, *nivel, *duracion;
        int hud, super_row, skill;
        const char *super_key, *normal_key;
    };
    // The row order is the kind number, 1 to 8. Most kinds use their own number for all three icon
    // codes; the shield has 1, 9 and 10, and the cloak has 11 for its skill. The treasure's null
    // is expected, not left blank: its skill has no duration key.
    const Row rows[] = {
        {"all_escudos", "t_escudo", "c_super_escudo", 500, "Btn_super_escudo", "n_escudo_h",
         "t_h_esc", 1, 9, 10, "A", "Z"},
        {"all_tesoros", "t_tesoro", "c_super_tesoro", 2000, "Btn_super_tesoro", "n_tesoro_h",
         nullptr, 2, 2, 2, "S", "X"},
        {"all_duplicadores", "t_moneda_doble", "c_super_duplicador", 2000, "Btn_super_duplicador",
         "n_duplicador_h", "t_h_dup", 3, 3, 3, "D", "C"},
        {"all_capas", "t_capa", "c_super_capa", 1000, "Btn_super_capa", "n_capa_h", "t_h_cap", 4, 4,
         11, "F", "V"},
        {"all_estrellas", "t_estrella", "c_super_estrella", 1000, "Btn_super_estrella",
         "n_estrella_h", "t_h_est", 5, 5, 5, "G", "B"},
        {"all_doble_saltos", "t_doble_salto", "c_super_doble_salto", 500, "Btn_super_doble_salto",
         "n_salto_h", "t_h_sal", 6, 6, 6, "H", "N"},
        {"all_imanes", "t_iman", "c_super_iman", 2000, "Btn_super_iman", "n_iman_h", "t_h_ima", 7,
         7, 7, "J", "M"},
        {"all_bombas", "t_bomba", "c_super_bomba", 1000, "Btn_super_bomba", "n_bomba_h", "t_h_bom",
         8, 8, 8, "K", "P"},
    };
    // True when both are null or both hold the same text. The first test comes first for a reason:
    // once it has passed and `a` is not null, `b` is not null either, so the string comparison
    // never reads a null pointer.
    auto same = [](const char* a, const char* b) {
        return (a == nullptr) == (b == nullptr) && (a == nullptr || std::string(a) == b);
    };
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        // Kinds count from 1 and the array from 0, so kind 1 is at index 0.
        const Row& r = rows[k - 1];
        const Tipo_power_up& t = tipo_power_up(k);
        EXPECT_EQ(t.numero, k);
        EXPECT_STREQ(t.all_key, r.all);
        EXPECT_STREQ(t.efecto_key, r.efecto);
        EXPECT_STREQ(t.stock_key, r.stock);
        EXPECT_EQ(t.precio, r.price);
        EXPECT_STREQ(t.accion_btn_super, r.action);
        EXPECT_STREQ(t.nivel_h_key, r.nivel);
        EXPECT_TRUE(same(t.duracion_h_key, r.duracion));
        EXPECT_EQ(t.icono_hud, r.hud);
        EXPECT_EQ(t.icono_super, r.super_row);
        EXPECT_EQ(t.icono_habilidad, r.skill);
        EXPECT_STREQ(t.tecla_super, r.super_key);
        EXPECT_STREQ(t.tecla_normal, r.normal_key);
    }
    // The numbers just outside 1 to 8 must throw rather than give a neighbouring entry.
    EXPECT_THROW(tipo_power_up(0), std::out_of_range);
    EXPECT_THROW(tipo_power_up(9), std::out_of_range);
}

// Each entry's field pointers reach the fields named after its kind: a write through the table
// lands in exactly that field.
TEST(PowerUpKinds, FieldPointersReachTheKindsOwnFields) {
    Power_ups pu;
    Store store;
    // All kinds are written before anything is read back. If two entries pointed at one field, the
    // later write would win: shared by kinds 3 and 5, it would hold 105 and the check of kind 3
    // would fail.
    for (int k = 1; k <= 8; ++k) {
        const Tipo_power_up& t = tipo_power_up(k);
        pu.*t.t = static_cast<float>(100 + k);
        pu.*t.b = 100 + k;
        pu.*t.a = 100 + k;
        pu.*t.all = 100 + k;
        pu.*t.obtenidos = 100 + k;
        pu.*t.usado = 100 + k;
        // Null for the kinds that count for no mission (2, 3, 5 and 6), and writing through a null
        // pointer to member is undefined, hence the test.
        if (t.mision) pu.*t.mision = 100 + k;
        store.*t.efecto = 100 + k;
        // The base changes to 200 for the stock and 300 for the duration, so these store fields
        // cannot be taken for the effect field of the same kind.
        store.*t.stock = 200 + k;
        if (t.duracion_h) store.*t.duracion_h = 300 + k;
    }
    struct Row {
        float t;
        int b, a, all, obtenidos, usado, mision, efecto, stock, duracion;
    };
    // Read by field name, without the table, so the two ways to each field are compared. The plain
    // numbers 102, 103, 105, 106 and 302 stand where a kind has no such field. They equal the
    // value the loop below expects, which lets it check all rows alike.
    const Row got[] = {
        {pu.t_escudo, pu.b_escudo, pu.a_escudo, pu.all_escudos, pu.escudos_obtenidos,
         pu.super_escudo_usado, pu.escudo_mision, store.t_escudo, store.c_super_escudo,
         store.t_h_esc},
        {pu.t_tesoro, pu.b_tesoro, pu.a_tesoro, pu.all_tesoros, pu.tesoros_obtenidos,
         pu.super_tesoro_usado, 102, store.t_tesoro, store.c_super_tesoro, 302},
        {pu.t_duplicador_m, pu.b_duplicador_m, pu.a_duplicador_m, pu.all_duplicadores,
         pu.duplicadoes_obtenidos, pu.super_duplicador_usado, 103, store.t_moneda_doble,
         store.c_super_duplicador, store.t_h_dup},
        {pu.t_capa, pu.b_capa, pu.a_capa, pu.all_capas, pu.capa_obtenidas, pu.super_capa_usado,
         pu.capa_mision, store.t_capa, store.c_super_capa, store.t_h_cap},
        {pu.t_estrella, pu.b_estrella, pu.a_estrella, pu.all_estrellas, pu.estrella_obtenidas,
         pu.super_estrella_usado, 105, store.t_estrella, store.c_super_estrella, store.t_h_est},
        {pu.t_doble, pu.b_doble, pu.a_doble, pu.all_doble_saltos, pu.doble_salto_obtenidos,
         pu.super_doble_salto_usado, 106, store.t_doble_salto, store.c_super_doble_salto,
         store.t_h_sal},
        {pu.t_iman, pu.b_iman, pu.a_iman, pu.all_imanes, pu.iman_obtenidos, pu.super_iman_usado,
         pu.iman_mision, store.t_iman, store.c_super_iman, store.t_h_ima},
        {pu.t_bomba, pu.b_bomba, pu.a_bomba, pu.all_bombas, pu.bombas_obtenidas,
         pu.super_bomba_usado, pu.bomba_mision, store.t_bomba, store.c_super_bomba, store.t_h_bom},
    };
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        const Row& r = got[k - 1];
        const int v = 100 + k;
        // Small whole numbers such as 101 to 108 are exact in a float, so plain equality is
        // enough.
        EXPECT_EQ(r.t, static_cast<float>(v));
        EXPECT_EQ(r.b, v);
        EXPECT_EQ(r.a, v);
        EXPECT_EQ(r.all, v);
        EXPECT_EQ(r.obtenidos, v);
        EXPECT_EQ(r.usado, v);
        EXPECT_EQ(r.mision, v);
        EXPECT_EQ(r.efecto, v);
        EXPECT_EQ(r.stock, 200 + k);
        EXPECT_EQ(r.duracion, 300 + k);
    }
    // Only the shield, cloak, magnet and bomb count for the missions; the treasure's skill has
    // no duration of its own.
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(tipo_power_up(k).mision != nullptr, k == 1 || k == 4 || k == 7 || k == 8) << k;
    // The writing loop skipped this null and 302 filled its place, so the absence needs a check of
    // its own.
    EXPECT_EQ(tipo_power_up(2).duracion_h, nullptr);
}

// What each icon code draws; the code of a kind's HUD slot, super row and skill icon all draw a
// look of that kind.
TEST(PowerUpKinds, EveryIconCodeDrawsItsLook) {
    // Indexed by code - 1. Codes 1 to 8 follow the kinds; 9 is the shield's super row, 10 and 11
    // repeat the shield and the cloak for their skill icons, and 12 is the honey, which no kind in
    // the table uses.
    const char* looks[] = {"shield", "coin_4", "coin_2",       "cloak",  "sparkle", "bear_jump",
                           "magnet", "bomb",   "super_shield", "shield", "cloak",   "honey"};
    for (int code = 1; code <= 12; ++code)
        EXPECT_STREQ(look_de_icono(code), looks[code - 1]) << code;
    // Codes outside 1 to 12 give null, not an exception as `tipo_power_up` does, so a caller has
    // to test the result.
    for (int code : {0, 13, -1})
        EXPECT_EQ(look_de_icono(code), nullptr) << code;
    for (int k = 1; k <= 8; ++k) {
        const Tipo_power_up& t = tipo_power_up(k);
        EXPECT_STREQ(look_de_icono(t.icono_hud), t.look) << k;
    }
}

// The offer's widgets and the super row, by kind and by position.
TEST(PowerUpKinds, OfferWidgetsAndRowPositions) {
    Power_ups pu;
    using O = engine::Ref<engine::Object> Power_ups::*;
    // Pointers to members, listed in kind order: comparing them shows which field an entry names
    // without any widget having to exist.
    const O buttons[] = {&Power_ups::btn_super_1, &Power_ups::btn_super_2, &Power_ups::btn_super_3,
                         &Power_ups::btn_super_4, &Power_ups::btn_super_5, &Power_ups::btn_super_6,
                         &Power_ups::btn_super_7, &Power_ups::btn_super_8};
    const O row[] = {&Power_ups::img_super_power_up_1, &Power_ups::img_super_power_up_2,
                     &Power_ups::img_super_power_up_3, &Power_ups::img_super_power_up_4,
                     &Power_ups::img_super_power_up_5, &Power_ups::img_super_power_up_6,
                     &Power_ups::img_super_power_up_7, &Power_ups::img_super_power_up_8};
    using A = engine::Ref<engine::Animator> Power_ups::*;
    const A anims[] = {&Power_ups::btn_super_1_a, &Power_ups::btn_super_2_a,
                       &Power_ups::btn_super_3_a, &Power_ups::btn_super_4_a,
                       &Power_ups::btn_super_5_a, &Power_ups::btn_super_6_a,
                       &Power_ups::btn_super_7_a, &Power_ups::btn_super_8_a};
    const A row_anims[] = {&Power_ups::img_super_power_up_a_1, &Power_ups::img_super_power_up_a_2,
                           &Power_ups::img_super_power_up_a_3, &Power_ups::img_super_power_up_a_4,
                           &Power_ups::img_super_power_up_a_5, &Power_ups::img_super_power_up_a_6,
                           &Power_ups::img_super_power_up_a_7, &Power_ups::img_super_power_up_a_8};
    using T = engine::Ref<engine::Text> Power_ups::*;
    const T labels[] = {&Power_ups::txt_btn_1, &Power_ups::txt_btn_2, &Power_ups::txt_btn_3,
                        &Power_ups::txt_btn_4, &Power_ups::txt_btn_5, &Power_ups::txt_btn_6,
                        &Power_ups::txt_btn_7, &Power_ups::txt_btn_8};
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE("kind " + std::to_string(k));
        // The kind as a zero-based index, shared by the lists above and by `fila_super`.
        const auto i = static_cast<size_t>(k - 1);
        const Tipo_power_up& t = tipo_power_up(k);
        EXPECT_TRUE(t.btn_super == buttons[i]);
        EXPECT_TRUE(t.btn_super_a == anims[i]);
        EXPECT_TRUE(t.txt_btn == labels[i]);
        // `fila_super` is indexed by position from 0, unlike `tipo_power_up`, which takes the kind
        // from 1. Position 0 must hold image 1 together with the animator of image 1.
        EXPECT_TRUE(fila_super()[i].icono == row[i]);
        EXPECT_TRUE(fila_super()[i].anim == row_anims[i]);
    }
}

} // namespace
