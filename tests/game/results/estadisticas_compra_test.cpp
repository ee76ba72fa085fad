// The upgrade purchase dialog: what each opening offers, the panel exchange with the store's
// message panel, Confirm once per opening with its checks taken again from the keys, the texts.
#include "game/results/Estadisticas_finales.h"

#include "engine/audio/Audio.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Idioma.h"
#include "game/store/Store.h"
#include "game/store/Store_mejoras.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace engine;

namespace {

using Abrir = void (Estadisticas_finales::*)();
// Listed in line order, 1 to 9. `linea(k)` and `abrir(k)` must mean the same upgrade, so this
// order has to match that of `mejoras::lineas`.
const Abrir botones[] = {
    &Estadisticas_finales::Compra_escudo,       &Estadisticas_finales::Compra_tesoro,
    &Estadisticas_finales::Compra_moneda_doble, &Estadisticas_finales::Compra_capa,
    &Estadisticas_finales::Compra_estrella,     &Estadisticas_finales::Compra_doble_salto,
    &Estadisticas_finales::Compra_iman,         &Estadisticas_finales::Compra_bomba,
    &Estadisticas_finales::Compra_miel};
int Store::*const banderas[] = {&Store::p_escudo_c, &Store::p_tesoro_c,   &Store::p_duplicador_c,
                                &Store::p_capa_c,   &Store::p_estrella_c, &Store::p_doble_salto_c,
                                &Store::p_iman_c,   &Store::p_bomba_c,    &Store::p_miel_c};

// Builds the dialog by hand from bare widgets: a store, the dialog's component and the language,
// joined by references. Animator states and stored keys are then read directly.
class DialogTest : public escena_prueba::Escena {
protected:
    void SetUp() override {
        Escena::SetUp();
        s = &crear<Store>("Store");
        e = &crear<Estadisticas_finales>("Estadisticas");
        idioma = &crear<Idioma>("Idioma");
        frames(1); // creation calls out of the way; the test wires what it needs
        e->Store_script = *s;
        e->Idioma_script = *idioma;
        e->control_sonido_script = crear<Control_sonido>("Control_sonido");
        e->efecto_click = crear<AudioSource>("click");
        e->p_compra_go = crear("p_confirmar_compra").ref();
        // Starts inactive so that a test can see an opening activate it.
        e->p_compra_go->set_active(false);
        e->p_compra_anim = e->p_compra_go->add<Animator>();
        e->boton_confirmar = crear("b_compra").ref();
        e->boton_cancelar = crear("b_cancelar").ref();
        e->boton_ok = crear("b_okay").ref();
        e->txt_compra = crear<Text>("txt_compra");
        e->txt_comprar = crear<Text>("txt_comprar");
        e->txt_cancelar = crear<Text>("txt_cancelar");
        s->p_sin_dinero_anim = crear<Animator>("p_sin_dinero");
        s->Estadisticas_script = *e;
        // Language 1 is English, the language of the expected texts unless a test changes it.
        idioma->idioma_n = 1;
    }

    // Line k at level n as the ladder leaves it: the key, the field and the next price.
    void linea(int k, int n) {
        // Lines count from 1 and the table from 0.
        const mejoras::Linea& l = mejoras::lineas[static_cast<size_t>(k - 1)];
        // Both copies of the level are set, because an opening goes by the store's field and
        // Confirm goes by the key. Tests that need them to disagree change one afterwards.
        w.prefs().set_int(l.clave_nivel, n);
        s->*l.nivel = n;
        // The price is that of the step from n to n + 1. When the ladder has no next price, the
        // field keeps its former value.
        if (auto p = mejoras::precio_siguiente(n)) s->*l.precio = *p;
    }
    // Sets the stored balance and the dialog's copy together. A test of a stale copy writes the
    // key alone after this.
    void monedas(float m) {
        w.prefs().set_float("Monedas_totales", m);
        e->Monedas_totales = m; // the copy the store screen refreshes every frame
    }
    void abrir(int k) { std::invoke(botones[k - 1], e); }
    // All three buttons are checked, so a mixed state, such as OK beside Confirm, satisfies
    // neither this nor `confirmar_y_cancelar`.
    bool solo_ok() const {
        return e->boton_ok->active_self() && !e->boton_confirmar->active_self() &&
               !e->boton_cancelar->active_self();
    }
    bool confirmar_y_cancelar() const {
        return !e->boton_ok->active_self() && e->boton_confirmar->active_self() &&
               e->boton_cancelar->active_self();
    }
    // The dialog's animator state: 1 while it is shown, 2 once it has been told to hide.
    int estado() const { return e->p_compra_anim->get_int("estado"); }
    // Seconds to frames at 60 per second, rounded to the nearest: 0.25 s is 15 frames.
    void segundos(double t) { frames(static_cast<int>(t * 60 + 0.5)); }
    int nivel_guardado(int k) {
        return w.prefs().get_int(mejoras::lineas[static_cast<size_t>(k - 1)].clave_nivel);
    }

    Store* s = nullptr;
    Estadisticas_finales* e = nullptr;
    Idioma* idioma = nullptr;
};

TEST_F(DialogTest, EachOpeningOffersTheFirstCaseThatApplies) {
    // The rows set one condition against another to fix the order of the tests: top level first,
    // then coins, then player level. The level is the one owned, so level 4 asks 100000 for level
    // 5, and only the steps to levels 6 and 7 need player level 50.
    const struct {
        const char* caso;
        int nivel;
        float monedas;
        int jugador;
        bool confirmar;
        const char* texto;
    } casos[] = {
        {"top level: the balance is not looked at", 7, 1e9f, 99, false,
         "The Shield is at its maximum level "},
        {"exactly the price", 4, 100000, 0, true, "Confirm purchase of:  level shield: 5"},
        {"one coin short", 4, 99999, 0, false,
         "You don't have enough money to buy:  level shield: 5"},
        {"level 5 below player level 50", 5, 150000, 49, false,
         "You don't have enough level: 49\nRequires level 50"},
        {"coins are tested before the player level", 5, 10, 49, false,
         "You don't have enough money to buy:  level shield: 6"},
        {"level 6 at player level 50", 6, 200000, 50, true,
         "Confirm purchase of:  level shield: 7"},
        {"level 0 at player level 0", 0, 500, 0, true, "Confirm purchase of:  level shield: 1"},
        {"level 4 at player level 0", 4, 1e6f, 0, true, "Confirm purchase of:  level shield: 5"},
        {"a negative balance", 0, -1, 0, false,
         "You don't have enough money to buy:  level shield: 1"},
    };
    // Each row reopens the same line without cancelling. That causes no hide and show, so no
    // frames need to pass between rows.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        linea(1, c.nivel);
        monedas(c.monedas);
        e->nivel_v = c.jugador;
        e->Compra_escudo();
        EXPECT_EQ(confirmar_y_cancelar(), c.confirmar);
        EXPECT_EQ(solo_ok(), !c.confirmar);
        // The text names the level on offer, one above the stored one: with 4 stored it says 5.
        EXPECT_EQ(e->txt_compra->text, c.texto);
        EXPECT_EQ(e->numero_de_power_up, 1);
        EXPECT_TRUE(e->p_compra_go->active_self());
        EXPECT_EQ(nivel_guardado(1), c.nivel); // opening stores nothing
        // The balance must also be untouched, whether the offer was made or refused.
        EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), c.monedas);
    }
}

TEST_F(DialogTest, ConfirmRaisesTheLevelAndPaysItsPrice) {
    const struct {
        int k, nivel;
        float monedas;
        int jugador;
        float despues;
    } casos[] = {{1, 4, 100000, 0, 0}, {6, 6, 250000, 50, 50000}, {9, 0, 500, 0, 0}};
    // The balances after buying are 100000 - 100000 = 0, 250000 - 200000 = 50000 and 500 - 500 =
    // 0, so a balance of exactly the price is accepted.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.k);
        linea(c.k, c.nivel);
        monedas(c.monedas);
        e->nivel_v = c.jugador;
        w.prefs().set_int("nivel", c.jugador);
        abrir(c.k);
        // No frames pass between opening and confirming, even from the second row on: the purchase
        // before it dismissed the dialog, so the next line is shown at once instead of hiding
        // first.
        e->Confimar_compra();
        EXPECT_EQ(nivel_guardado(c.k), c.nivel + 1);
        // The store's field moves together with the key, so the next opening offers the following
        // level.
        EXPECT_EQ(s->*mejoras::lineas[static_cast<size_t>(c.k - 1)].nivel, c.nivel + 1);
        EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), c.despues);
        EXPECT_FLOAT_EQ(e->Monedas_totales, c.despues);
        // A purchase dismisses the dialog, and the store's panel flag goes to 2 just as it does on
        // Cancel.
        EXPECT_EQ(estado(), 2);
        EXPECT_EQ(s->cambiar_animacion_panel, 2);
    }
}

TEST_F(DialogTest, ConfirmWritesTheTraceLines) {
    log_sink().clear();
    linea(5, 0);
    monedas(500);
    e->Compra_estrella();
    e->Confimar_compra();
    const auto& lines = log_sink().lines();
    const auto at = std::find(lines.begin(), lines.end(), "Compra Realizada");
    ASSERT_NE(at, lines.end());
    // Makes sure that there is a line after the message before the next check reads it.
    ASSERT_NE(at + 1, lines.end());
    // The trace must follow the message directly. The 500 is both price and balance here, and two
    // spaces stand before the 1.
    EXPECT_EQ(*(at + 1), "500  1");
}

TEST_F(DialogTest, ConfirmChargesOncePerOpening) {
    linea(1, 0);
    monedas(100000);
    e->Compra_escudo();
    e->Confimar_compra();
    e->Confimar_compra(); // a second press of the same opening
    EXPECT_EQ(nivel_guardado(1), 1);
    // 100000 - 500, so one charge for two presses. A second one would have raised the level to 2
    // and taken a further 2500.
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 99500);

    // A press that still reaches a cancelled dialog charges nothing either.
    e->Compra_escudo();
    // Cancelling ends the opening just as a purchase does, so the press that follows finds nothing
    // left to confirm.
    e->Cancelar_compra();
    e->Confimar_compra();
    EXPECT_EQ(nivel_guardado(1), 1);
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 99500);

    // A new opening may buy again.
    s->v_escudo = 2500;
    // Field and price are set by hand to what the ladder gives after the first purchase, and the
    // key already holds 1. The second step costs 2500: 99500 - 2500 = 97000.
    s->n_escudo = 1;
    e->Compra_escudo();
    e->Confimar_compra();
    EXPECT_EQ(nivel_guardado(1), 2);
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 97000);
}

TEST_F(DialogTest, ConfirmDuringTheHideAndShowChargesNothing) {
    // Both lines start at level 0, so each first step costs 500 and only the stored levels show
    // which of the two was bought.
    linea(8, 0);
    linea(9, 0);
    monedas(100000);
    e->Compra_bomba(); // shown at once
    EXPECT_EQ(estado(), 1);
    e->Compra_miel(); // over the bomb's dialog: hides, shows again 0.2 s later
    EXPECT_EQ(estado(), 2);
    // The text already belongs to the new line while the old dialog is still on its way out, so
    // text alone does not tell whether Confirm is accepted.
    EXPECT_EQ(e->txt_compra->text, "Confirm purchase of:  level Honey: 1");
    e->Confimar_compra();
    EXPECT_EQ(nivel_guardado(9), 0);
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 100000);
    // 15 frames, just past the 0.2 s after which the dialog shows again.
    segundos(0.25);
    EXPECT_EQ(estado(), 1);
    e->Confimar_compra();
    EXPECT_EQ(nivel_guardado(9), 1);
    // The purchase goes to the line opened last; the bomb, whose dialog was replaced, stays at 0.
    EXPECT_EQ(nivel_guardado(8), 0);
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 99500);
}

TEST_F(DialogTest, ConfirmTestsTheGateAndTheBalanceAgainFromTheKeys) {
    // The player level fell after the dialog offered level 6.
    linea(2, 5);
    // Far more than the 150000 that level 6 costs, so only the player level can stop the purchase.
    monedas(1e6f);
    e->nivel_v = 50;
    w.prefs().set_int("nivel", 50);
    e->Compra_tesoro();
    // Without a real offer here, the refusal below would prove nothing.
    ASSERT_TRUE(confirmar_y_cancelar());
    // Only the key drops; `nivel_v` still says 50. Confirm must go by the key and refuse.
    w.prefs().set_int("nivel", 49);
    e->Confimar_compra();
    EXPECT_EQ(nivel_guardado(2), 5);
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 1e6f);
    EXPECT_EQ(estado(), 1); // a failed check leaves the dialog up

    // The stored balance fell below the price while the copy still showed enough.
    linea(3, 3);
    // Exactly the price of going from level 3 to 4, so the offer is made, and one coin less in the
    // key is enough to refuse it.
    monedas(25000);
    e->Compra_moneda_doble();
    segundos(0.25); // past its hide and show
    // Written past the `monedas` helper so that the dialog's copy keeps the old 25000.
    w.prefs().set_float("Monedas_totales", 24999);
    e->Confimar_compra();
    EXPECT_EQ(nivel_guardado(3), 3);
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 24999);

    // The stored level moved on: the price paid is that level's, or nothing at the top.
    linea(4, 2);
    monedas(1e6f);
    e->Compra_capa();
    segundos(0.25);
    // The store's field still says 2 and the dialog offers level 3, but the key is at the top.
    // Confirm must neither write 3 over the 7 nor take any coins.
    w.prefs().set_int("n_capa", 7);
    e->Confimar_compra();
    EXPECT_EQ(nivel_guardado(4), 7);
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 1e6f);
}

TEST_F(DialogTest, PanelExchangeWithTheStoresMessagePanel) {
    // The store's message panel starts as shown, so the opening has something to put away: its
    // state must go from 1 to 2.
    s->p_sin_dinero_anim->set_int("estado", 1);
    linea(1, 0);
    // With no coins the dialog has only its OK button. The exchange between the panels does not
    // depend on an offer being made.
    monedas(0);
    e->Compra_escudo(); // nothing up yet: shows at once
    EXPECT_EQ(estado(), 1);
    EXPECT_EQ(s->p_sin_dinero_anim->get_int("estado"), 2);
    EXPECT_EQ(s->cambiar_animacion_panel, 1);
    EXPECT_EQ(s->p_escudo_c, 1);

    e->Compra_escudo(); // the same line again: no hide and show
    EXPECT_EQ(estado(), 1);
    // No hide and show is pending, so a repeated press on the same line does not make the dialog
    // flicker.
    EXPECT_EQ(e->dialogo_parpadeando, 0);

    e->Compra_iman(); // another line: flags reset but this one, hide and show
    EXPECT_EQ(estado(), 2);
    // In these flags 1 marks the line whose dialog is open and 2 the others, so the shield gives
    // way to the magnet.
    EXPECT_EQ(s->p_escudo_c, 2);
    EXPECT_EQ(s->p_iman_c, 1);
    // The reset reaches beyond the purchase flags: this one was never opened in the test and is
    // set to 2 as well.
    EXPECT_EQ(s->p_esc_h, 2);
    EXPECT_EQ(s->cambiar_animacion_panel, 1);
    segundos(0.25);
    EXPECT_EQ(estado(), 1);

    e->Cancelar_compra();
    EXPECT_EQ(estado(), 2);
    EXPECT_EQ(s->cambiar_animacion_panel, 2);
    // Cancel hides through the animator only; the object stays active, so `active_self` does not
    // tell whether the dialog is in view.
    EXPECT_TRUE(e->p_compra_go->active_self());
    EXPECT_EQ(s->p_iman_c, 1); // cancel keeps the flags
    e->Compra_bomba();         // after a dismissal: shows at once
    EXPECT_EQ(estado(), 1);
}

TEST_F(DialogTest, EnglishTextsOfEveryLine) {
    // One row per line, in the order of `botones`. The two level texts stop before the number,
    // which the test adds; the trailing space of the first text is part of what is compared.
    const struct {
        const char *maximo, *sin_dinero, *confirmar;
    } textos[] = {
        {"The Shield is at its maximum level ",
         "You don't have enough money to buy:  level shield: ",
         "Confirm purchase of:  level shield: "},
        {"The Treasure is at its maximum level ",
         "You don't have enough money to buy:  level Treasure: ",
         "Confirm purchase of:  level Treasure: "},
        {"The Coin duplicator is at its maximum level ",
         "You don't have enough money to buy:  level Coin duplicator: ",
         "Confirm purchase of:  level Coin duplicator: "},
        {"The Cloak is at its maximum level ", "You don't have enough money to buy:  level Cloak: ",
         "Confirm purchase of:  level Cloak: "},
        {"The Score duplicator is at its maximum level ",
         "You don't have enough money to buy:  level Score duplicator: ",
         "Confirm purchase of:  level Score duplicator: "},
        {"The Double jump is at its maximum level ",
         "You don't have enough money to buy:  level Double jump: ",
         "Confirm purchase of:  level Double jump: "},
        {"The Magnet is at its maximum level ",
         "You don't have enough money to buy:  level Magnet: ",
         "Confirm purchase of:  level Magnet: "},
        {"The Bomb is at its maximum level ",
         "You don't have enough money to buy:  level Bomb: ", "Confirm purchase of:  level Bomb: "},
        {"The Honey is at its maximum level ", "You don't have enough money to buy:  level Honey: ",
         "Confirm purchase of:  level Honey: "},
    };
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE(k);
        const auto& t = textos[k - 1];
        // Level 7 is the top, so the first text appears whatever balance the line before it left.
        linea(k, 7);
        abrir(k);
        EXPECT_EQ(e->txt_compra->text, t.maximo);
        // Level 2 offers level 3, hence the "3" below, and stays clear of the player level test,
        // so the balance alone chooses between the two texts.
        linea(k, 2);
        monedas(0);
        // No waiting between openings: the text changes at once, even while the dialog is hiding
        // to show another line.
        abrir(k);
        EXPECT_EQ(e->txt_compra->text, std::string(t.sin_dinero) + "3");
        monedas(1e6f);
        abrir(k);
        EXPECT_EQ(e->txt_compra->text, std::string(t.confirmar) + "3");
    }
}

TEST_F(DialogTest, TextsOfTheOtherLanguages) {
    // Languages 2 to 5 are Spanish, French, Italian and Portuguese. A null text is not checked for
    // that row.
    const struct {
        int idioma, k;
        const char *maximo, *sin_dinero, *confirmar;
    } casos[] = {
        {2, 1, "El Escudo Esta en su maximo nivel",
         "No tienes suficiente Dinero para comprar: Escudo nivel: 1",
         "Comfirmar compra de: Escudo nivel: 1"},
        {3, 1, "Le bouclier est à son niveau maximum",
         "Vous n'avez pas assez d'argent pour acheter un: bouclier de niveau: 1",
         "Confirmer l'achat du: bouclier de niveau: 1"},
        {4, 1, "Lo Scudo è al suo massimo livello",
         "Non hai abbastanza soldi per comprare lo: Scudo di livello: 1",
         "Conferma l'acquisto dello: Scudo di livello: 1"},
        {5, 1, "O Escudo está no seu nível máximo",
         "Você não tem dinheiro suficiente para comprar: Escudo de nível: 1",
         "Confirme a compra do: Escudo de nível: 1"},
        {2, 4, "La Capa Esta en su maximo nivel",
         "No tienes suficiente Dinero para comprar: Capa nivel: 1",
         "Comfirmar compra de: Capa nivel: 1"},
        {2, 8, "La Bomba esta en su maximo nivel", nullptr, nullptr},
        {2, 9, "La Miel esta en su maximo nivel", nullptr, nullptr},
        {2, 7, "El Imán Esta en su maximo nivel", nullptr, nullptr},
        {3, 2, "Le Trésor est à son niveau maximum", nullptr,
         "Confirmer l'achat du: Trésor de niveau: 1"},
        {4, 5, nullptr, nullptr,
         "Conferma l'acquisto dello: Duplicatore di punteggio di livello: 1"},
        {5, 7, nullptr, "Você não tem dinheiro suficiente para comprar: Ímã de nível: 1", nullptr},
        {5, 8, "O Bomb está no seu nível máximo", nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.idioma) + " line " + std::to_string(c.k));
        idioma->idioma_n = c.idioma;
        if (c.maximo) {
            linea(c.k, 7);
            abrir(c.k);
            EXPECT_EQ(e->txt_compra->text, c.maximo);
        }
        // Level 0 makes the offered level 1 in the texts that follow and undoes the top level set
        // for the maximum text.
        linea(c.k, 0);
        if (c.sin_dinero) {
            monedas(0);
            abrir(c.k);
            EXPECT_EQ(e->txt_compra->text, c.sin_dinero);
        }
        if (c.confirmar) {
            monedas(1e6f);
            abrir(c.k);
            EXPECT_EQ(e->txt_compra->text, c.confirmar);
        }
    }
    // In language order from 1, so language n is at n - 1. The 7 in each text is the player level
    // set below, and the 50 is part of the wording.
    const char* nivel_50[] = {
        "You don't have enough level: 7\nRequires level 50",
        "No tienes suficiente nivel: 7\nRequiere nivel 50",
        "Tu n'as pas assez de niveau: 7\nRequiert le niveau 50",
        "Non hai abbastanza livello: 7\nRichiede il livello 50",
        "Você não tem nível suficiente: 7\nRequer nível 50",
    };
    e->nivel_v = 7;
    for (int n = 1; n <= 5; ++n) {
        idioma->idioma_n = n;
        // Called directly, without an opening, so neither line, coins nor price takes part: only
        // the language and `nivel_v` shape the text.
        e->No_nivel_50();
        EXPECT_EQ(e->txt_compra->text, nivel_50[n - 1]);
    }
}

TEST_F(DialogTest, UnchosenLanguageChangesTheButtonsButNotTheText) {
    // 0 stands for no language chosen yet. Marker texts are put in the widgets so that any write
    // to them would show.
    idioma->idioma_n = 0;
    e->txt_compra->text = "before";
    linea(1, 7);
    e->Compra_escudo();
    EXPECT_TRUE(solo_ok());
    EXPECT_EQ(e->txt_compra->text, "before");
    linea(1, 0);
    monedas(1000);
    e->Compra_escudo();
    // The buttons follow the offer as usual, since choosing them does not need the language.
    EXPECT_TRUE(confirmar_y_cancelar());
    EXPECT_EQ(e->txt_compra->text, "before");

    e->txt_comprar->text = "c";
    e->txt_cancelar->text = "x";
    // With no language chosen the labels are left alone too, not emptied.
    e->Cambiar_textobtn_store();
    EXPECT_EQ(e->txt_comprar->text, "c");
    EXPECT_EQ(e->txt_cancelar->text, "x");
    // Confirm and cancel labels in language order. Spanish and Portuguese share theirs, so those
    // two rows look alike on purpose.
    const std::pair<const char*, const char*> etiquetas[] = {{"Buy", "Cancel"},
                                                             {"Comprar", "Cancelar"},
                                                             {"Acheter", "Annuler"},
                                                             {"Comprare", "Annullare"},
                                                             {"Comprar", "Cancelar"}};
    for (int n = 1; n <= 5; ++n) {
        idioma->idioma_n = n;
        e->Cambiar_textobtn_store();
        EXPECT_EQ(e->txt_comprar->text, etiquetas[n - 1].first);
        EXPECT_EQ(e->txt_cancelar->text, etiquetas[n - 1].second);
    }
}

TEST_F(DialogTest, LevelBelowTheLadderIsRefused) {
    // A level below 0 has no place on the ladder. With a million coins the refusal cannot come
    // from the balance.
    linea(6, -3);
    monedas(1e6f);
    e->txt_compra->text = "before";
    e->Compra_doble_salto();
    EXPECT_TRUE(solo_ok());
    // None of the texts fits this case, so the dialog shows its OK button over whatever text it
    // had.
    EXPECT_EQ(e->txt_compra->text, "before");
    // A press that reaches Confirm anyway must leave both the odd level and the coins as they
    // were.
    e->Confimar_compra();
    EXPECT_EQ(nivel_guardado(6), -3);
    EXPECT_FLOAT_EQ(w.prefs().get_float("Monedas_totales"), 1e6f);
}

TEST_F(DialogTest, DeveloperResetOfTheNineLevels) {
    for (int k = 1; k <= 9; ++k)
        linea(k, 3);
    // Cleared after the setup and just before the reset, so the count below sees only the lines
    // the reset writes.
    log_sink().clear();
    e->Boton_nv_0();
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(nivel_guardado(k), 0) << k;
        // The store's field is checked beside the key; a reset of the key alone would leave the
        // store screen on level 3.
        EXPECT_EQ(s->*mejoras::lineas[static_cast<size_t>(k - 1)].nivel, 0) << k;
    }
    // At level 3 every line's next price is 25000. All nine levels are reset, but only eight lines
    // of this exact form are expected in the log.
    EXPECT_EQ(std::count(log_sink().lines().begin(), log_sink().lines().end(), "25000  0"), 8);
}

} // namespace
