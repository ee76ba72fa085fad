// The store's skills: first-run defaults, loading, level purchases with their refusals and
// messages, equipping, and the panel's labels and captions.
#include "game/store/Store.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/results/Estadisticas_finales.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Idioma.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

using namespace engine;

namespace {

// One skill as the tests see it: its three preference keys (level, value, price of the next
// level), the purchase method and pointers to the Store members that show it. Skill k is filas[k -
// 1], with k from 1 to 9.
struct Fila {
    const char* nivel;
    const char* valor;
    const char* precio;
    void (Store::*compra)();
    std::array<Ref<Object> Store::*, 7> segmentos;
    Ref<Text> Store::*txt_valor;
    Ref<Text> Store::*txt_precio;
    Ref<Text> Store::*txt_nombre;
    Ref<Text> Store::*txt_titulo_valor;
    Ref<Button> Store::*boton;
};

// Builds the seven segment members from a suffix: SEGS(esc) lists n_1_esc to n_7_esc.
#define SEGS(k)                                                                                    \
    {                                                                                              \
        &Store::n_1_##k, &Store::n_2_##k, &Store::n_3_##k, &Store::n_4_##k, &Store::n_5_##k,       \
            &Store::n_6_##k, &Store::n_7_##k                                                       \
    }
// Expands to the last five initialisers of a Fila, in the order of its fields: ROW(1) gives
// txt_duracion_h_1, txt_btn_1, txt_n_1, txt_d_1 and btn_h_1. Four of them have the same type, so a
// changed order would still compile and mix up the labels.
#define ROW(k)                                                                                     \
    &Store::txt_duracion_h_##k, &Store::txt_btn_##k, &Store::txt_n_##k, &Store::txt_d_##k,         \
        &Store::btn_h_##k
// The row order is the skill number that n_habilidad stores: the magnet is the seventh row and
// equips as 7.
const Fila filas[] = {
    {"n_escudo_h", "t_h_esc", "v_escudo_h", &Store::Escudo_habilidad_compra, SEGS(esc), ROW(1)},
    {"n_tesoro_h", "t_h_tes", "v_tesoro_h", &Store::Tesoro_habilidad_compra, SEGS(tes), ROW(2)},
    {"n_duplicador_h", "t_h_dup", "v_duplicador_h", &Store::Duplicador_habilidad_compra, SEGS(dup),
     ROW(3)},
    {"n_capa_h", "t_h_cap", "v_capa_h", &Store::Capa_habilidad_compra, SEGS(cap), ROW(4)},
    {"n_estrella_h", "t_h_est", "v_estrella_h", &Store::Estrella_habilidad_compra, SEGS(est),
     ROW(5)},
    {"n_salto_h", "t_h_sal", "v_salto_h", &Store::Salto_habilidad_compra, SEGS(sal), ROW(6)},
    {"n_iman_h", "t_h_ima", "v_iman_h", &Store::Iman_habilidad_compra, SEGS(ima), ROW(7)},
    {"n_bomba_h", "t_h_bom", "v_bomba_h", &Store::Bomba_habilidad_compra, SEGS(bom), ROW(8)},
    {"n_miel_h", "t_h_miel", "v_miel_h", &Store::Miel_habilidad_compra, SEGS(mel), ROW(9)},
};
#undef SEGS
#undef ROW

// The keys of skill k at level n, as the purchases leave them.
void poner_nivel(Prefs& p, int k, int nivel) {
    // The level indexes the arrays below directly, so it must be from 0 to 7. Skill 1 at level 1
    // gets the value 12 and the price 5000.
    const Fila& f = filas[k - 1];
    // Price of the step that follows each level. At level 7 there is no further step and the last
    // price, 200000, stays.
    const int precios[] = {1000, 5000, 15000, 25000, 50000, 100000, 200000, 200000};
    const int duracion[] = {10, 12, 15, 18, 23, 30, 35, 40};
    const int tesoro[] = {10, 15, 25, 50, 75, 100, 125, 150};
    const int capa[] = {6, 6, 8, 11, 15, 20, 25, 30};
    // Treasure (2) counts an amount and the cloak (4) has shorter times of its own; the other
    // skills share one scale of durations.
    const int* valores = k == 2 ? tesoro : k == 4 ? capa : duracion;
    p.set_int(f.nivel, nivel);
    p.set_int(f.valor, valores[nivel]);
    p.set_int(f.precio, precios[nivel]);
}

class SkillsTest : public escena_prueba::Escena {
protected:
    void SetUp() override {
        Escena::SetUp();
        s = &crear<Store>("Store");
        est = &crear<Estadisticas_finales>("Estadisticas");
        idioma = &crear<Idioma>("Idioma");
        s->Estadisticas_script = *est;
        s->Idioma_script = *idioma;
        s->control_sonido_script = crear<Control_sonido>("Control_sonido");
        s->efecto_click = crear<AudioSource>("click");
        s->select_power_up = crear<AudioSource>("select");
        s->p_sin_dinero_go = crear("p_sin_dinero").ref();
        // Starts hidden, so that a test can tell that a purchase or a message opened it.
        s->p_sin_dinero_go->set_active(false);
        s->p_sin_dinero_anim = s->p_sin_dinero_go->add<Animator>();
        s->txt_obtener_dinero = crear<Text>("txt_obtener_dinero");
        s->p_habilidades = crear("p_habilidades").ref();
        s->scroll_habilidades = crear("scroll_habilidades").ref();
        s->txt_habilidad_1 = crear<Text>("t1");
        s->txt_habilidad_2 = crear<Text>("t2");
        int k = 1;
        // Every widget named in the table is created through its member pointer, so a new row gets
        // its objects here without more code.
        for (const Fila& f : filas) {
            for (auto seg : f.segmentos)
                s->*seg = crear("seg").ref();
            for (auto label : {f.txt_valor, f.txt_precio, f.txt_nombre, f.txt_titulo_valor})
                s->*label = crear<Text>("label");
            s->*f.boton = crear<Button>("btn_h_" + std::to_string(k++));
        }
        // Captions the table above does not hold.
        s->txt_equip_btn_1 = crear<Text>("e1");
        s->txt_l_1 = crear<Text>("l1");
        for (auto* e :
             {&s->txt_equip_btn_2, &s->txt_equip_btn_3, &s->txt_equip_btn_4, &s->txt_equip_btn_5,
              &s->txt_equip_btn_6, &s->txt_equip_btn_7, &s->txt_equip_btn_8, &s->txt_equip_btn_9,
              &s->txt_l_2, &s->txt_l_3, &s->txt_l_4, &s->txt_l_5, &s->txt_l_6, &s->txt_l_7,
              &s->txt_l_8, &s->txt_l_9})
            *e = crear<Text>("caption");
        // Language 1 is English, which the messages and the word for a sold-out price expected
        // below depend on.
        idioma->idioma_n = 1;
    }

    // Fresh install with the defaults written, then skill k at `nivel`.
    void preparar(int k, int nivel, float monedas, int nivel_jugador) {
        // The load comes first because it writes the defaults; the wanted level, coins and player
        // level then replace them, and the two redraws run last so that labels and segments start
        // from those values.
        s->Cargar_valores_habilidades();
        poner_nivel(w.prefs(), k, nivel);
        w.prefs().set_float("Monedas_totales", monedas);
        w.prefs().set_int("nivel", nivel_jugador);
        s->Actualizar_valores_txt_habilidades();
        s->Activar_niveles_visual();
    }
    int lit(int k) const {
        // Each active segment adds 1, so the result runs from 0 to 7 and can be compared with the
        // level itself.
        int n = 0;
        for (auto seg : filas[k - 1].segmentos)
            n += (s->*seg)->active_self();
        return n;
    }
    // Two member pointers in a row: cual picks a field of Fila, and that field picks the text in
    // Store. label(1, &Fila::txt_precio) reads txt_btn_1. The reference is to the live text and
    // follows later changes.
    const std::string& label(int k, Ref<Text> Store::*Fila::*cual) const {
        return (s->*(filas[k - 1].*cual))->text;
    }
    // Purchases, refusals and the skill information all write to this one text, so it holds the
    // latest message.
    const std::string& mensaje() const { return s->txt_obtener_dinero->text; }

    Store* s = nullptr;
    Estadisticas_finales* est = nullptr;
    Idioma* idioma = nullptr;
};

TEST_F(SkillsTest, FirstLoadWritesTheDefaultsAndShowsThemAtOnce) {
    s->Cargar_valores_habilidades();
    // Skill 9, the last row of the table, is the one equipped by default.
    EXPECT_EQ(w.prefs().get_int("n_habilidad"), 9);
    EXPECT_EQ(s->n_habilidad, 9);
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(label(k, &Fila::txt_valor), k == 4 ? "6" : "10");
        EXPECT_EQ(label(k, &Fila::txt_precio), "1000");
        EXPECT_EQ(lit(k), 0);
        // A missing level key reads as 0, which is why no segment is lit although nothing was
        // stored.
        EXPECT_FALSE(w.prefs().has_key(filas[k - 1].nivel)); // levels are not written
    }
    EXPECT_EQ(s->v_miel_h, 1000);
    EXPECT_EQ(s->t_h_cap, 6);
    EXPECT_FALSE(s->p_habilidades->active_self());
    EXPECT_FALSE(s->scroll_habilidades->active_self());
    // With the defaults read back, the first level costs its price, not 0.
    w.prefs().set_int("nivel", 3);
    // One coin short of 1000, with a player level of 3 that meets the requirement: the coins alone
    // decide. A price taken as 0 would let this purchase through.
    w.prefs().set_float("Monedas_totales", 999);
    s->Escudo_habilidad_compra();
    EXPECT_FALSE(w.prefs().has_key("n_escudo_h"));
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 999);
}

// The cases also fix which refusal wins when several apply: the top level is reported before the
// coins are looked at, and missing coins before a missing player level. Prices and player levels
// that match exactly are enough, so 1000 coins at level 0 end as 0.
TEST_F(SkillsTest, LevelPurchasesAndTheirRefusals) {
    const struct {
        const char* caso;
        int k, nivel;
        float monedas;
        int jugador;
        int nivel_despues;
        float monedas_despues;
        const char* mensaje;
    } casos[] = {
        {"too low a player level", 1, 0, 5000, 2, 0, 5000,
         "You don't have enough level: 2\nRequires level: 3"},
        {"the exact price at level 0", 1, 0, 1000, 3, 1, 0, "You bought skill level: 1"},
        {"exactly the player level needed", 6, 1, 5000, 8, 2, 0, "You bought skill level: 2"},
        {"too few coins and too low a level", 3, 2, 100, 1, 2, 100,
         "You don't have enough money \nPlay to get more or watch ads"},
        {"a negative balance", 7, 0, -500, 10, 0, -500,
         "You don't have enough money \nPlay to get more or watch ads"},
        {"the top level, whatever the balance", 8, 7, 1e7f, 99, 7, 1e7f,
         "The skill is at the maximum level"},
        {"level 6 to 7", 2, 6, 200000, 50, 7, 0, "You bought skill level: 7"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Removes what the previous case stored, so that each one starts from the defaults.
        w.prefs().delete_all();
        preparar(c.k, c.nivel, c.monedas, c.jugador);
        (s->*filas[c.k - 1].compra)();
        EXPECT_EQ(w.prefs().get_int(filas[c.k - 1].nivel), c.nivel_despues);
        EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), c.monedas_despues);
        // The balance held by the statistics object must agree with the stored one after a refusal
        // as well as after a purchase.
        EXPECT_FLOAT_EQ(est->Monedas_totales, c.monedas_despues);
        EXPECT_EQ(mensaje(), c.mensaje);
        EXPECT_TRUE(s->p_sin_dinero_go->active_self());
        EXPECT_EQ(lit(c.k), c.nivel_despues);
    }
}

TEST_F(SkillsTest, BoughtLevelWritesValueAndNextPrice) {
    preparar(1, 0, 1000, 3);
    s->Escudo_habilidad_compra();
    // From level 0 to 1 the shield goes from 10 to 12 and its next price from 1000 to 5000, the
    // entries at index 1 in poner_nivel.
    EXPECT_EQ(w.prefs().get_int("t_h_esc"), 12);
    EXPECT_EQ(w.prefs().get_int("v_escudo_h"), 5000);
    EXPECT_EQ(s->nivel_habilidad, 1);
    EXPECT_EQ(label(1, &Fila::txt_precio), "5000");
    EXPECT_EQ(label(1, &Fila::txt_valor), "12");

    // The cloak's first level keeps its 6 seconds.
    preparar(4, 0, 1000, 3);
    // The first two cloak entries are both 6, so the purchase shows in the level and in the price,
    // not in the value.
    s->Capa_habilidad_compra();
    EXPECT_EQ(w.prefs().get_int("t_h_cap"), 6);
    EXPECT_EQ(w.prefs().get_int("v_capa_h"), 5000);

    // The top level keeps the last price and shows the sold word.
    for (auto [k, valor] : {std::pair{2, 150}, {4, 30}, {9, 40}}) {
        SCOPED_TRACE(k);
        // 200000 coins are exactly the price of the step from 6 to 7. The three skills take their
        // last value from the three different scales: 150, 30 and 40.
        preparar(k, 6, 200000, 50);
        std::invoke(filas[k - 1].compra, s);
        EXPECT_EQ(w.prefs().get_int(filas[k - 1].valor), valor);
        EXPECT_EQ(w.prefs().get_int(filas[k - 1].precio), 200000);
        EXPECT_EQ(label(k, &Fila::txt_precio), "Sold");
        EXPECT_EQ(lit(k), 7);
    }
}

TEST_F(SkillsTest, RefusalAtTheTopLevelRedrawsNothing) {
    // No coins and player level 0 would be reasons to refuse too, yet the message has to be the
    // one for the top level. The label is overwritten by hand, so any redraw would show.
    preparar(5, 7, 0, 0);
    (s->*filas[4].txt_valor)->text = "left alone";
    s->Estrella_habilidad_compra();
    EXPECT_EQ(label(5, &Fila::txt_valor), "left alone");
    EXPECT_EQ(mensaje(), "The skill is at the maximum level");
}

TEST_F(SkillsTest, LevelKeyOutsideTheLadderSpendsNothing) {
    // The first values beyond each end of the valid levels, 0 to 7.
    for (int bad : {8, -1}) {
        SCOPED_TRACE(bad);
        // The defaults are written at level 0 first and the bad level put over them, with coins
        // and player level high enough to rule out the ordinary refusals.
        preparar(1, 0, 1e6f, 99);
        w.prefs().set_int("n_escudo_h", bad);
        // A marker text: finding it unchanged shows that no message was written at all.
        s->txt_obtener_dinero->text = "before";
        s->Escudo_habilidad_compra();
        EXPECT_EQ(w.prefs().get_int("n_escudo_h"), bad);
        EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 1e6f);
        EXPECT_EQ(w.prefs().get_int("t_h_esc"), 10);
        EXPECT_EQ(mensaje(), "before");
    }
}

// The panel is shared, and the flags tell who asked for it last: the current item's flag is 1, and
// the shield's goes to 2 once the bomb takes over. The animator follows with estado 1 for the
// first request and 2 for the blink.
TEST_F(SkillsTest, EachPurchaseRequestsThePanelWithItsOwnFlag) {
    preparar(1, 0, 0, 0);
    s->Escudo_habilidad_compra(); // the shield's no-money message is up
    EXPECT_EQ(s->p_esc_h, 1);
    EXPECT_EQ(s->p_sin_dinero_anim->get_int("estado"), 1);
    // 5000 coins cover the bomb's first price, so the player level of 0 is what stops it and the
    // text changes from coins to level.
    w.prefs().set_float("Monedas_totales", 5000);
    s->Bomba_habilidad_compra(); // refused for the player level: another item, so it blinks
    EXPECT_EQ(s->p_bom_h, 1);
    EXPECT_EQ(s->p_esc_h, 2);
    EXPECT_EQ(s->p_sin_dinero_anim->get_int("estado"), 2);
    EXPECT_EQ(mensaje(), "You don't have enough level: 0\nRequires level: 3");
    s->Habilidad_info();
    EXPECT_EQ(s->p_h, 1);
    EXPECT_EQ(mensaje(), "When the skill bar is full press the button to activate the skill");
}

TEST_F(SkillsTest, EquippingIsFreeAndMarksOneButton) {
    s->Cargar_valores_habilidades();
    // A balance of 0 shows that equipping neither needs coins nor takes them below zero.
    w.prefs().set_float("Monedas_totales", 0);
    s->Activar_habilidad_iman();
    EXPECT_EQ(w.prefs().get_int("n_habilidad"), 7);
    EXPECT_EQ(s->n_habilidad, 7);
    // The equipped skill's button is the one that cannot be pressed; the other eight must be open.
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ((s->*filas[k - 1].boton)->interactable, k != 7) << k;
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 0);

    // Opening the panel marks the equipped skill and touches no other button.
    (s->*filas[0].boton)->interactable = false;
    // Set in the field without going through the equip method, so button 3 can only change through
    // the redraw. Button 1, switched off by hand, must stay off: the redraw does not switch others
    // back on.
    s->n_habilidad = 3;
    s->Activar_habilidad_visual();
    EXPECT_FALSE((s->*filas[2].boton)->interactable);
    EXPECT_FALSE((s->*filas[0].boton)->interactable);
    s->n_habilidad = 0;
    s->Activar_habilidad_visual(); // marks none
}

TEST_F(SkillsTest, CaptionsByLanguage) {
    idioma->idioma_n = 2;
    s->Actualizar_texto_panel_habilidad_power_up();
    EXPECT_EQ(s->txt_habilidad_1->text, "Habilidad");
    EXPECT_EQ(s->txt_habilidad_2->text, "Habilidad");
    EXPECT_EQ(label(2, &Fila::txt_nombre), "Tesoro");
    // Treasure is titled as an amount while the duplicator has a duration, matching the separate
    // scale of values for skill 2.
    EXPECT_EQ(label(2, &Fila::txt_titulo_valor), "Cantidad");
    EXPECT_EQ(label(3, &Fila::txt_nombre), "Duplicador de monedas");
    EXPECT_EQ(label(3, &Fila::txt_titulo_valor), "Duración");
    EXPECT_EQ(label(6, &Fila::txt_nombre), "Doble salto");
    EXPECT_EQ(s->txt_l_9->text, "Nivel");
    EXPECT_EQ(s->txt_equip_btn_5->text, "Equipar");

    idioma->idioma_n = 4;
    s->Actualizar_texto_panel_habilidad_power_up();
    EXPECT_EQ(label(7, &Fila::txt_nombre), "Iman");
    EXPECT_EQ(label(8, &Fila::txt_nombre), "Pompa");
    EXPECT_EQ(s->txt_equip_btn_1->text, "Equipaggiare");

    // 0 stands for no language chosen: the captions keep whatever they had instead of going blank.
    idioma->idioma_n = 0;
    s->txt_n_1->text = "kept";
    s->Actualizar_texto_panel_habilidad_power_up();
    EXPECT_EQ(s->txt_n_1->text, "kept");
}

TEST_F(SkillsTest, MessagesInEveryLanguageAndNoneForAnUnchosenOne) {
    const std::pair<int, const char*> sin_nivel[] = {
        {1, "You don't have enough level: 4\nRequires level: 8"},
        {2, "No tienes suficiente nivel: 4\nRequiere nivel:8"},
        {3, "Tu n'as pas assez de niveau: 4\nRequiert le niveau: 8"},
        {4, "Non hai abbastanza livello: 4\nRichiede il livello: 8"},
        {5, "Você não tem nível suficiente: 4\nRequer nível: 8"},
    };
    // The two numbers are put straight into the fields that the message is built from, so no
    // purchase or stored level is needed. Language 1 must then show 4 as the player's level and 8
    // as the required one.
    s->Estadisticas_script->nivel_v = 4;
    s->nivel_requerido = 8;
    for (auto [n, texto] : sin_nivel) {
        idioma->idioma_n = n;
        s->Sin_nivel();
        EXPECT_EQ(mensaje(), texto);
    }
    idioma->idioma_n = 3;
    s->nivel_habilidad = 4;
    s->Habilidd_comprada();
    EXPECT_EQ(mensaje(), "Vous avez acheté le niveau de compétence: 4");
    idioma->idioma_n = 5;
    s->Habilidad_maximo_nivel();
    EXPECT_EQ(mensaje(), "A habilidade está no nível máximo");

    idioma->idioma_n = 0;
    // Hidden again so that its opening is seen. Without a language the panel still opens, but the
    // text stays as the Portuguese message left it.
    s->p_sin_dinero_go->set_active(false);
    s->Habilidd_comprada();
    EXPECT_TRUE(s->p_sin_dinero_go->active_self());
    EXPECT_EQ(mensaje(), "A habilidade está no nível máximo");
}

// The reset works in two steps: Valores_en_cero puts the stored level and price at 0 and the
// equipped skill back to 9, and Checar_valor_primera_vez then writes the defaults. Checking the
// price in between shows that 1000 comes from the second step.
TEST_F(SkillsTest, DeveloperResetBringsTheDefaultsBack) {
    preparar(1, 3, 0, 0);
    // Equips skill 8, so that finding 9 afterwards is the work of the reset and not the value from
    // the first load.
    s->Activar_habilidad_bomba();
    s->Valores_en_cero();
    EXPECT_EQ(w.prefs().get_int("n_habilidad"), 9);
    EXPECT_EQ(w.prefs().get_int("n_escudo_h"), 0);
    EXPECT_EQ(w.prefs().get_int("v_escudo_h"), 0);
    EXPECT_EQ(s->n_escudo_h, 3); // fields are left alone
    s->Checar_valor_primera_vez();
    EXPECT_EQ(w.prefs().get_int("t_h_esc"), 10);
    EXPECT_EQ(w.prefs().get_int("v_escudo_h"), 1000);
    // The second step refreshes the fields as well as the stored keys, so the price in memory is
    // usable at once.
    EXPECT_EQ(s->v_escudo_h, 1000);
}

} // namespace
