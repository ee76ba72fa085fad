// Volumes, mute buttons and audio sources, and the settings component's first launch.
#include "game/settings/Control_sonido.h"
#include "game/settings/Efectos_audio.h"
#include "game/settings/Idioma.h"
#include "game/settings/Pantalla_opciones.h"
#include "game/settings/Sonido_fondo.h"
#include "game/settings/Sonido_fondo1.h"

#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Exercises volumes, mute buttons and audio sources on a scene built by hand, checking both
// component fields and stored preferences. load_options fills the pointer members, then a test
// presses buttons, moves sliders, lets frames run or loads again as if the player had come back.
// Preferences survive a load, so values meant to be read at start-up have to be written before it.
// EffectsTest reuses the set-up with a scene of its own for effects and run music.
class SettingsTest : public escena_prueba::Escena {
protected:
    // The clip names have to match those given to the sources in load_options, so change both
    // together.
    void SetUp() override {
        Escena::SetUp();
        audio().set_clip_length("click", 1);
        audio().set_clip_length("music_menu", 60);
    }

    // The cast is unchecked: the world's audio must really be a NullAudio, which gives the tests
    // clip lengths and the list of recorded calls.
    NullAudio& audio() { return static_cast<NullAudio&>(w.audio()); }

    // The options screen: sliders, mute buttons, its music, and (optionally) the settings
    // component with its first-launch picker.
    void load_options(bool with_idioma = true) {
        // A second load points these members at new widgets, so read them through the members
        // afterwards and keep no reference from the earlier scene.
        cargar([this, with_idioma] {
            cs = &crear<Control_sonido>("Control_sonido");
            auto& marca = crear<Pantalla_opciones>("Pantalla_opciones");
            cs->pantalla_opciones_go = marca.object().ref();
            // The screen marker is linked twice, as an object and as a component. The test for
            // other scenes leaves both links out and expects pantalla_op to be false.
            cs->pantalla_opciones_script = marca;
            musica = &crear<Slider>("barra_musica");
            efectos = &crear<Slider>("barra_efectos");
            cs->Barra_volumen_musica_slider = *musica;
            cs->Barra_volumen_efectos_slider = *efectos;
            btn_m = &crear<Animator>("btn_musica");
            btn_e = &crear<Animator>("btn_efectos");
            cs->btn_musica_anim = *btn_m;
            cs->btn_efectos_anim = *btn_e;
            fondo = &crear<AudioSource>("musica");
            fondo->clip = "music_menu";
            cs->Musica_fondo = *fondo;
            click = &crear<AudioSource>("click");
            click->clip = "click";
            // Despite its name this field takes the click source, which the effects mute test
            // expects to sound at the effects volume.
            cs->Efecto_musica = *click;
            // Leaving here does not touch idioma, so after such a load the member holds no
            // component of the new scene.
            if (!with_idioma) return;
            idioma = &crear<Idioma>("Idioma");
            // The first launch sets the sliders through this link; without it the default keys are
            // still written but the panel is not opened.
            idioma->control_sonido_script = *cs;
            idioma->panel_idioma_inicio = crear("panel_idioma_inicio").ref();
            idioma->flecha = crear("flecha").ref();
            idioma->fondo_idioma_inicio = crear("fondo_idioma_inicio").ref();
            idioma->boton_guardar_idioma = crear("boton_guardar_idioma").ref();
        });
    }

    // Open so the volume table below can name the widgets of each volume.
public:
    // Borrowed pointers into the loaded scene. They are null until a load assigns them, and
    // nothing here deletes them.
    Control_sonido* cs = nullptr;
    Idioma* idioma = nullptr;
    Slider* musica = nullptr;
    Slider* efectos = nullptr;
    Animator* btn_m = nullptr;
    Animator* btn_e = nullptr;
    AudioSource* fondo = nullptr;
    AudioSource* click = nullptr;
};

TEST_F(SettingsTest, FreshInstallWritesDefaultVolumesAndOpensThePicker) {
    load_options();
    EXPECT_FLOAT_EQ(prefs().get_float("volumen_musica"), 0.5f);
    EXPECT_FLOAT_EQ(prefs().get_float("volumen_efectos"), 0.75f);
    EXPECT_FLOAT_EQ(musica->value, 0.5f);
    EXPECT_FLOAT_EQ(efectos->value, 0.75f);
    EXPECT_FALSE(btn_m->get_bool("mute"));
    EXPECT_FALSE(btn_e->get_bool("mute"));
    EXPECT_TRUE(idioma->panel_idioma_inicio->active_self());
    EXPECT_FALSE(idioma->flecha->active_self());
    EXPECT_FALSE(idioma->fondo_idioma_inicio->active_self());
    EXPECT_FALSE(idioma->boton_guardar_idioma->active_self());
    EXPECT_EQ(idioma->idioma_n, 0);
}

// The key primera_vez_idioma decides, not the language number. With language 3 stored but that key
// missing, 0.2 is replaced by 0.5; with the key at 1, 0.2 survives.
TEST_F(SettingsTest, UnsavedPickerRewritesDefaultVolumesAtEveryCreation) {
    prefs().set_int("idioma_n", 3);
    prefs().set_float("volumen_musica", 0.2f);
    load_options();
    EXPECT_FLOAT_EQ(prefs().get_float("volumen_musica"), 0.5f);
    EXPECT_EQ(idioma->idioma_n, 3);

    prefs().set_int("primera_vez_idioma", 1);
    // The first load left 0.5 here, so 0.2 is written again. The language is not, because its 3 is
    // still stored.
    prefs().set_float("volumen_musica", 0.2f);
    prefs().set_int("color_btn", 7);
    load_options();
    EXPECT_FLOAT_EQ(prefs().get_float("volumen_musica"), 0.2f);
    EXPECT_FLOAT_EQ(musica->value, 0.2f);
    EXPECT_FALSE(idioma->panel_idioma_inicio->active_self());
    EXPECT_EQ(idioma->idioma_n, 3);
    EXPECT_EQ(idioma->color_btn, 7);
}

TEST_F(SettingsTest, FirstLaunchWithoutVolumeComponentStopsQuietly) {
    cargar(
        [this] {
            idioma = &crear<Idioma>("Idioma");
            idioma->panel_idioma_inicio = crear("panel_idioma_inicio").ref();
            // Closed by hand so that the last check can tell a skipped opening from one that took
            // place.
            idioma->panel_idioma_inicio->set_active(false);
        },
        2);
    // The keys are written before the missing volume component is reached; the rest is skipped.
    EXPECT_FLOAT_EQ(prefs().get_float("volumen_efectos"), 0.75f);
    EXPECT_FALSE(idioma->panel_idioma_inicio->active_self());
}

// The two volumes share their mute rules; each row names one volume's widgets, fields and keys
// so a volume wired to the other's slider, button or keys fails its own row.
struct Canal {
    const char* nombre;
    void (Control_sonido::*accion)();
    // These members point at the fixture's fields, not at widgets. They are resolved through this
    // when used, so the constant table stays valid after each load replaces the widgets.
    Slider* SettingsTest::*barra;
    Animator* SettingsTest::*boton;
    // Null for effects, as the options scene has no lasting source to compare. Test it before use,
    // since applying a null member pointer is undefined.
    AudioSource* SettingsTest::*fuente; // the source that plays at this volume
    float Control_sonido::*volumen;
    // Holds the volume from before the mute. After muting at 0.8 the live volume is 0 while this
    // keeps 0.8 for the way back.
    float Control_sonido::*temporal;
    int Control_sonido::*mute;
    const char* clave_volumen;
    const char* clave_temporal;
    const char* clave_mute;
};
const Canal canales[] = {
    {"music", &Control_sonido::btn_musica_accion, &SettingsTest::musica, &SettingsTest::btn_m,
     &SettingsTest::fondo, &Control_sonido::volumen_musica, &Control_sonido::musica_temporal,
     &Control_sonido::mute_musica, "volumen_musica", "musica_temporal", "mute_musica"},
    {"effects", &Control_sonido::btn_efectos_accion, &SettingsTest::efectos, &SettingsTest::btn_e,
     nullptr, &Control_sonido::volumen_efectos, &Control_sonido::efectos_temporal,
     &Control_sonido::mute_efectos, "volumen_efectos", "efectos_temporal", "mute_efectos"},
};

// Takes each volume through mute, reload and unmute. For music, 0.8 becomes a volume of 0, flag 1
// and kept value 0.8; after the reload the slider is 0, and the next press returns it to 0.8.
TEST_F(SettingsTest, MutedVolumeStaysMutedAcrossScenesAndUnmuteRestoresIt) {
    for (const Canal& c : canales) {
        SCOPED_TRACE(c.nombre);
        prefs().delete_all();
        // Wiping the store also removed this key. Without it the load would write the default
        // volumes over the values seeded below.
        prefs().set_int("primera_vez_idioma", 1);
        prefs().set_float("volumen_musica", 0.55f);
        prefs().set_float("volumen_efectos", 0.65f);
        // Overwrites one of the two values above, leaving 0.8 and 0.65 in the music row, 0.55 and
        // 0.8 in the effects row. Reading the wrong key therefore cannot give 0.8.
        prefs().set_float(c.clave_volumen, 0.8f);
        load_options();
        (cs->*c.accion)();
        frames(1);
        EXPECT_EQ(cs->*c.mute, 1);
        EXPECT_EQ(prefs().get_int(c.clave_mute), 1);
        EXPECT_FLOAT_EQ(prefs().get_float(c.clave_temporal), 0.8f);
        EXPECT_FLOAT_EQ(cs->*c.volumen, 0);
        if (c.fuente) {
            EXPECT_FLOAT_EQ((this->*c.fuente)->volume, 0);
        }
        for (const Canal& otro : canales) {
            // Rows are compared by address, which works because both loops walk the same array by
            // reference.
            if (&otro != &c) {
                EXPECT_EQ(cs->*otro.mute, 0) << "the other volume is left alone";
            }
        }

        load_options(); // leave and come back
        EXPECT_FLOAT_EQ((this->*c.barra)->value, 0);
        EXPECT_TRUE((this->*c.boton)->get_bool("mute"));
        // The stored volume is itself 0 by now, so the 0.8 expected below can come only from the
        // kept value.
        EXPECT_FLOAT_EQ(prefs().get_float(c.clave_volumen), 0);

        (cs->*c.accion)();
        EXPECT_FLOAT_EQ((this->*c.barra)->value, 0.8f);
        EXPECT_FLOAT_EQ(cs->*c.temporal, 0.8f);
        EXPECT_FLOAT_EQ(prefs().get_float(c.clave_volumen), 0.8f);
        EXPECT_EQ(prefs().get_int(c.clave_mute), 0);
        // The press has already changed slider, keys and flag; the live volume and the button's
        // picture are checked after a frame has carried the slider over.
        frames(1);
        EXPECT_FLOAT_EQ(cs->*c.volumen, 0.8f);
        EXPECT_FALSE((this->*c.boton)->get_bool("mute"));
    }
}

// The flag, not the slider, decides what a press does. Muted at 0.6 and dragged to 0.3, the volume
// plays at 0.3 with flag 1, so the next press unmutes to 0.6 and drops the 0.3.
TEST_F(SettingsTest, DraggingWhileMutedKeepsTheFlagAndUnmuteRestoresTheKeptValue) {
    for (const Canal& c : canales) {
        SCOPED_TRACE(c.nombre);
        prefs().delete_all();
        prefs().set_int("primera_vez_idioma", 1);
        prefs().set_float(c.clave_volumen, 0.6f);
        load_options();
        (cs->*c.accion)();
        // Lets the mute reach the live volume before the drag, so the drag is seen as a change
        // from 0.
        frames(1);
        (this->*c.barra)->value = 0.3f;
        frames(1);
        EXPECT_FALSE((this->*c.boton)->get_bool("mute")); // the icon follows the slider
        EXPECT_EQ(cs->*c.mute, 1);
        EXPECT_FLOAT_EQ(cs->*c.volumen, 0.3f);

        (cs->*c.accion)();
        EXPECT_FLOAT_EQ((this->*c.barra)->value, 0.6f);
        EXPECT_EQ(cs->*c.mute, 0);
        frames(1);
        EXPECT_FLOAT_EQ(prefs().get_float(c.clave_volumen), 0.6f);
    }
}

TEST_F(SettingsTest, MuteClickSoundsAtTheVolumeBeforeThePress) {
    prefs().set_int("primera_vez_idioma", 1);
    prefs().set_float("volumen_efectos", 0.9f);
    load_options();
    cs->btn_efectos_accion();
    EXPECT_TRUE(click->is_playing());
    // Has to be checked before a frame runs. The live volume is still 0.9 at the press and falls
    // to 0 with the next frame, when a click would be silent.
    EXPECT_FLOAT_EQ(click->volume, 0.9f);
    frames(1);
    EXPECT_FLOAT_EQ(cs->volumen_efectos, 0);
}

// No sliders are linked here, so the stored volumes must be read but not written back. A mute flag
// of 1 does not zero the loaded 0.3 either.
TEST_F(SettingsTest, OutsideTheOptionsScreenVolumesAreOnlyLoaded) {
    prefs().set_float("volumen_musica", 0.3f);
    prefs().set_float("volumen_efectos", 0.4f);
    prefs().set_int("mute_musica", 1);
    cargar([this] { cs = &crear<Control_sonido>("Control_sonido"); }, 3);
    EXPECT_FALSE(cs->pantalla_op);
    EXPECT_FLOAT_EQ(cs->volumen_musica, 0.3f);
    EXPECT_FLOAT_EQ(cs->volumen_efectos, 0.4f);
    EXPECT_EQ(cs->mute_musica, 1);
    EXPECT_FLOAT_EQ(prefs().get_float("volumen_musica"), 0.3f);
}

TEST_F(SettingsTest, MenuMusicCreatedFirstStillPlaysAtTheLoadedVolume) {
    prefs().set_float("volumen_musica", 0.3f);
    AudioSource* menu = nullptr;
    cargar([&] {
        // Created before the volumes: the call order must still load the volumes first.
        auto [s, fuente] = crear<Sonido_fondo1, AudioSource>("Sonido_fondo1");
        menu = &fuente;
        menu->clip = "music_menu";
        s.musica_fondo = *menu;
        s.control_sonido_script = crear<Control_sonido>("Control_sonido");
    });
    EXPECT_TRUE(menu->is_playing());
    // If the music started in creation order it would read the volume field before the preference
    // had been loaded into it.
    EXPECT_FLOAT_EQ(menu->volume, 0.3f);
}

// Puts the effects player and the run music on separate objects, each with its own source. The
// options widgets inherited from the base stay null, so tests here must not use them.
class EffectsTest : public SettingsTest {
protected:
    void load_effects() {
        // Written before the scene is built because the volume component reads it while loading.
        prefs().set_float("volumen_efectos", 0.35f);
        cargar([this] {
            auto [efectos_audio, fuente] = crear<Efectos_audio, AudioSource>("Efectos_audio");
            fx = &efectos_audio;
            source = &fuente;
            // Order matters, since each effect method picks its clip by position: the hit sound is
            // slot 3, which the missing clip test relies on.
            fx->Clips = {"stone_break", "coin", "bomb", "hit"};
            fx->control_sonido = crear<Control_sonido>("Control_sonido");
            auto [fondo_run, fuente_run] = crear<Sonido_fondo, AudioSource>("Sonido_fondo");
            music = &fondo_run;
            music_source = &fuente_run;
            // The clip name goes on the component, not the source; Sonidos_fondo is expected to
            // put it on the source when it plays.
            music->Audio_fondo = "music_run";
        });
        for (const char* c : {"stone_break", "coin", "bomb", "hit", "music_run"})
            audio().set_clip_length(c, 2);
    }
    Efectos_audio* fx = nullptr;
    AudioSource* source = nullptr;
    Sonido_fondo* music = nullptr;
    AudioSource* music_source = nullptr;
};

TEST_F(EffectsTest, EachEffectPlaysItsSlotAtTheEffectsVolume) {
    load_effects();
    const std::pair<void (Efectos_audio::*)(), const char*> filas[] = {
        {&Efectos_audio::sonido_piedra, "stone_break"},
        {&Efectos_audio::sonidos_moneda, "coin"},
        {&Efectos_audio::sonido_bomba, "bomb"},
        {&Efectos_audio::sonido_muerte, "hit"},
        {&Efectos_audio::sonidos_choque, "stone_break"}};
    for (auto [efecto, clip] : filas) {
        SCOPED_TRACE(clip);
        // Raised to 1 before each effect so that 0.35 must be set by the call itself and cannot be
        // left over from the previous row.
        source->set_volume(1);
        (fx->*efecto)();
        EXPECT_EQ(source->clip, clip);
        EXPECT_TRUE(source->is_playing());
        EXPECT_FLOAT_EQ(source->volume, 0.35f);
    }
}

TEST_F(EffectsTest, OneSourceSoTheSecondEffectCutsTheFirst) {
    load_effects();
    // Loading may have recorded calls already, so positions are counted from here: 0 and 1 belong
    // to the coin, 2 is the stop and 3 the hit.
    const size_t antes = audio().calls().size();
    fx->sonidos_moneda();
    fx->sonido_muerte();
    EXPECT_EQ(source->clip, "hit");
    // play coin, its volume, then the coin's voice stopped before the hit plays.
    const auto& calls = audio().calls();
    // Asserted, not just expected, because the lines below index up to antes + 3.
    ASSERT_GE(calls.size(), antes + 4);
    // Searching backwards from position 0 makes this a prefix test: 0 means the call starts with
    // the word, anything else means it does not.
    EXPECT_EQ(calls[antes + 2].rfind("stop ", 0), 0u) << calls[antes + 2];
    EXPECT_EQ(calls[antes + 3].rfind("play hit", 0), 0u) << calls[antes + 3];
}

TEST_F(EffectsTest, ASlotWithoutClipIsAMissingObject) {
    load_effects();
    fx->sonidos_moneda();
    // Keeps slots 0 and 1, so the hit sound in slot 3 is gone. The clip staying at coin shows that
    // the throw comes before the source is changed.
    fx->Clips.resize(2);
    EXPECT_THROW(fx->sonido_muerte(), MissingObject);
    EXPECT_EQ(source->clip, "coin");
}

TEST_F(EffectsTest, RunMusicPlaysDucksAndStops) {
    load_effects();
    music_source->set_volume(0.7f);
    music->Sonidos_fondo();
    EXPECT_EQ(music_source->clip, "music_run");
    EXPECT_TRUE(music_source->is_playing());
    music->sonido_50();
    // Half of 0.7 would be 0.35, so a method that merely halved the current volume would fail
    // here.
    EXPECT_FLOAT_EQ(music_source->volume, 0.25f);
    music->Sonidos_fondo_d();
    EXPECT_FALSE(music_source->is_playing());
}

} // namespace
