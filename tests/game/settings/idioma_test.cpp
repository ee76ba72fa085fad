// The settings component's language and colour rules, and the options screen's highlights.
#include "game/settings/Control_sonido.h"
#include "game/settings/Idioma.h"
#include "game/settings/Menu_opciones.h"
#include "game/store/Store.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Animator.h"
#include "engine/ui/Widgets.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace engine;

namespace {

// Each cargar() builds a new menu scene and overwrites the pointers below, while the preferences
// carry over. Calling it twice in a test therefore acts as the next launch. Preferences that
// should affect creation have to be written before the call.
class IdiomaTest : public escena_prueba::Escena {
protected:
    void SetUp() override {
        Escena::SetUp();
        // Gives the click a length, so that is_playing() can be true right after a button is
        // pressed.
        static_cast<NullAudio&>(w.audio()).set_clip_length("click", 1);
    }

    // A menu scene: the settings component with the picker, the options labels, the click, the
    // four menu buttons it finds by name, and whatever `extra` adds.
    void cargar(std::function<void()> extra = {}, const char* settings_name = "Idioma") {
        // This calls the base class's loader, which the method of the same name here hides. The
        // lambda copies `extra` and the name pointer, so it does not rely on this call's
        // parameters staying alive.
        Escena::cargar([this, extra, settings_name] {
            cs = &crear<Control_sonido>("Control_sonido");
            idioma = &crear<Idioma>(settings_name);
            idioma->control_sonido_script = *cs;
            click = &crear<AudioSource>("click");
            click->clip = "click";
            idioma->efecto_click = *click;
            idioma->panel_idioma_inicio = crear("panel_idioma_inicio").ref();
            idioma->flecha = crear("flecha").ref();
            Object& fondo = crear("fondo_idioma_inicio");
            idioma->fondo_idioma_inicio = fondo.ref();
            idioma->fondo_idioma_inicio_anim = fondo.add<Animator>();
            idioma->boton_guardar_idioma = crear("boton_guardar_idioma").ref();
            texto_menu = &crear<Text>("texto_menu");
            // This text and "scene language" below are markers: finding them later proves the
            // component left the label alone, and finding anything else proves it wrote there.
            texto_menu->text = "scene hint";
            idioma->texto_menu = *texto_menu;
            texto_guardar = &crear<Text>("texto_btn_guardar");
            idioma->texto_btn_guardar = *texto_guardar;
            txt_idioma = &crear<Text>("txt_idioma");
            txt_idioma->text = "scene language";
            idioma->txt_idioma = *txt_idioma;
            txt_color = &crear<Text>("txt_color_boton");
            idioma->txt_color_boton = *txt_color;
            // The home, play, options and stats animators are not assigned to any field of the
            // component, so their object names matter: changing one here means the component no
            // longer finds that button. Only the credits animator is wired by reference.
            home = &crear<Animator>("btn_home");
            play = &crear<Animator>("btn_play");
            options = &crear<Animator>("btn_options");
            stats = &crear<Animator>("btn_stats");
            credit = &crear<Animator>("btn_credit");
            idioma->btn_credit_anim = *credit;
            // Runs last, so it can rename or deactivate objects made above, or wire further fields
            // on `idioma`, before the tests look at the result.
            if (extra) extra();
        });
    }

    Control_sonido* cs = nullptr;
    Idioma* idioma = nullptr;
    AudioSource* click = nullptr;
    Text* texto_menu = nullptr;
    Text* texto_guardar = nullptr;
    Text* txt_idioma = nullptr;
    Text* txt_color = nullptr;
    Animator* home = nullptr;
    Animator* play = nullptr;
    Animator* options = nullptr;
    Animator* stats = nullptr;
    Animator* credit = nullptr;
};

TEST_F(IdiomaTest, StartColoursTheMenuButtonsFoundByNameAndLabelsTheOptions) {
    // A stored 1 means the first launch is over, so creation keeps the stored settings and does
    // not start from the language picker.
    prefs().set_int("primera_vez_idioma", 1);
    prefs().set_int("color_btn", 6);
    prefs().set_int("idioma_n", 4);
    cargar();
    EXPECT_EQ(home->get_int("btn_home"), 6);
    EXPECT_EQ(play->get_int("btn_play"), 6);
    EXPECT_EQ(options->get_int("btn_option"), 6); // the parameter has no s
    EXPECT_EQ(stats->get_int("btn_stats"), 6);
    EXPECT_EQ(credit->get_int("btn_credit"), 6);
    EXPECT_EQ(txt_idioma->text, "lingua");
    EXPECT_EQ(txt_color->text, "Colore pulsante");
    // Nothing in this scene is a Store, so the component does not take it for the shop screen;
    // StoreButtonsTest covers the other case.
    EXPECT_FALSE(idioma->pantalla_store_1);
}

TEST_F(IdiomaTest, AMissingButtonSkipsOnlyItsOwnBlock) {
    prefs().set_int("primera_vez_idioma", 1);
    prefs().set_int("color_btn", 2);
    prefs().set_int("idioma_n", 2);
    cargar([this] {
        // The two failures differ: one button exists but is inactive, the other is active under a
        // different name. Both must count as missing.
        w.find("btn_home")->set_active(false); // not found by name
        w.find("btn_play")->set_name("otro");
    });
    // Asks whether the parameter was written at all, which comparing its value with a number would
    // not settle.
    EXPECT_FALSE(home->params().contains("btn_home"));
    EXPECT_FALSE(play->params().contains("btn_play"));
    EXPECT_EQ(credit->get_int("btn_credit"), 2);
    // Options and stats must still be coloured although two other lookups failed, so no failed
    // lookup may end the whole pass.
    EXPECT_EQ(options->get_int("btn_option"), 2);
    EXPECT_EQ(stats->get_int("btn_stats"), 2);
    EXPECT_EQ(txt_idioma->text, "Idioma");
}

TEST_F(IdiomaTest, ColourButtonsStoreTheirNumberAndRecolourOnlyHomeAndCredits) {
    prefs().set_int("primera_vez_idioma", 1);
    cargar();
    // Each number is what gets stored under color_btn and sent to the animators. Renumbering a row
    // would change the colour that an already stored preference selects.
    const std::pair<void (Idioma::*)(), int> filas[] = {
        {&Idioma::Btn_negro, 0},     {&Idioma::Btn_azul, 1},     {&Idioma::Btn_rojo, 2},
        {&Idioma::Btn_azul_gris, 3}, {&Idioma::Btn_cafe, 4},     {&Idioma::Btn_verde, 5},
        {&Idioma::Btn_amarillo, 6},  {&Idioma::Btn_morado_c, 7}, {&Idioma::Btn_morado_o, 8},
        {&Idioma::Btn_plata, 9}};
    for (auto [boton, numero] : filas) {
        SCOPED_TRACE(numero);
        // Undoes the volume set by the previous press, so every pass checks that its own press
        // applies the effects volume again.
        click->set_volume(1);
        (idioma->*boton)();
        EXPECT_EQ(idioma->color_btn, numero);
        // The field, the preference and the two animators must all agree right after the press,
        // with no frame run in between.
        EXPECT_EQ(prefs().get_int("color_btn"), numero);
        EXPECT_EQ(home->get_int("btn_home"), numero);
        EXPECT_EQ(credit->get_int("btn_credit"), numero);
        EXPECT_EQ(play->get_int("btn_play"), 0); // until a screen next starts
        EXPECT_TRUE(click->is_playing());
        EXPECT_FLOAT_EQ(click->volume, cs->volumen_efectos);
    }
}

TEST_F(IdiomaTest, LanguageButtonsStoreTheNumberAndRelabelTheOptions) {
    prefs().set_int("primera_vez_idioma", 1);
    cargar();
    struct Fila {
        void (Idioma::*boton)();
        int numero;
        const char* idioma;
        const char* color;
    };
    // Rows run in order from 1 to 5, and the check after the loop relies on Portuguese being last.
    const Fila filas[] = {
        {&Idioma::Btn_ingles, 1, "language", "Button color"},
        {&Idioma::Btn_espanol, 2, "Idioma", "Color de los botones"},
        {&Idioma::Btn_frances, 3, "langage", "Couleur du bouton"},
        {&Idioma::Btn_italiano, 4, "lingua", "Colore pulsante"},
        {&Idioma::Btn_portugues, 5, "linguagem", "Cor do bot\u00e3o"},
    };
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.numero);
        (idioma->*f.boton)();
        // The choice has to reach the field, the preference and both labels within the press
        // itself, since no frame is run.
        EXPECT_EQ(idioma->idioma_n, f.numero);
        EXPECT_EQ(prefs().get_int("idioma_n"), f.numero);
        EXPECT_EQ(txt_idioma->text, f.idioma);
        EXPECT_EQ(txt_color->text, f.color);
    }
    // Any other number leaves the labels as they are.
    idioma->idioma_n = 9;
    // Setting the field alone changes no label, so the relabelling method is called directly to
    // make it meet the unknown number 9.
    idioma->Cambio_de_idioma();
    // The last row pressed was number 5, so its word must still be there.
    EXPECT_EQ(txt_idioma->text, "linguagem");
}

TEST_F(IdiomaTest, NoLanguageYetKeepsTheSceneTexts) {
    // No preference is written first, so this is a first launch: the language number is 0, which
    // matches none of the five languages, and creation must not touch the labels.
    cargar();
    EXPECT_EQ(idioma->idioma_n, 0);
    EXPECT_EQ(txt_idioma->text, "scene language");
    EXPECT_EQ(texto_menu->text, "scene hint");
}

TEST_F(IdiomaTest, PickerChoiceIsStoredAtOnceButOnlySaveEndsTheFirstLaunch) {
    cargar();
    // The remaining steps act on the open picker, so the test stops here if it is closed.
    ASSERT_TRUE(idioma->panel_idioma_inicio->active_self());
    idioma->Seleccionar_idioma_3();
    EXPECT_EQ(prefs().get_int("idioma_n"), 3);
    // The highlight's animator receives the language number itself, so choosing 3 sends 3.
    EXPECT_EQ(idioma->fondo_idioma_inicio_anim->get_int("fondo"), 3);
    EXPECT_TRUE(idioma->flecha->active_self());
    EXPECT_TRUE(idioma->fondo_idioma_inicio->active_self());
    EXPECT_TRUE(idioma->boton_guardar_idioma->active_self());
    EXPECT_EQ(texto_menu->text,
              "Vous pouvez changer la langue quand vous le souhaitez dans le menu des options");
    EXPECT_EQ(texto_guardar->text, "Sauvegarder");
    idioma->Seleccionar_idioma_5(); // may change the choice before saving
    EXPECT_EQ(texto_guardar->text, "Salve");
    // Choosing stores idioma_n but not this key. The key's absence is what makes the next creation
    // count as a first launch.
    EXPECT_FALSE(prefs().has_key("primera_vez_idioma"));

    // Not saved: the next creation shows the picker again, with no highlight, and the default
    // volumes come back.
    prefs().set_float("volumen_musica", 0.1f);
    // Reloads with language 5 stored, a music volume of 0.1 stored and the first launch still
    // open.
    cargar();
    EXPECT_TRUE(idioma->panel_idioma_inicio->active_self());
    EXPECT_FALSE(idioma->fondo_idioma_inicio->active_self());
    // The stored 0.1 gives way to the default 0.5 because the first launch was not finished. The
    // language is treated differently: the stored 5 survives, as the check below shows.
    EXPECT_FLOAT_EQ(cs->volumen_musica, 0.5f);
    EXPECT_EQ(idioma->idioma_n, 5);

    // Saving closes the picker and stores 1.
    idioma->btn_guardar();
    EXPECT_FALSE(idioma->panel_idioma_inicio->active_self());
    EXPECT_FALSE(idioma->flecha->active_self());
    EXPECT_EQ(prefs().get_int("primera_vez_idioma"), 1);
    // Writes the same 0.1 as before, so the only relevant difference from the earlier reload is
    // the saved flag; this time the value must be kept.
    prefs().set_float("volumen_musica", 0.1f);
    cargar();
    EXPECT_FALSE(idioma->panel_idioma_inicio->active_self());
    EXPECT_FLOAT_EQ(cs->volumen_musica, 0.1f);

    idioma->btn_guardar_false();
    // The key is set back to 0, not removed, so code that tests has_key() would still find it.
    EXPECT_EQ(prefs().get_int("primera_vez_idioma"), 0);
}

TEST_F(IdiomaTest, PickerTextsInEveryLanguage) {
    cargar();
    const std::pair<void (Idioma::*)(), const char*> filas[] = {
        {&Idioma::Seleccionar_idioma_1, "Save"},
        {&Idioma::Seleccionar_idioma_2, "Guardar"},
        {&Idioma::Seleccionar_idioma_3, "Sauvegarder"},
        {&Idioma::Seleccionar_idioma_4, "Salva"},
        {&Idioma::Seleccionar_idioma_5, "Salve"}};
    for (auto [elegir, guardar] : filas) {
        (idioma->*elegir)();
        // Each choice overwrites the previous texts in the same scene, so the picker needs no
        // reopening between languages.
        EXPECT_EQ(texto_guardar->text, guardar);
        EXPECT_NE(texto_menu->text, "scene hint");
    }
    // The loop ends on language 5, so the hint must be the Portuguese one, accents included.
    EXPECT_EQ(texto_menu->text,
              "Voc\u00ea pode alterar o idioma sempre que quiser no menu de op\u00e7\u00f5es");
}

class StoreButtonsTest : public IdiomaTest {
protected:
    // Two of the information buttons, one on each side of a gap. The tests leave the fields
    // between them unset to see where the pass stops. Both pointers stay null until the test's own
    // `extra` fills them.
    Animator* info_primero = nullptr;
    Animator* info_ultimo = nullptr;
};

TEST_F(StoreButtonsTest, InformationButtonsFollowTheColourEveryFrameUpToAMissingOne) {
    prefs().set_int("primera_vez_idioma", 1);
    prefs().set_int("color_btn", 3);
    cargar([this] {
        // The presence of a Store object is what turns pantalla_store_1 on, and with it the pass
        // over the information buttons.
        crear<Store>("Store");
        info_primero = &crear<Animator>("btn_info_esc");
        // The fields wired here are not neighbours in the component's order. The pass colours
        // btn_info_esc, meets an unset one and ends before btn_info_caja_1.
        idioma->btn_info_esc_anim = *info_primero;
        info_ultimo = &crear<Animator>("btn_info_caja_1");
        idioma->btn_info_caja_1_anim = *info_ultimo;
    });
    EXPECT_TRUE(idioma->pantalla_store_1);
    EXPECT_EQ(info_primero->get_int("btn_info"), 3);
    // The next one in order is not set: the pass stops there, quietly, every frame.
    EXPECT_FALSE(info_ultimo->params().contains("btn_info"));
    idioma->color_btn = 8; // another component changes it
    // One frame is enough, and the preference still holds 3, so the pass must read the field and
    // not the stored value.
    frames(1);
    EXPECT_EQ(info_primero->get_int("btn_info"), 8);
}

// Every frame meets the same missing button: it is said once, and the buttons before it still
// follow the colour.
TEST_F(StoreButtonsTest, AMissingInformationButtonIsSaidOnceNotEveryFrame) {
    prefs().set_int("primera_vez_idioma", 1);
    // Cleared before loading, because the message can already appear in the scene's first frames
    // and must be included in the count.
    log_sink().clear();
    cargar([this] {
        crear<Store>("Store");
        info_primero = &crear<Animator>("btn_info_esc");
        idioma->btn_info_esc_anim = *info_primero;
    });
    // Three colours with two frames each give at least six passes over the same gap. The colour
    // check shows that reporting the gap does not switch the pass off.
    for (int color : {4, 5, 6}) {
        idioma->color_btn = color;
        frames(2);
        EXPECT_EQ(info_primero->get_int("btn_info"), color);
    }
    const auto& lines = log_sink().lines();
    // Counts matching lines rather than looking for one, since both silence and repetition are
    // failures.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("information buttons") != std::string::npos;
                            }),
              1);
}

class MenuOpcionesTest : public IdiomaTest {
protected:
    void cargar_opciones() {
        // The settings object is called "Idiomas" here instead of the default. The menu gets no
        // reference to it or to the two highlight animators, so the object names in this fixture
        // are part of what the menu depends on.
        cargar(
            [this] {
                menu = &crear<Menu_opciones>("Menu_opciones");
                color = &crear<Animator>("fondo_seleccion_color");
                bandera = &crear<Animator>("fondo_seleccion_bandera");
                // The panel is created without being deactivated, so finding it closed after
                // loading shows that the menu closed it.
                menu->p_credits = crear("p_credits").ref();
                menu->efecto_click = *click;
                menu->control_sonido_script = *cs;
            },
            "Idiomas");
    }
    Menu_opciones* menu = nullptr;
    Animator* color = nullptr;
    Animator* bandera = nullptr;
};

TEST_F(MenuOpcionesTest, HighlightsFollowTheSettingsFromTheFirstFrame) {
    prefs().set_int("primera_vez_idioma", 1);
    prefs().set_int("color_btn", 7);
    cargar_opciones();
    EXPECT_EQ(color->get_int("color_btn"), 7);
    // The language number is sent even when it is 0, so the flag highlight has a defined state
    // before any choice.
    EXPECT_EQ(bandera->get_int("n_bandera"), 0); // no language chosen yet
    EXPECT_FALSE(menu->p_credits->active_self());

    // Green is 5 and Italian is 4. The buttons change the settings component at once, but the menu
    // copies the numbers to its animators only in its per-frame update, so the old 7 is still
    // there until a frame runs.
    idioma->Btn_verde();
    idioma->Btn_italiano();
    EXPECT_EQ(color->get_int("color_btn"), 7); // moves on the next frame
    frames(1);
    EXPECT_EQ(color->get_int("color_btn"), 5);
    EXPECT_EQ(bandera->get_int("n_bandera"), 4);
}

TEST_F(MenuOpcionesTest, CreditsOpenAndCloseWithAClick) {
    // Without this flag the load would count as a first launch and bring back the default volumes,
    // and the 0.4 stored next would not reach the click.
    prefs().set_int("primera_vez_idioma", 1);
    prefs().set_float("volumen_efectos", 0.4f);
    cargar_opciones();
    menu->btn_credit();
    EXPECT_TRUE(menu->p_credits->active_self());
    EXPECT_TRUE(click->is_playing());
    // The click takes the stored effects volume when the button is pressed, not the source's own
    // starting volume.
    EXPECT_FLOAT_EQ(click->volume, 0.4f);
    menu->btn_ok();
    EXPECT_FALSE(menu->p_credits->active_self());
}

} // namespace
