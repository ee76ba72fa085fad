// Volumes, mute buttons and audio sources, and the settings component's first launch.
#include "game/settings/Control_sonido.h"
#include "game/settings/Efectos_audio.h"
#include "game/settings/Idioma.h"
#include "game/settings/Pantalla_opciones.h"
#include "game/settings/Sonido_fondo.h"
#include "game/settings/Sonido_fondo1.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

constexpr double frame_dt = 1.0 / 60;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        w.make_current();
        log_sink().set_echo(false);
        audio().set_clip_length("click", 1);
        audio().set_clip_length("music_menu", 60);
    }
    void TearDown() override { log_sink().set_echo(true); }

    NullAudio& audio() { return static_cast<NullAudio&>(w.audio()); }
    Prefs& prefs() { return w.prefs(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            w.frame(frame_dt);
    }

    // The options screen: sliders, mute buttons, its music, and (optionally) the settings
    // component with its first-launch picker.
    void load_options(bool with_idioma = true) {
        register_scene("options_test", [this, with_idioma](World& world) {
            cs = &world.create("Control_sonido").add<Control_sonido>();
            Object& marca = world.create("Pantalla_opciones");
            cs->pantalla_opciones_go = marca.ref();
            cs->pantalla_opciones_script = marca.add<Pantalla_opciones>();
            musica = &world.create("barra_musica").add<Slider>();
            efectos = &world.create("barra_efectos").add<Slider>();
            cs->Barra_volumen_musica_slider = *musica;
            cs->Barra_volumen_efectos_slider = *efectos;
            btn_m = &world.create("btn_musica").add<Animator>();
            btn_e = &world.create("btn_efectos").add<Animator>();
            cs->btn_musica_anim = *btn_m;
            cs->btn_efectos_anim = *btn_e;
            fondo = &world.create("musica").add<AudioSource>();
            fondo->clip = "music_menu";
            cs->Musica_fondo = *fondo;
            click = &world.create("click").add<AudioSource>();
            click->clip = "click";
            cs->Efecto_musica = *click;
            if (!with_idioma) return;
            idioma = &world.create("Idioma").add<Idioma>();
            idioma->control_sonido_script = *cs;
            idioma->panel_idioma_inicio = world.create("panel_idioma_inicio").ref();
            idioma->flecha = world.create("flecha").ref();
            idioma->fondo_idioma_inicio = world.create("fondo_idioma_inicio").ref();
            idioma->boton_guardar_idioma = world.create("boton_guardar_idioma").ref();
        });
        w.load_scene_now("options_test");
        frames(1);
    }

    World w;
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

TEST_F(SettingsTest, UnsavedPickerRewritesDefaultVolumesAtEveryCreation) {
    prefs().set_int("idioma_n", 3);
    prefs().set_float("volumen_musica", 0.2f);
    load_options();
    EXPECT_FLOAT_EQ(prefs().get_float("volumen_musica"), 0.5f);
    EXPECT_EQ(idioma->idioma_n, 3);

    prefs().set_int("primera_vez_idioma", 1);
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
    register_scene("bare_idioma", [this](World& world) {
        idioma = &world.create("Idioma").add<Idioma>();
        idioma->panel_idioma_inicio = world.create("panel_idioma_inicio").ref();
        idioma->panel_idioma_inicio->set_active(false);
    });
    w.load_scene_now("bare_idioma");
    frames(2);
    // The keys are written before the missing volume component is reached; the rest is skipped.
    EXPECT_FLOAT_EQ(prefs().get_float("volumen_efectos"), 0.75f);
    EXPECT_FALSE(idioma->panel_idioma_inicio->active_self());
}

TEST_F(SettingsTest, MutedMusicStaysMutedAcrossScenesAndUnmuteRestoresIt) {
    prefs().set_int("primera_vez_idioma", 1);
    prefs().set_float("volumen_musica", 0.8f);
    load_options();
    cs->btn_musica_accion();
    frames(1);
    EXPECT_EQ(cs->mute_musica, 1);
    EXPECT_FLOAT_EQ(prefs().get_float("musica_temporal"), 0.8f);
    EXPECT_FLOAT_EQ(cs->volumen_musica, 0);
    EXPECT_FLOAT_EQ(fondo->volume, 0);

    load_options(); // leave and come back
    EXPECT_FLOAT_EQ(musica->value, 0);
    EXPECT_TRUE(btn_m->get_bool("mute"));
    EXPECT_FLOAT_EQ(prefs().get_float("volumen_musica"), 0);

    cs->btn_musica_accion();
    EXPECT_FLOAT_EQ(musica->value, 0.8f);
    EXPECT_FLOAT_EQ(cs->musica_temporal, 0.8f);
    EXPECT_FLOAT_EQ(prefs().get_float("volumen_musica"), 0.8f);
    EXPECT_EQ(prefs().get_int("mute_musica"), 0);
    frames(1);
    EXPECT_FLOAT_EQ(cs->volumen_musica, 0.8f);
    EXPECT_FALSE(btn_m->get_bool("mute"));
}

TEST_F(SettingsTest, DraggingWhileMutedKeepsTheFlagAndUnmuteRestoresTheKeptValue) {
    prefs().set_int("primera_vez_idioma", 1);
    prefs().set_float("volumen_efectos", 0.6f);
    load_options();
    cs->btn_efectos_accion();
    frames(1);
    efectos->value = 0.3f;
    frames(1);
    EXPECT_FALSE(btn_e->get_bool("mute")); // the icon follows the slider
    EXPECT_EQ(cs->mute_efectos, 1);
    EXPECT_FLOAT_EQ(cs->volumen_efectos, 0.3f);

    cs->btn_efectos_accion();
    EXPECT_FLOAT_EQ(efectos->value, 0.6f);
    EXPECT_EQ(cs->mute_efectos, 0);
    frames(1);
    EXPECT_FLOAT_EQ(prefs().get_float("volumen_efectos"), 0.6f);
}

TEST_F(SettingsTest, MuteClickSoundsAtTheVolumeBeforeThePress) {
    prefs().set_int("primera_vez_idioma", 1);
    prefs().set_float("volumen_efectos", 0.9f);
    load_options();
    cs->btn_efectos_accion();
    EXPECT_TRUE(click->is_playing());
    EXPECT_FLOAT_EQ(click->volume, 0.9f);
    frames(1);
    EXPECT_FLOAT_EQ(cs->volumen_efectos, 0);
}

TEST_F(SettingsTest, OutsideTheOptionsScreenVolumesAreOnlyLoaded) {
    prefs().set_float("volumen_musica", 0.3f);
    prefs().set_float("volumen_efectos", 0.4f);
    prefs().set_int("mute_musica", 1);
    register_scene("no_options", [this](World& world) {
        cs = &world.create("Control_sonido").add<Control_sonido>();
    });
    w.load_scene_now("no_options");
    frames(3);
    EXPECT_FALSE(cs->pantalla_op);
    EXPECT_FLOAT_EQ(cs->volumen_musica, 0.3f);
    EXPECT_FLOAT_EQ(cs->volumen_efectos, 0.4f);
    EXPECT_EQ(cs->mute_musica, 1);
    EXPECT_FLOAT_EQ(prefs().get_float("volumen_musica"), 0.3f);
}

TEST_F(SettingsTest, MenuMusicCreatedFirstStillPlaysAtTheLoadedVolume) {
    prefs().set_float("volumen_musica", 0.3f);
    AudioSource* menu = nullptr;
    register_scene("menu", [&](World& world) {
        // Created before the volumes: the call order must still load the volumes first.
        Object& o = world.create("Sonido_fondo1");
        auto& s = o.add<Sonido_fondo1>();
        menu = &o.add<AudioSource>();
        menu->clip = "music_menu";
        s.musica_fondo = *menu;
        s.control_sonido_script = world.create("Control_sonido").add<Control_sonido>();
    });
    w.load_scene_now("menu");
    frames(1);
    EXPECT_TRUE(menu->is_playing());
    EXPECT_FLOAT_EQ(menu->volume, 0.3f);
}

class EffectsTest : public SettingsTest {
protected:
    void load_effects() {
        prefs().set_float("volumen_efectos", 0.35f);
        register_scene("effects", [this](World& world) {
            Object& o = world.create("Efectos_audio");
            fx = &o.add<Efectos_audio>();
            source = &o.add<AudioSource>();
            fx->Clips = {"stone_break", "coin", "bomb", "hit"};
            fx->control_sonido = world.create("Control_sonido").add<Control_sonido>();
            Object& m = world.create("Sonido_fondo");
            music = &m.add<Sonido_fondo>();
            music_source = &m.add<AudioSource>();
            music->Audio_fondo = "music_run";
        });
        w.load_scene_now("effects");
        frames(1);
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
        source->set_volume(1);
        (fx->*efecto)();
        EXPECT_EQ(source->clip, clip);
        EXPECT_TRUE(source->is_playing());
        EXPECT_FLOAT_EQ(source->volume, 0.35f);
    }
}

TEST_F(EffectsTest, OneSourceSoTheSecondEffectCutsTheFirst) {
    load_effects();
    const size_t antes = audio().calls().size();
    fx->sonidos_moneda();
    fx->sonido_muerte();
    EXPECT_EQ(source->clip, "hit");
    // play coin, its volume, then the coin's voice stopped before the hit plays.
    const auto& calls = audio().calls();
    ASSERT_GE(calls.size(), antes + 4);
    EXPECT_EQ(calls[antes + 2].rfind("stop ", 0), 0u) << calls[antes + 2];
    EXPECT_EQ(calls[antes + 3].rfind("play hit", 0), 0u) << calls[antes + 3];
}

TEST_F(EffectsTest, ASlotWithoutClipIsAMissingObject) {
    load_effects();
    fx->sonidos_moneda();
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
    EXPECT_FLOAT_EQ(music_source->volume, 0.25f);
    music->Sonidos_fondo_d();
    EXPECT_FALSE(music_source->is_playing());
}

} // namespace
