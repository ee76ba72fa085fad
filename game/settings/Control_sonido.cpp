/*
 * Loads the stored volumes and mute flags, and on the options screen makes the sliders the source
 * of truth: each frame copies their values into the fields, the preferences, the music source and
 * the button icons. The mute buttons therefore work by moving a slider, after setting its old
 * value aside under a separate key. Music and effects share the mute code through a small bundle
 * of references, built anew for each call.
 */
#include "game/settings/Control_sonido.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/settings/Pantalla_opciones.h"

namespace {

// One volume with its slider, its mute button and its three keys.
struct Canal {
    // These refer to the component's own fields, so writing through a Canal changes the
    // Control_sonido it was made from. It must not outlive that component.
    engine::Ref<engine::Slider>& barra;
    engine::Ref<engine::Animator>& boton;
    int& mute;
    float& temporal;
    const char* clave_volumen;
    const char* clave_temporal;
    const char* clave_mute;
};

// The icon and slider as the stored mute flag says; a flag other than 0 or 1 shows nothing.
void mostrar_mute(const Canal& c, float volumen) {
    if (c.mute == 0) {
        c.boton->set_bool("mute", false);
        c.barra->value = volumen;
    } else if (c.mute == 1) {
        c.boton->set_bool("mute", true);
        c.barra->value = 0;
    }
}

// Muting at 0.4 stores 0.4 under the temporary key and puts the slider and the volume key at 0;
// the next press reads 0.4 back into both.
void pulsar_mute(const Canal& c) {
    auto& prefs = engine::prefs();
    if (c.mute == 0) {
        c.boton->set_bool("mute", true);
        // The slider must be read here, before the next line zeroes it, or there would be no level
        // to return to.
        prefs.set_float(c.clave_temporal, c.barra->value);
        c.barra->value = 0;
        prefs.set_float(c.clave_volumen, 0);
    } else if (c.mute == 1) {
        c.boton->set_bool("mute", false);
        c.temporal = prefs.get_float(c.clave_temporal);
        c.barra->value = c.temporal;
        prefs.set_float(c.clave_volumen, c.temporal);
    }
    // A flag other than 0 or 1 matches neither branch above; it becomes 0 here, so the press after
    // this one mutes normally.
    c.mute = c.mute == 0 ? 1 : 0;
    prefs.set_int(c.clave_mute, c.mute);
}

Canal musica(Control_sonido& s) {
    return {
        s.Barra_volumen_musica_slider, s.btn_musica_anim,      s.mute_musica,     s.musica_temporal,
        clave::volumen_musica,         clave::musica_temporal, clave::mute_musica};
}

Canal efectos(Control_sonido& s) {
    return {s.Barra_volumen_efectos_slider,
            s.btn_efectos_anim,
            s.mute_efectos,
            s.efectos_temporal,
            clave::volumen_efectos,
            clave::efectos_temporal,
            clave::mute_efectos};
}

} // namespace

void Control_sonido::on_start() {
    // Having the options script is what marks this as the options screen; on_frame does nothing
    // without it.
    pantalla_op = pantalla_opciones_script.valid();
    auto& prefs = engine::prefs();
    mute_musica = prefs.get_int(clave::mute_musica);
    mute_efectos = prefs.get_int(clave::mute_efectos);
    volumen_musica = prefs.get_float(clave::volumen_musica);
    volumen_efectos = prefs.get_float(clave::volumen_efectos);
    musica_temporal = prefs.get_float(clave::musica_temporal);
    efectos_temporal = prefs.get_float(clave::efectos_temporal);
    // Outside the options screen there are no sliders: the block stops at the first one.
    engine::guarded_any([&] {
        Barra_volumen_musica_slider->value = volumen_musica;
        Barra_volumen_efectos_slider->value = volumen_efectos;
        // Comes after the sliders are filled, because a flag of 1 must put its slider back to 0.
        // Despite the name it treats both channels.
        Cambiar_animacion_btn_musica();
    });
}

void Control_sonido::on_frame() {
    // The updates below follow the slider references without testing them, so they must not run on
    // other screens.
    if (!pantalla_op) return;
    Actualizar_barra_volumen_musica();
    Actualizar_barra_volumen_efectos();
    Actualizar_img_btn();
}

void Control_sonido::Cambiar_animacion_btn_musica() {
    mostrar_mute(musica(*this), volumen_musica);
    mostrar_mute(efectos(*this), volumen_efectos);
}

void Control_sonido::Actualizar_barra_volumen_musica() {
    const float v = Barra_volumen_musica_slider->value;
    Musica_fondo->set_volume(v);
    // Runs every frame, so a value written straight to this field lasts only until the next one;
    // change the slider instead.
    volumen_musica = v;
    engine::prefs().set_float(clave::volumen_musica, v);
}

void Control_sonido::Actualizar_barra_volumen_efectos() {
    const float v = Barra_volumen_efectos_slider->value;
    volumen_efectos = v;
    engine::prefs().set_float(clave::volumen_efectos, v);
}

void Control_sonido::Actualizar_img_btn() {
    // The icon follows the slider, not the mute flag: dragging a slider to 0 shows the muted icon
    // and leaves the flag as it was.
    btn_efectos_anim->set_bool("mute", Barra_volumen_efectos_slider->value == 0);
    btn_musica_anim->set_bool("mute", Barra_volumen_musica_slider->value == 0);
}

void Control_sonido::btn_musica_accion() {
    // The click plays at the volume from before this press.
    Efecto_musica->play();
    Efecto_musica->set_volume(volumen_efectos);
    pulsar_mute(musica(*this));
}

void Control_sonido::btn_efectos_accion() {
    Efecto_musica->play();
    Efecto_musica->set_volume(volumen_efectos);
    pulsar_mute(efectos(*this));
}

ENGINE_INSPECT(Control_sonido, Barra_volumen_musica, Barra_volumen_musica_slider,
               Barra_volumen_efectos, Barra_volumen_efectos_slider, volumen_musica, volumen_efectos,
               musica_temporal, efectos_temporal, Musica_go, Musica_fondo, Efecto_go, Efecto_musica,
               pantalla_opciones_go, pantalla_opciones_script, pantalla_op, btn_musica, btn_efectos,
               btn_musica_anim, btn_efectos_anim, mute_musica, mute_efectos);
ENGINE_ACTIONS(Control_sonido, btn_musica_accion, btn_efectos_accion);
