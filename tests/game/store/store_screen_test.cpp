// The store screen built in code: its creation, panels and tabs, the message panel's show-or-blink
// rule, the eighteen stock purchases, the maps and previews, the panel labels and the info texts.
#include "tests/game/store/tienda_prueba.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A fixed step makes waits countable in frames: the 0.2 s blink of the message panel takes about
// 12 of them.
constexpr double frame_dt = 1.0 / 60;

// Loads a test store as a real scene and drives it as its buttons do, by action name. Results are
// read from four places that the store must keep in step: its own fields, the preferences, the
// labels and the animators.
class StoreScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.make_current();
        log_sink().set_echo(false);
        // The preferences are filled before any scene is loaded, since creation reads the language
        // once to write the panel labels.
        w.prefs().set_int("primera_vez_idioma", 1);
        w.prefs().set_int("idioma_n", 1);
    }
    // The log sink is reached through a free function and outlives this fixture, so the echo has
    // to be switched back on for later tests.
    void TearDown() override { log_sink().set_echo(true); }

    // The callback goes to the scene builder and changes the Store before its creation runs, which
    // is how tests remove a reference or leave a panel open. One frame has already run on return.
    // Calling it again loads a fresh scene, and s is taken anew because the earlier Store belonged
    // to the old one.
    void cargar(std::function<void(Store&)> antes_de_crear = {}) {
        // The callback is captured by value because the registered loader outlives this call's
        // parameter.
        register_scene("tienda_prueba", [this, antes_de_crear](World& world) {
            t = tienda_prueba::construir(world, antes_de_crear);
        });
        w.load_scene_now("tienda_prueba");
        frames(1);
        s = t.store;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            w.frame(frame_dt);
    }
    // Adding 0.5 rounds to the nearest frame. Without it a quotient just under a whole number
    // would be cut down and the wait would be one frame short. For example, 0.15 s gives 9 frames.
    void seconds(double sec) { frames(static_cast<int>(sec / frame_dt + 0.5)); }
    // Looks the operation up in the action registry, so a missing registration fails the test as
    // well. The ASSERT leaves just this helper when it fails; the calling test carries on.
    void accion(const std::string& nombre) {
        const ActionInfo* a = find_action("Store." + nombre);
        ASSERT_NE(a, nullptr) << nombre;
        a->run(*s);
    }
    Prefs& prefs() { return w.prefs(); }
    // Reads the stored key and not the Monedas_totales field of the results component, which can
    // be out of date.
    float balance() { return prefs().get_float("Monedas_totales"); }
    // State of the message panel's animator: 1 is shown, 2 is hidden. It is separate from whether
    // the panel object is active.
    int estado() { return s->p_sin_dinero_anim->get_int("estado"); }
    const std::string& mensaje() { return s->txt_obtener_dinero->text; }

    World w;
    tienda_prueba::Tienda t;
    Store* s = nullptr;
};

const std::string sin_dinero_en = "You don't have enough money \nPlay to get more or watch ads";
const std::string maximo_en = "You have the maximum amount of this power up";

// ---------------------------------------------------------------- creation and frame step

TEST_F(StoreScreenTest, CreationMakesTheStoreScreen) {
    // These keys are set before loading because creation copies them into the Store fields.
    prefs().set_int("c_super_iman", 7);
    prefs().set_int("revive", 3);
    prefs().set_int("volcan_compra", 2);
    cargar([](Store& st) {
        st.panel_power_up->set_active(true);
        st.nivel_4_7->set_active(true);
    });
    EXPECT_TRUE(s->pantalla_store);
    EXPECT_EQ(s->c_super_iman, 7);
    EXPECT_EQ(s->revive, 3);
    // The panels start hidden; every upgrade segment is hidden before the ladder lights them.
    EXPECT_FALSE(s->panel_power_up->active_self());
    EXPECT_FALSE(s->Scroll_bar_mapas->active_self());
    EXPECT_FALSE(s->p_sin_dinero_go->active_self());
    EXPECT_FALSE(s->nivel_4_7->active_self());
    // A bought map's buy button is hidden at creation, the others are not.
    EXPECT_FALSE(s->Btn_compra_volcan_1->active_self());
    EXPECT_TRUE(s->Btn_compra_bosque_azul_2->active_self());
    EXPECT_EQ(s->Estadisticas_script.get(), t.est);
    // Price labels, and stock labels from the first frame on.
    EXPECT_EQ(s->txt_boton_super_tesoro->text, "2000");
    EXPECT_EQ(s->txt_btn_revivir->text, "3000");
    // A pack has its own price, not five times the single one: five revives cost 13500 where five
    // singles would cost 15000.
    EXPECT_EQ(s->txt_btn_revivir_2->text, "13500");
    EXPECT_EQ(s->txt_btn_escudo_2->text, "2250");
    frames(1);
    EXPECT_EQ(s->txt_c_iman->text, "7");
    // The single and the pack of an item sell into one stock, so both labels show the same number.
    EXPECT_EQ(s->txt_c_iman_2->text, "7");
    EXPECT_EQ(s->txt_c_revivir->text, "3");
    EXPECT_EQ(s->txt_c_revivir_2->text, "3");
}

TEST_F(StoreScreenTest, AMissingLabelKeepsAPlainHolder) {
    // One label of the labelling block missing: not the store screen, nothing hidden, no frame
    // step, and the balance label of the results component is not refreshed either.
    prefs().set_float("Monedas_totales", 1234);
    cargar([](Store& st) {
        // A single empty reference is enough to fail the whole labelling block, and pantalla_store
        // then stays false.
        st.txt_btn_revivir_2 = nullptr;
        st.panel_power_up->set_active(true);
    });
    frames(2);
    EXPECT_FALSE(s->pantalla_store);
    // Still on from the callback, which shows that the hiding step was skipped too.
    EXPECT_TRUE(s->panel_power_up->active_self());
    EXPECT_EQ(s->txt_c_escudo->text, "");
    EXPECT_EQ(t.est->txt_Monedas_totales_store->text, "");
    EXPECT_EQ(s->Estadisticas_script.get(), t.est); // that block stands alone
}

TEST_F(StoreScreenTest, FrameStepReloadsTheLanguageForTheFreeBoxLabel) {
    cargar();
    EXPECT_EQ(s->txt_caja_gratis->text, "Watch Video");
    prefs().set_int("idioma_n", 5);
    frames(1);
    EXPECT_EQ(t.idioma->idioma_n, 5);
    EXPECT_EQ(s->txt_caja_gratis->text, "Assistir Vídeo");
    // No text exists for 9, so the label keeps the last one written, here the Portuguese.
    prefs().set_int("idioma_n", 9);
    frames(1);
    EXPECT_EQ(s->txt_caja_gratis->text, "Assistir Vídeo");
}

// ---------------------------------------------------------------- panels and tabs

TEST_F(StoreScreenTest, TabsRecordAndBotonesPanelesShows) {
    cargar();
    // Before any tab press the upgrades tab is the one applied.
    accion("Botones_paneles");
    EXPECT_TRUE(s->panel_power_up->active_self());
    EXPECT_TRUE(s->Scroll_bar_power_up->active_self());
    // On the tab buttons 2 marks the selected tab and 0 the others; the four animators use the
    // same parameter name.
    EXPECT_EQ(s->boton_store_anim->get_int("btn_store_1"), 2);

    // A tab press only records the tab; Botones_paneles shows it and hides the other three.
    accion("Boton_power_up_4");
    EXPECT_EQ(s->presion_boton, 4);
    // Recording and showing are two actions, so a button that only recorded the tab would leave
    // the old panel on screen.
    EXPECT_FALSE(s->p_mapas_go->active_self());
    accion("Botones_paneles");
    EXPECT_TRUE(s->p_mapas_go->active_self());
    EXPECT_TRUE(s->Scroll_bar_mapas->active_self());
    EXPECT_FALSE(s->panel_power_up->active_self());
    EXPECT_FALSE(s->Scroll_bar_power_up->active_self());
    EXPECT_EQ(s->boton_store_4_anim->get_int("btn_store_1"), 2);
    EXPECT_EQ(s->boton_store_anim->get_int("btn_store_1"), 0);

    // The skills panel is not a tab: the tabs leave it alone.
    s->p_habilidades->set_active(true);
    accion("Boton_power_up_2");
    accion("Botones_paneles");
    EXPECT_TRUE(s->panel_super_power_up->active_self());
    EXPECT_TRUE(s->p_habilidades->active_self());

    // A tab number outside 1..4 changes nothing.
    for (int fuera : {0, 5, -1}) {
        // Written straight to the field, past the tab actions, to reach numbers they do not
        // record. The second tab from the step before must stay as it is.
        s->presion_boton = fuera;
        accion("Botones_paneles");
        EXPECT_TRUE(s->panel_super_power_up->active_self());
        EXPECT_FALSE(s->p_mapas_go->active_self());
        EXPECT_EQ(s->boton_store_2_anim->get_int("btn_store_1"), 2);
    }
}

TEST_F(StoreScreenTest, OpenAndCloseDismissBothPanels) {
    cargar();
    struct Caso {
        const char* abrir;
        const char* cerrar;
        Ref<Object> Store::*panel;
        Ref<Object> Store::*scroll;
    };
    // The four panels share one contract, so each row names the open and close actions with the
    // panel and scroll bar they switch together.
    const Caso casos[] = {
        {"Store_power_up", "Cerrar_store_power_ups", &Store::panel_power_up,
         &Store::Scroll_bar_power_up},
        {"Store_super_power_ups", "Cerrar_store_super_power_ups", &Store::panel_super_power_up,
         &Store::Scroll_super_power_up},
        {"Store_mapas", "Cerrar_store_mapas", &Store::p_mapas_go, &Store::Scroll_bar_mapas},
        {"Store_power_ups_especial", "Cerrar_store_power_ups_especial", &Store::p_habilidades,
         &Store::scroll_habilidades},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.abrir);
        // Brings the message panel up with its flag at 1, and the next lines do the same for the
        // upgrade dialog, so that there is something to dismiss.
        accion("escudo_info");
        t.est->p_compra_go->set_active(true);
        t.est->p_compra_anim->set_int("estado", 1);
        accion(c.abrir);
        EXPECT_TRUE((s->*c.panel)->active_self());
        EXPECT_TRUE((s->*c.scroll)->active_self());
        // 2 means that no message is up. Resetting it together with the flags makes the next
        // request show at once instead of blinking.
        EXPECT_EQ(s->cambiar_animacion_panel, 2);
        EXPECT_EQ(s->p_escudo, 2);
        EXPECT_EQ(estado(), 2);
        EXPECT_EQ(t.est->p_compra_anim->get_int("estado"), 2);
        EXPECT_TRUE(s->p_sin_dinero_go->active_self()); // opening leaves the objects active

        // Raised again because opening has just dismissed it. Closing goes further than opening:
        // it also deactivates both panel objects.
        accion("escudo_info");
        accion(c.cerrar);
        EXPECT_FALSE((s->*c.panel)->active_self());
        EXPECT_FALSE((s->*c.scroll)->active_self());
        EXPECT_FALSE(s->p_sin_dinero_go->active_self());
        EXPECT_FALSE(t.est->p_compra_go->active_self());
        EXPECT_EQ(s->p_escudo, 2);
        EXPECT_EQ(s->cambiar_animacion_panel, 2);
    }
}

TEST_F(StoreScreenTest, OnlyClosingTheUpgradesPanelReappliesTheButtonColours) {
    cargar();
    // Differs from the 0 the animators read before any colour is applied, so a reapplied colour is
    // visible.
    t.idioma->color_btn = 6;
    for (const char* cerrar : {"Cerrar_store_super_power_ups", "Cerrar_store_mapas",
                               "Cerrar_store_power_ups_especial"}) {
        accion(cerrar);
        EXPECT_EQ(t.idioma->btn_home_anim->get_int("btn_home"), 0) << cerrar;
    }
    accion("Cerrar_store_power_ups");
    EXPECT_EQ(t.idioma->btn_home_anim->get_int("btn_home"), 6);
    EXPECT_EQ(t.idioma->btn_play_anim->get_int("btn_play"), 6);
}

TEST_F(StoreScreenTest, OpeningTheSkillsPanelOnAFreshInstallWritesTheSkillDefaults) {
    cargar();
    // An absent key stands for a fresh install; opening the panel then fills in the defaults,
    // among them 10 for this key.
    prefs().delete_key("t_h_esc");
    accion("Store_power_ups_especial");
    EXPECT_EQ(prefs().get_int("t_h_esc"), 10);
    EXPECT_EQ(prefs().get_int("n_habilidad"), 9);
}

TEST_F(StoreScreenTest, AMissingPanelSkipsTheRestOfItsButtonAndIsLogged) {
    // Creation tolerates this gap, unlike a missing label, so the screen is live and the failure
    // comes later, when the button needs the scroll bar.
    cargar([](Store& st) { st.Scroll_bar_mapas = nullptr; });
    ASSERT_TRUE(s->pantalla_store);
    accion("escudo_info");
    // A real Button is used here instead of accion, because the test is about how a click reports
    // an action that fails halfway.
    Object& boton = w.create("btn_mapas");
    boton.add<Canvas>();
    Button& b = boton.add<Button>();
    b.add_action("Store.Store_mapas");
    // Cleared so that an earlier line naming the same action cannot satisfy the search below.
    log_sink().clear();
    // The click still counts as handled although its action did not finish.
    EXPECT_TRUE(b.click());
    // The steps before the missing scroll bar ran; the failure is reported, not thrown.
    EXPECT_EQ(s->cambiar_animacion_panel, 2);
    EXPECT_TRUE(s->p_mapas_go->active_self());
    bool registrado = false;
    for (const std::string& linea : log_sink().lines())
        registrado = registrado || linea.find("Store.Store_mapas") != std::string::npos;
    EXPECT_TRUE(registrado);
    frames(2); // and the screen goes on
    EXPECT_TRUE(s->pantalla_store);
}

// ---------------------------------------------------------------- message panel

TEST_F(StoreScreenTest, MessageRequestsShowOrBlink) {
    cargar();
    // First request of the scene: shown at once.
    EXPECT_TRUE(s->Pedir_mensaje(&Store::p_escudo));
    EXPECT_EQ(estado(), 1);
    EXPECT_EQ(s->cambiar_animacion_panel, 1);
    // The same item again: no blink.
    EXPECT_TRUE(s->Pedir_mensaje(&Store::p_escudo));
    // Another item while it is up: hidden at once, shown again 0.2 s later; only its flag is 1.
    EXPECT_FALSE(s->Pedir_mensaje(&Store::p_c_volcan_1));
    EXPECT_EQ(estado(), 2);
    EXPECT_EQ(s->p_escudo, 2);
    EXPECT_EQ(s->p_c_volcan_1, 1);
    // Stays 1 during the blink: the panel counts as up although its animator is hidden for the
    // moment.
    EXPECT_EQ(s->cambiar_animacion_panel, 1);
    // Halfway through the 0.2 s wait the panel must still be hidden; the next wait takes the total
    // to 0.25 s, past its end.
    seconds(0.1);
    EXPECT_EQ(estado(), 2);
    seconds(0.15);
    EXPECT_EQ(estado(), 1);
    // The first item again: blinks again.
    EXPECT_FALSE(s->Pedir_mensaje(&Store::p_escudo));
    seconds(0.3);
    EXPECT_EQ(estado(), 1);

    // OK dismisses without touching the flags: the next item shows at once, and so does the
    // one before it, whose flag is still 1.
    accion("Btn_okay");
    EXPECT_EQ(estado(), 2);
    EXPECT_EQ(s->cambiar_animacion_panel, 2);
    // After OK the requests depend on leftovers. Showing at once raises the item's own flag
    // without lowering the others, so p_escudo is still 1 after p_tesoro is shown and its request
    // finds nothing to blink for.
    EXPECT_EQ(s->p_escudo, 1);
    EXPECT_TRUE(s->Pedir_mensaje(&Store::p_tesoro));
    EXPECT_TRUE(s->Pedir_mensaje(&Store::p_escudo));

    // A tab press between two requests resets everything.
    accion("Boton_power_up_3");
    EXPECT_EQ(s->p_escudo, 2);
    EXPECT_EQ(s->p_tesoro, 2);
    EXPECT_TRUE(s->Pedir_mensaje(&Store::p_tesoro));
}

TEST_F(StoreScreenTest, OverlappingBlinksAreNotCancelled) {
    cargar();
    s->Pedir_mensaje(&Store::p_escudo);
    // Starts the first blink, due to end 0.2 s from here.
    s->Pedir_mensaje(&Store::p_tesoro);
    frames(6);
    // Six frames later, so this second blink is due at about 0.3 s on the same clock, 0.1 s after
    // the first one.
    s->Pedir_mensaje(&Store::p_capa);
    EXPECT_EQ(estado(), 2);
    // The first blink ends at its own 0.2 s and shows the panel although the second is pending.
    seconds(0.15);
    EXPECT_EQ(estado(), 1);
    // Hidden by hand: the first blink has already set 1, and without this the second one's effect
    // could not be told apart.
    s->p_sin_dinero_anim->set_int("estado", 2);
    seconds(0.1);
    EXPECT_EQ(estado(), 1); // and the second ends shown as well
}

TEST_F(StoreScreenTest, MessageTextsByLanguage) {
    cargar();
    struct Caso {
        int idioma;
        std::string sin_dinero;
        std::string maximo;
    };
    const Caso casos[] = {
        {1, sin_dinero_en, maximo_en},
        {2, "No tienes suficiente dinero \nJuega para conseguir más o mira anuncios",
         "Tienes la cantidad máxima de este power up"},
        {3, "Vous n'avez pas assez d'argent \nJouez pour plus ou regarder des publicités",
         "Vous avez ce pouvoir au maximum"},
        {4, "Non hai abbastanza soldi \nGioca per ottenere di più o guardare gli annunci",
         "Hai la massima quantità di questo potere"},
        {5, "Você não tem dinheiro suficiente \nJogue para obter mais ou assista a anúncios",
         "Você tem a quantidade máxima dessa power up"},
    };
    for (const Caso& c : casos) {
        // Set on the component and used without a frame in between, because the frame step would
        // reload the stored language 1 over it.
        t.idioma->idioma_n = c.idioma;
        s->Sin_dinero();
        EXPECT_EQ(mensaje(), c.sin_dinero);
        s->Maximo_power_up();
        EXPECT_EQ(mensaje(), c.maximo);
    }
    // Outside 1..5 the panel opens with the text it had.
    for (int fuera : {0, 6, -3}) {
        t.idioma->idioma_n = fuera;
        // Deactivated so that the check below proves the message opened the panel even though it
        // had no text to write.
        s->p_sin_dinero_go->set_active(false);
        s->Sin_dinero();
        EXPECT_TRUE(s->p_sin_dinero_go->active_self());
        // The last text written was the Portuguese maximum message, and an unknown language leaves
        // it in place.
        EXPECT_EQ(mensaje(), casos[4].maximo);
    }
    // The maximum-stock message leaves the show-or-blink state alone.
    s->cambiar_animacion_panel = 2;
    s->p_escudo_c = 1;
    s->Maximo_power_up();
    EXPECT_EQ(s->cambiar_animacion_panel, 2);
    EXPECT_EQ(s->p_escudo_c, 1);
}

// ---------------------------------------------------------------- stock purchases

struct CompraEsperada {
    const char* operacion;
    int Store::*stock;
    const char* clave;
    int suma;
    int precio;
    int Store::*bandera;
};

// Each stock purchase: its operation, the stock field and key, the quantity, the price and the
// panel flag it raises.
const CompraEsperada compras[] = {
    {"Comprar_super_escudo", &Store::c_super_escudo, "c_super_escudo", 1, 500, &Store::p_escudo_c},
    {"Comprar_super_tesoro", &Store::c_super_tesoro, "c_super_tesoro", 1, 2000, &Store::p_tesoro_c},
    {"Comprar_super_duplicador", &Store::c_super_duplicador, "c_super_duplicador", 1, 2000,
     &Store::p_duplicador_c},
    {"Comprar_super_capa", &Store::c_super_capa, "c_super_capa", 1, 1000, &Store::p_capa_c},
    {"Comprar_super_estrella", &Store::c_super_estrella, "c_super_estrella", 1, 1000,
     &Store::p_estrella_c},
    {"Comprar_super_doble_salto", &Store::c_super_doble_salto, "c_super_doble_salto", 1, 500,
     &Store::p_doble_salto_c},
    {"Comprar_super_iman", &Store::c_super_iman, "c_super_iman", 1, 2000, &Store::p_iman_c},
    {"Comprar_super_bomba", &Store::c_super_bomba, "c_super_bomba", 1, 1000, &Store::p_bomba_c},
    {"Comprar_super_revivir", &Store::revive, "revive", 1, 3000, &Store::p_revive_c},
    {"Comprar_super_pack_escudo", &Store::c_super_escudo, "c_super_escudo", 5, 2250,
     &Store::p_escudo_c},
    {"Comprar_super_pack_tesoro", &Store::c_super_tesoro, "c_super_tesoro", 5, 9000,
     &Store::p_tesoro_c},
    {"Comprar_super_pack_duplicador", &Store::c_super_duplicador, "c_super_duplicador", 5, 9000,
     &Store::p_duplicador_c},
    {"Comprar_super_pack_capa", &Store::c_super_capa, "c_super_capa", 5, 4000, &Store::p_capa_c},
    {"Comprar_super_pack_estrella", &Store::c_super_estrella, "c_super_estrella", 5, 4000,
     &Store::p_estrella_c},
    {"Comprar_super_pack_doble_salto", &Store::c_super_doble_salto, "c_super_doble_salto", 5, 2250,
     &Store::p_doble_salto_c},
    {"Comprar_super_pack_iman", &Store::c_super_iman, "c_super_iman", 5, 9000, &Store::p_iman_c},
    {"Comprar_super_pack_bomba", &Store::c_super_bomba, "c_super_bomba", 5, 4000,
     &Store::p_bomba_c},
    {"Comprar_super_pack_revivir", &Store::revive, "revive", 5, 13500, &Store::p_revive_c},
};

TEST_F(StoreScreenTest, EveryPurchaseBuysAtExactlyItsPriceAndNotBelow) {
    cargar();
    for (const CompraEsperada& c : compras) {
        SCOPED_TRACE(c.operacion);
        // One coin short: the no-money message, nothing changes.
        s->*c.stock = 10;
        prefs().set_int(c.clave, 10);
        // Prices here are small whole numbers, which a float holds exactly, so price - 1 really is
        // one coin short: 499 for the single shield.
        prefs().set_float("Monedas_totales", static_cast<float>(c.precio - 1));
        // Emptied so that the text found afterwards was written by this purchase and not left over
        // from the row before.
        s->txt_obtener_dinero->text = "";
        accion(c.operacion);
        EXPECT_EQ(s->*c.stock, 10);
        EXPECT_EQ(prefs().get_int(c.clave), 10);
        EXPECT_EQ(balance(), c.precio - 1);
        EXPECT_EQ(mensaje(), sin_dinero_en);
        EXPECT_EQ(s->*c.bandera, 1);
        // Takes the panel down, so the next refusal in the loop starts from the same state.
        accion("Btn_okay");

        // Exactly the price: bought, balance 0, no message.
        prefs().set_float("Monedas_totales", static_cast<float>(c.precio));
        s->txt_obtener_dinero->text = "";
        accion(c.operacion);
        EXPECT_EQ(s->*c.stock, 10 + c.suma);
        EXPECT_EQ(prefs().get_int(c.clave), 10 + c.suma);
        EXPECT_EQ(balance(), 0);
        // The results component's copy follows the stored balance after a sale.
        EXPECT_EQ(t.est->Monedas_totales, 0);
        EXPECT_EQ(mensaje(), "");
    }
}

TEST_F(StoreScreenTest, StockLimitsOfSinglesAndPacks) {
    cargar();
    struct Caso {
        const char* operacion;
        int stock_antes;
        int stock_despues; // equal to stock_antes when refused
    };
    // A pack is refused when it would pass 99: 94 + 5 is 99 and sells, 95 + 5 is 100 and does not,
    // while a single still takes 95 to 96. A stock already above the limit, such as 150, is
    // refused but not cut back.
    const Caso casos[] = {
        {"Comprar_super_escudo", 98, 99},       {"Comprar_super_escudo", 99, 99},
        {"Comprar_super_pack_escudo", 94, 99},  {"Comprar_super_pack_escudo", 95, 95},
        {"Comprar_super_escudo", 95, 96},       {"Comprar_super_revivir", 98, 99},
        {"Comprar_super_pack_revivir", 95, 95}, {"Comprar_super_escudo", 150, 150},
        {"Comprar_super_pack_bomba", 150, 150},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.operacion) + " at " + std::to_string(c.stock_antes));
        // The rows span three items, so the operation's name selects the stock field; a new row
        // for another item needs its own case here, or it would test the shield.
        const bool revive = std::string(c.operacion).find("revivir") != std::string::npos;
        const bool bomba = std::string(c.operacion).find("bomba") != std::string::npos;
        int Store::*stock = revive  ? &Store::revive
                            : bomba ? &Store::c_super_bomba
                                    : &Store::c_super_escudo;
        // Just the field is set, not its key, so this also shows that the limit is judged on the
        // field, while the balance comes from the key.
        s->*stock = c.stock_antes;
        prefs().set_float("Monedas_totales", 50000);
        s->txt_obtener_dinero->text = "";
        accion(c.operacion);
        EXPECT_EQ(s->*stock, c.stock_despues);
        if (c.stock_despues == c.stock_antes) {
            EXPECT_EQ(mensaje(), maximo_en);
            EXPECT_EQ(balance(), 50000);
        } else {
            EXPECT_LT(balance(), 50000);
        }
    }
    // At the limit the maximum-stock message wins even with too little money.
    s->c_super_capa = 99;
    prefs().set_float("Monedas_totales", 0);
    accion("Comprar_super_capa");
    EXPECT_EQ(mensaje(), maximo_en);
}

// Every purchase against its own limit: a single is sold up to a stock of 99, a pack of five
// while the stock is at most 94.
TEST_F(StoreScreenTest, EveryPurchaseStopsAtItsOwnLimit) {
    cargar();
    for (const CompraEsperada& c : compras) {
        SCOPED_TRACE(c.operacion);
        const int ultimo = c.suma == 1 ? 98 : 94; // the last stock that may still buy
        // Tries the last stock that sells and the first that does not, for instance 94 and 95 for
        // a pack, so a limit off by one in either direction fails.
        for (const int antes : {ultimo, ultimo + 1}) {
            const bool vende = antes == ultimo;
            s->*c.stock = antes;
            prefs().set_int(c.clave, antes);
            // More than the dearest price of 13500, so a refusal here can come from the stock
            // limit alone.
            prefs().set_float("Monedas_totales", 50000);
            s->txt_obtener_dinero->text = "";
            accion(c.operacion);
            EXPECT_EQ(s->*c.stock, vende ? antes + c.suma : antes) << antes;
            EXPECT_EQ(balance(), vende ? 50000 - c.precio : 50000) << antes;
            EXPECT_EQ(mensaje(), vende ? "" : maximo_en) << antes;
            // A sale shows no message, so there is a panel to take down just after a refusal.
            if (!vende) accion("Btn_okay");
        }
    }
}

TEST_F(StoreScreenTest, APurchaseWritesStockAndBalanceInOneCommit) {
    cargar();
    prefs().set_float("Monedas_totales", 600);
    // Lets the frame commit the balance set above. Without it the store would be dirty already,
    // and the check after the purchase would prove nothing.
    frames(1);
    ASSERT_FALSE(prefs().dirty());
    accion("Comprar_super_escudo");
    // Both changes are pending together before the frame ends ...
    EXPECT_TRUE(prefs().dirty());
    EXPECT_EQ(prefs().get_int("c_super_escudo"), 1);
    EXPECT_EQ(balance(), 100);
    // ... and the end-of-frame commit takes both, leaving nothing for a later frame.
    w.frame(frame_dt);
    EXPECT_FALSE(prefs().dirty());
    EXPECT_EQ(prefs().get_int("c_super_escudo"), 1);
    EXPECT_EQ(balance(), 100);
}

TEST_F(StoreScreenTest, EverySpendReadsTheStoredBalance) {
    cargar();
    // A stale high field does not pay; a key raised elsewhere does.
    prefs().set_float("Monedas_totales", 400);
    // The field claims 100000 while the key holds 400, less than the price of 500. The refusal
    // shows that the key decides, and that the purchase reloads the field from it.
    t.est->Monedas_totales = 100000;
    s->Comprar_super_escudo();
    EXPECT_EQ(s->c_super_escudo, 0);
    EXPECT_EQ(t.est->Monedas_totales, 400);
    // The field still says 400; the sale works because the key is read again, leaving 900 - 500 =
    // 400.
    prefs().set_float("Monedas_totales", 900);
    s->Comprar_super_escudo();
    EXPECT_EQ(s->c_super_escudo, 1);
    EXPECT_EQ(balance(), 400);
    // A negative balance (a hand-edited store) refuses and stays as it was.
    prefs().set_float("Monedas_totales", -5000);
    s->Comprar_super_escudo();
    s->Comprar_volcan_1();
    EXPECT_EQ(s->c_super_escudo, 1);
    EXPECT_EQ(balance(), -5000);
    EXPECT_EQ(prefs().get_int("volcan_compra"), 0);
}

TEST_F(StoreScreenTest, OnlyTheCoinDoublerPurchasesResetEveryFlagBeforeShowing) {
    cargar();
    prefs().set_float("Monedas_totales", 0);
    for (const CompraEsperada& c : compras) {
        SCOPED_TRACE(c.operacion);
        // Compares the flag's member pointer, which matches both the single and the pack of the
        // coin doubler.
        const bool duplicador = c.bandera == &Store::p_duplicador_c;
        // Marks the panel as down to force the show-at-once path. A blink lowers the other flags
        // by itself and would hide the difference under test.
        s->cambiar_animacion_panel = 2;
        // The info button's flag for the bomb, not the p_bomba_c that purchases raise, so no row
        // sets it on its own and a change to 2 can come from a reset alone.
        s->p_bomba = 1;
        accion(c.operacion);
        EXPECT_EQ(s->*c.bandera, 1);
        EXPECT_EQ(s->p_bomba, duplicador ? 2 : 1);
        EXPECT_EQ(estado(), 1);
    }
}

TEST_F(StoreScreenTest, ASingleThenItsPackShareOneFlag) {
    cargar();
    prefs().set_float("Monedas_totales", 0);
    s->Comprar_super_iman();
    EXPECT_EQ(estado(), 1);
    // The single has already raised p_iman_c, so the pack counts as the same item and the panel
    // stays up.
    s->Comprar_super_pack_iman(); // same flag: no blink
    EXPECT_EQ(estado(), 1);
    s->Comprar_super_pack_tesoro(); // another item: blinks
    EXPECT_EQ(estado(), 2);
}

// ---------------------------------------------------------------- maps and previews

TEST_F(StoreScreenTest, MapPurchases) {
    cargar();
    struct Caso {
        const char* operacion;
        const char* clave;
        int Store::*campo;
        Ref<Object> Store::*boton;
        int precio;
        int Store::*bandera;
    };
    // A map is owned once and for good, so its key is a state and not a quantity: 0 is not bought
    // and 2 is bought.
    const Caso casos[] = {
        {"Comprar_bosque_azul_2", "bosque_azul_2_compra", &Store::bosque_azul_2_compra,
         &Store::Btn_compra_bosque_azul_2, 25000, &Store::p_c_bosque_azul_2},
        {"Comprar_bosque_morado_2", "bosque_morado_2_compra", &Store::bosque_morado_2_compra,
         &Store::Btn_compra_bosque_morado_2, 25000, &Store::p_c_bosque_morado_2},
        {"Comprar_bosque_seco_2", "bosque_seco_2_compra", &Store::bosque_seco_2_compra,
         &Store::Btn_compra_bosque_seco_2, 25000, &Store::p_c_bosque_seco_2},
        {"Comprar_volcan_1", "volcan_compra", &Store::volcan_compra, &Store::Btn_compra_volcan_1,
         50000, &Store::p_c_volcan_1},
    };
    // A fresh install: nothing bought, every buy button visible.
    for (const Caso& c : casos) {
        EXPECT_EQ(s->*c.campo, 0) << c.operacion;
        EXPECT_TRUE((s->*c.boton)->active_self()) << c.operacion;
    }
    // Index loop, because the check after each sale needs to look at the maps further down the
    // table.
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.operacion);
        prefs().set_float("Monedas_totales", static_cast<float>(c.precio - 1));
        accion(c.operacion);
        EXPECT_EQ(prefs().get_int(c.clave), 0);
        EXPECT_EQ(s->*c.bandera, 1);
        EXPECT_EQ(mensaje(), sin_dinero_en);
        EXPECT_TRUE((s->*c.boton)->active_self());

        prefs().set_float("Monedas_totales", static_cast<float>(c.precio));
        // The refusal above has left the message up; that does not stop the same button from
        // buying once the money is there.
        accion(c.operacion);
        EXPECT_EQ(prefs().get_int(c.clave), 2);
        EXPECT_EQ(s->*c.campo, 2);
        EXPECT_EQ(balance(), 0);
        EXPECT_FALSE((s->*c.boton)->active_self());
        // Only the maps bought so far are hidden.
        for (size_t j = i + 1; j < std::size(casos); ++j)
            EXPECT_TRUE((s->*casos[j].boton)->active_self()) << casos[j].operacion;

        // A press that still reaches a bought map's button charges nothing.
        prefs().set_float("Monedas_totales", 80000);
        (s->*c.boton)->set_active(true);
        accion(c.operacion);
        EXPECT_EQ(balance(), 80000);
        EXPECT_EQ(prefs().get_int(c.clave), 2);
        (s->*c.boton)->set_active(false);
    }
}

TEST_F(StoreScreenTest, MapPreviewsPlayForOneSecondEach) {
    cargar();
    const std::pair<const char*, Ref<Animator> Store::*> vistas[] = {
        {"Bosque_animado", &Store::bosque_normal_anim},
        {"Bosque_seco_1_animado", &Store::bosque_seco_1_anim},
        {"Bosque_seco_2_animado", &Store::bosque_seco_2_anim},
        {"Bosque_azul_1_animado", &Store::bosque_azul_1_anim},
        {"Bosque_azul_2_animado", &Store::bosque_azul_2_anim},
        {"Bosque_morado_1_animado", &Store::bosque_morado_1_anim},
        {"Bosque_morado_2_animado", &Store::bosque_morado_2_anim},
        {"Bosque_oscuro_1_animado", &Store::bosque_oscuro_1_anim},
        {"Montana_animada", &Store::Montana_1_anim},
        {"Desierto_animado", &Store::Desierto_1_anim},
        {"Hielo_animado", &Store::Hielo_1_anim},
        {"Volcan_animado", &Store::Volcan_1_anim},
        {"Playa_animado", &Store::Playa_1_anim},
    };
    // The previews are started with no frame between them and run side by side, each on its own
    // animator. Starting one must not end another.
    for (auto [operacion, anim] : vistas) {
        accion(operacion);
        EXPECT_EQ((s->*anim)->get_int("Cambio_anim"), 1) << operacion;
    }
    // 63 frames, just past the one second that a preview lasts.
    seconds(1.05);
    for (auto [operacion, anim] : vistas)
        EXPECT_EQ((s->*anim)->get_int("Cambio_anim"), 0) << operacion;

    // A second press within the second: the first sequence still ends at its own second.
    accion("Volcan_animado");
    seconds(0.5);
    // Half a second into the first preview. The second one would run until 1.5 s, but the first
    // ends at 1 s and clears the parameter for both; the check comes at 1.05 s.
    accion("Volcan_animado");
    seconds(0.55);
    EXPECT_EQ(s->Volcan_1_anim->get_int("Cambio_anim"), 0);
}

// ---------------------------------------------------------------- labels

TEST_F(StoreScreenTest, PanelLabelsByLanguage) {
    struct Caso {
        int idioma;
        const char* bomba;
        const char* corazon;
        const char* montana;
        const char* vendido;
        const char* duracion;
        const char* cantidad;
        const char* aparece;
        const char* mapas;
    };
    const Caso casos[] = {
        {1, "Bomb", "Heart", "Montana", "Sold", "Duration", "Quantity", "Appears", "Maps"},
        {2, "Bomba", "Corazón", "Montaña", "Vendido", "Duración", "Cantidad", "Aparece", "Mapas"},
        {3, "Bombe", "Coeur", "Montagne", "Vendue", "Durée", "Quantité", "Apparaît", "Carte"},
        {4, "Pompa", "cuore", "Montagna", "venduto", "Durata", "Quantità", "Appare", "Mappe"},
        {5, "Bomb", "Coração", "Montanha", "Vendido", "Duração", "Quantidade", "Parece", "Mapas"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        prefs().set_int("idioma_n", c.idioma);
        // Panel labels are written at creation, so each language needs a new load; changing the
        // key on an open screen would leave them alone.
        cargar();
        for (auto campo : {&Store::txt_bomba_1, &Store::txt_bomba_2, &Store::txt_bomba_3})
            EXPECT_EQ((s->*campo)->text, c.bomba);
        EXPECT_EQ(s->txt_corazon_n_1->text, c.corazon);
        EXPECT_EQ(s->txt_corazon_n_2->text, c.corazon);
        EXPECT_EQ(s->txt_montana->text, c.montana);
        // The four maps for sale carry the sold word from creation on, whether or not they are
        // bought.
        for (auto campo : {&Store::txt_compra_bosque_azul_2, &Store::txt_compra_bosque_morado_2,
                           &Store::txt_compra_bosque_seco_2, &Store::txt_compra_volcan_1})
            EXPECT_EQ((s->*campo)->text, c.vendido);
        for (auto campo : {&Store::txt_duracion_1, &Store::txt_duracion_3, &Store::txt_duracion_8})
            EXPECT_EQ((s->*campo)->text, c.duracion);
        // The treasure and honey lines are not timed, so their captions read quantity and appears
        // where the others say duration.
        EXPECT_EQ(s->txt_duracion_2->text, c.cantidad);
        EXPECT_EQ(s->txt_duracion_9->text, c.aparece);
        EXPECT_EQ(s->txt_btn_mapas->text, c.mapas);
        EXPECT_EQ(s->txt_btn_mapas_panel->text, c.mapas);
    }
    // Spot checks of the English names, field by field.
    prefs().set_int("idioma_n", 1);
    cargar();
    const std::pair<Ref<Text> Store::*, const char*> ingles[] = {
        {&Store::txt_moneda_doble_1, "Coin duplicator"},
        {&Store::txt_estrella_2, "Score duplicator"},
        {&Store::txt_iman_3, "Magnet"},
        {&Store::txt_doble_salto_1, "Double jump"},
        {&Store::txt_nombre_miel, "Honey"},
        {&Store::txt_caja_normal, "Mystery box"},
        {&Store::txt_nivel_9, "Level"},
        {&Store::txt_bosque_1, "Spring forest"},
        {&Store::txt_bosque_seco_2, "Autumn forest 2"},
        {&Store::txt_bosque_oscuro_1, "Dark forest"},
        {&Store::txt_playa, "Beach"},
        {&Store::txt_gratis, "Free"},
    };
    for (auto [campo, texto] : ingles)
        EXPECT_EQ((s->*campo)->text, texto);
}

TEST_F(StoreScreenTest, NoLanguageYetLeavesTheSceneLabels) {
    prefs().set_int("idioma_n", 0);
    // A marker text, since an untouched label is otherwise empty and could not be told from one
    // that was cleared.
    cargar([](Store& st) { st.txt_montana->text = "scene"; });
    EXPECT_TRUE(s->pantalla_store);
    EXPECT_EQ(s->txt_montana->text, "scene");
    EXPECT_EQ(s->txt_bomba_1->text, "");
    // A language chosen later does not relabel the open screen.
    prefs().set_int("idioma_n", 2);
    frames(2);
    EXPECT_EQ(s->txt_montana->text, "scene");
}

// ---------------------------------------------------------------- info texts

TEST_F(StoreScreenTest, EveryInfoButtonShowsItsTextWithItsFlag) {
    cargar();
    // A plain power-up and its super version name the same flag but show different texts, so the
    // flag alone does not tell which text is up.
    struct Caso {
        const char* operacion;
        int Store::*bandera;
        const char* texto;
    };
    const Caso casos[] = {
        {"Bosque_info", &Store::p_bosque_1, "Forest in spring is fenu's favorite"},
        {"Bosque_seco_1_info", &Store::p_bosque_seco_1, "The forest with the appearance of autumn"},
        {"Bosque_seco_2_info", &Store::p_bosque_seco_2, "The forest with the appearance of autumn"},
        {"Bosque_azul_1_info", &Store::p_bosque_azul_1,
         "Only blue-leaved trees grow in this forest"},
        {"Bosque_azul_2_info", &Store::p_bosque_azul_2,
         "Only blue-leaved trees grow in this forest"},
        {"Bosque_morado_1_info", &Store::p_bosque_morado_1,
         "Only purple-leaved trees grow in this forest"},
        {"Bosque_morado_2_info", &Store::p_bosque_morado_2,
         "Only purple-leaved trees grow in this forest"},
        {"Bosque_oscuro_1_info", &Store::p_bosque_oscuro_1,
         "Only dark green leafy trees grow in this forest"},
        {"Montana_1_info", &Store::p_montana,
         "Fenu's journey has taken him to visit the mountains near the forest"},
        {"Desierto_1_info", &Store::p_desierto,
         "Fenu's journey has led him to visit this desert that is located between the United "
         "States and Mexico"},
        {"Hielo_1_info", &Store::p_hielo,
         "Fenu's trip has taken him to visit the frozen climate of the North Pole"},
        {"Volcan_1_info", &Store::p_volcan_1, "Fenu's trip has led him to visit a volcanic area"},
        {"Playa_1_info", &Store::p_playa_1, "Fenu's trip has taken him to visit the beach"},
        {"Miel_info", &Store::p_miel, "When you take it it will give you a random power up"},
        {"escudo_info", &Store::p_escudo, "The shield makes you temporarily invincible"},
        {"super_escudo_info", &Store::p_escudo, "This shield protects you from a hit"},
        {"tesoro_info", &Store::p_tesoro, "You will find a generous amount of money inside it"},
        {"super_tesoro_info", &Store::p_tesoro, "Double the amount of money in treasures"},
        {"duplicador_info", &Store::p_duplicador, "Doubles the value of coins temporarily"},
        {"super_duplicador_info", &Store::p_duplicador, "Double the value of coins during a game"},
        {"capa_info", &Store::p_capa,
         "The cloak makes you invincible and advance you a few meters"},
        {"super_capa_info", &Store::p_capa,
         "The super cloak makes you invincible and advance you hundreds of meters"},
        {"estrella_info", &Store::p_estrella, "Temporarily multiply the score by 2"},
        {"super_estrella_info", &Store::p_estrella, "Multiply the score by 2 during a game"},
        {"doble_salto_info", &Store::p_doble_salto,
         "Allows you to jump 2 continuous times temporarily"},
        {"super_doble_salto_info", &Store::p_doble_salto,
         "Allows you to jump 2 continuous times during a game"},
        {"iman_info", &Store::p_iman, "Attract coins to you temporarily"},
        {"super_iman_info", &Store::p_iman, "Attract coins to you during a game"},
        {"bomba_info", &Store::p_bomba,
         "Allows you to temporarily drop bombs that destroy obstacles and enemies"},
        {"super_bomba_info", &Store::p_bomba,
         "Allows you to drop 10 bombs that destroy obstacles and enemies"},
        {"revive_info", &Store::p_revive, "Allows you to revive"},
        {"caja_normal_info", &Store::p_caja, "Inside you will find random objects"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.operacion);
        // Takes the panel down first. Otherwise a request with a different flag would blink and
        // leave the animator at 2 instead of the 1 expected below.
        accion("Btn_okay");
        // OK hides the panel through its animator; the object is deactivated here to prove that
        // the info button activates it.
        s->p_sin_dinero_go->set_active(false);
        accion(c.operacion);
        EXPECT_TRUE(s->p_sin_dinero_go->active_self());
        EXPECT_EQ(mensaje(), c.texto);
        EXPECT_EQ(s->*c.bandera, 1);
        EXPECT_EQ(estado(), 1);
    }
}

TEST_F(StoreScreenTest, InfoButtonsQuotedInOtherLanguages) {
    cargar();
    struct Caso {
        const char* operacion;
        int idioma;
        const char* texto;
    };
    const Caso casos[] = {
        {"Bosque_info", 2, "El bosque en primavera es el preferido de fenu"},
        {"Bosque_info", 3, "La forêt au printemps est la préférée de Fenu"},
        {"Bosque_info", 4, "La foresta in primavera è la preferita di Fenu"},
        {"Bosque_info", 5, "Floresta na primavera é o favorito de fenu"},
        {"Montana_1_info", 2,
         "El viaje de fenu lo ha llevado a visitar las montañas cercanas al bosque"},
        {"Montana_1_info", 3,
         "Le voyage de Fenu l'a amené à visiter les montagnes près de la forêt"},
        {"Montana_1_info", 4,
         "Il viaggio di Fenu lo ha portato a visitare le montagne vicino alla foresta"},
        {"Montana_1_info", 5, "A jornada de Fenu o levou a visitar as montanhas perto da floresta"},
        {"Bosque_oscuro_1_info", 2, "En este bosque solo crecen árboles de hojas verde oscuro "},
        {"super_escudo_info", 3, "Ce bouclier vous protège contre 1 coup"},
    };
    for (const Caso& c : casos) {
        // Changed on the component with no frame before the check, as a frame would bring back the
        // stored English.
        t.idioma->idioma_n = c.idioma;
        accion(c.operacion);
        // The text is written at once even when the panel blinks, so it can be read without
        // waiting for the panel to return.
        EXPECT_EQ(mensaje(), c.texto) << c.operacion << " " << c.idioma;
    }
    // Every info text exists in every language, and a number outside 1..5 keeps the old text.
    const std::string antes = mensaje();
    t.idioma->idioma_n = 0;
    accion("Hielo_1_info");
    EXPECT_EQ(mensaje(), antes);
    EXPECT_EQ(estado(), 2); // another item while up: the panel blinks all the same
}

TEST_F(StoreScreenTest, InfoButtonVariations) {
    cargar();
    // Plain power-up buttons close the upgrade dialog; super, honey, map, heart and box do not.
    for (const char* cierra : {"escudo_info", "tesoro_info", "duplicador_info", "capa_info",
                               "estrella_info", "doble_salto_info", "iman_info", "bomba_info"}) {
        // Raised again for each button, since the one before it has just closed the dialog.
        t.est->p_compra_anim->set_int("estado", 1);
        accion(cierra);
        EXPECT_EQ(t.est->p_compra_anim->get_int("estado"), 2) << cierra;
    }
    // One or two buttons stand for each group that leaves the dialog alone.
    for (const char* deja : {"super_escudo_info", "super_bomba_info", "Miel_info", "Volcan_1_info",
                             "revive_info", "caja_normal_info"}) {
        t.est->p_compra_anim->set_int("estado", 1);
        accion(deja);
        EXPECT_EQ(t.est->p_compra_anim->get_int("estado"), 1) << deja;
    }

    // A plain power-up and its super share one flag: switching between them does not blink.
    accion("Btn_okay");
    accion("capa_info");
    // Both use p_capa, so the second request finds its own flag raised and the panel stays up with
    // the new text.
    accion("super_capa_info");
    EXPECT_EQ(estado(), 1);

    // The super shield and the coin doubler reset every flag when they show at once.
    for (const char* reinicia : {"super_escudo_info", "duplicador_info"}) {
        // The reset under test belongs to the show-at-once path, so the panel has to be down
        // before each press.
        accion("Btn_okay");
        // Any flag unrelated to the pressed button would do; it is lowered just when the button
        // resets them all.
        s->p_montana = 1;
        accion(reinicia);
        EXPECT_EQ(s->p_montana, 2) << reinicia;
    }
    accion("Btn_okay");
    s->p_montana = 1;
    // The counterexample: the plain shield takes the same show-at-once path but leaves the other
    // flags as they were.
    accion("escudo_info");
    EXPECT_EQ(s->p_montana, 1);
}

} // namespace
