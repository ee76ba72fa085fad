/*
 * Draws the menu's vector looks and builds its canvases, widgets, sound objects, backdrop and
 * scene fade. The drawing functions keep no state between frames: each works from its box and the
 * LookContext, and registrar_looks ties them to the names under which images ask for them. The
 * Lienzo methods create their objects through nodo, then return the added component so that a
 * caller can adjust it further. servicios has to run before musica_menu and fundido, because both
 * wire in the sound control it creates, and fundido also takes its click source.
 */
#include "scenes/Menu.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Looks.h"
#include "engine/render/Painter.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Fundido.h"
#include "game/settings/Sonido_fondo1.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace menu {
namespace {

using engine::Box;
using engine::Color;
using engine::LookContext;
using engine::Painter;
using engine::rgb;
using engine::Vec2;

// A band of half-width `hw` along the diagonal from corner a to the opposite corner, cut to
// the box (a thick line would poke out at the corners).
void banda_diagonal(Painter& p, const Box& b, bool ascendente, float hw, Color c) {
    // hw is measured at right angles to the diagonal, so it is converted to distances along the
    // box's sides. For a 120 x 80 box and hw 8 the angle is 33.7 degrees, giving dx = 14.4 along
    // the horizontal sides and dy = 9.6 along the vertical ones.
    const float ang = std::atan2(b.h, b.w);
    const float dx = hw / std::sin(ang), dy = hw / std::cos(ang);
    // Each band is a hexagon: two opposite corners of the box plus the points dx and dy away from
    // them. Ascending runs from bottom left to top right, with y pointing up.
    if (ascendente) {
        const Vec2 pts[6] = {{b.x, b.y},
                             {b.x + dx, b.y},
                             {b.x + b.w, b.y + b.h - dy},
                             {b.x + b.w, b.y + b.h},
                             {b.x + b.w - dx, b.y + b.h},
                             {b.x, b.y + dy}};
        p.polygon(pts, c);
    } else {
        const Vec2 pts[6] = {{b.x, b.y + b.h}, {b.x, b.y + b.h - dy}, {b.x + b.w - dx, b.y},
                             {b.x + b.w, b.y}, {b.x + b.w, b.y + dy}, {b.x + dx, b.y + b.h}};
        p.polygon(pts, c);
    }
}

// The variant number picks the flag; any number other than 1 to 4 gets the Portuguese one. A 180 x
// 100 box gives a 150 x 100 flag, a 120 x 120 box a 120 x 80 one with 20 left free above and
// below.
void dibujar_bandera(Painter& p, const Box& caja, const LookContext& c) {
    // Flags are 3:2; the box keeps its centre and the flag fits inside it.
    const float w = std::min(caja.w, caja.h * 1.5f), h = w / 1.5f;
    const Box b{caja.x + (caja.w - w) / 2, caja.y + (caja.h - h) / 2, w, h};
    p.rect({b.x + 4, b.y - 4, b.w, b.h}, rgb(0x000000, 0.3f)); // shadow
    switch (c.variant_number(1)) {
    case 1: { // English: the Union flag
        p.rect(b, rgb(0x012169));
        // Painted from back to front: white diagonals, narrower red ones, then the white cross and
        // the red cross, which hide the diagonals where they meet in the middle.
        banda_diagonal(p, b, true, h * 0.1f, rgb(0xffffff));
        banda_diagonal(p, b, false, h * 0.1f, rgb(0xffffff));
        banda_diagonal(p, b, true, h * 0.04f, rgb(0xc8102e));
        banda_diagonal(p, b, false, h * 0.04f, rgb(0xc8102e));
        p.rect(b.sub(0, 0.333f, 1, 0.667f), rgb(0xffffff));
        p.rect(b.sub(0.4167f, 0, 0.5833f, 1), rgb(0xffffff));
        p.rect(b.sub(0, 0.4f, 1, 0.6f), rgb(0xc8102e));
        p.rect(b.sub(0.45f, 0, 0.55f, 1), rgb(0xc8102e));
        break;
    }
    case 2: // Spanish
        p.rect(b, rgb(0xc60b1e));
        p.rect(b.sub(0, 0.25f, 1, 0.75f), rgb(0xffc400));
        break;
    case 3: // French
        // sub takes the left, bottom, right and top edges as fractions, not a size. Neighbouring
        // stripes overlap by a thousandth of the width so that no seam shows between them.
        p.rect(b.sub(0, 0, 0.334f, 1), rgb(0x0055a4));
        p.rect(b.sub(0.333f, 0, 0.667f, 1), rgb(0xffffff));
        p.rect(b.sub(0.666f, 0, 1, 1), rgb(0xef4135));
        break;
    case 4: // Italian
        p.rect(b.sub(0, 0, 0.334f, 1), rgb(0x009246));
        p.rect(b.sub(0.333f, 0, 0.667f, 1), rgb(0xffffff));
        p.rect(b.sub(0.666f, 0, 1, 1), rgb(0xce2b37));
        break;
    default: { // Portuguese
        p.rect(b.sub(0, 0, 0.401f, 1), rgb(0x006600));
        p.rect(b.sub(0.4f, 0, 1, 1), rgb(0xff0000));
        // The emblem is centred on the border between green and red and sized from the height
        // alone: at h = 80 the ring's radius is 19.2 and the white shield is 17.6 x 20.8.
        const Vec2 o = b.at(0.4f, 0.5f);
        p.ring(o, h * 0.24f, h * 0.05f, rgb(0xffe000));
        p.round_rect({o.x - h * 0.11f, o.y - h * 0.14f, h * 0.22f, h * 0.26f}, h * 0.06f,
                     rgb(0xffffff));
        p.round_rect({o.x - h * 0.075f, o.y - h * 0.1f, h * 0.15f, h * 0.19f}, h * 0.04f,
                     rgb(0xc8102e));
        break;
    }
    }
    // Drawn last so the stripes don't cover it. The 1.5 minimum takes over for flags less than 60
    // high.
    p.rect_outline(b, std::max(1.5f, h * 0.025f), rgb(0x000000, 0.35f));
}

// Cells and the first value of each selection row.
struct Fila {
    // Serves both as the look's variant, which picks the row, and as the name of the integer
    // parameter holding the choice.
    std::string_view parametro;
    int celdas;
    int primero;
};
constexpr std::array<Fila, 3> filas = {
    {{"color_btn", 10, 0}, {"n_bandera", 5, 1}, {"fondo", 5, 1}}};

// Marks the chosen cell of one selection row. An unknown variant, a missing parameter or a value
// outside the row draws nothing.
void dibujar_seleccion(Painter& p, const Box& b, const LookContext& c) {
    for (const Fila& f : filas) {
        if (c.variant != f.parametro) continue;
        const std::string param(f.parametro);
        // Checked before reading, so that a missing parameter isn't taken for a value; in the
        // "color_btn" row 0 is a real choice, the first cell.
        if (!c.has(param)) return;
        // With "n_bandera" at 3, i is 2, the third cell; in a row 600 wide that cell starts 240
        // from the left. A value of 0 there gives -1 and leaves the row unmarked.
        const int i = c.get_int(param) - f.primero;
        if (i < 0 || i >= f.celdas) return; // nothing chosen yet
        const float ancho = b.w / static_cast<float>(f.celdas);
        const Box celda{b.x + ancho * static_cast<float>(i), b.y, ancho, b.h};
        const float r = std::min(celda.w, celda.h) * 0.22f;
        // Swings between 0.5 and 1, so the outer glow's opacity goes from 0.175 to 0.35.
        const float pulso = 0.75f + 0.25f * static_cast<float>(std::sin(c.time * 4));
        p.round_rect(celda, r, rgb(0xfff2a8, 0.35f * pulso));
        p.round_rect(celda.inset(3), r, rgb(0xffd23f, 0.9f));
        // Covers the middle of the gold shape and leaves a gold frame 5 units wide. This fill
        // would also hide a cell's contents if it were drawn after them.
        p.round_rect(celda.inset(8), r * 0.8f, rgb(0x2c3e55));
        return;
    }
}

void dibujar_boton_sonido(Painter& p, const Box& b, const LookContext& c, bool musica) {
    const float r = std::min(b.w, b.h) / 2;
    const Vec2 o = b.center();
    const bool mute = c.get_bool("mute");
    // The dark disc sits slightly lower and shows as a rim under the button. With a 60 x 60 box r
    // is 30, and the rim reaches 2.4 below the box.
    p.circle(o + Vec2{0, -r * 0.08f}, r, rgb(0x143050));
    p.circle(o, r * 0.96f, mute ? rgb(0x5a6470) : rgb(0x2f8fd6));
    p.circle(o + Vec2{0, r * 0.3f}, r * 0.6f, rgb(0xffffff, 0.12f));
    const Color icono = rgb(0xffffff);
    if (musica) {
        p.text("\u266B", o + Vec2{0, -r * 0.05f}, r * 1.15f, icono);
    } else {
        // A speaker and two sound waves.
        const Vec2 cuerpo[4] = {o + Vec2{-r * 0.5f, -r * 0.18f}, o + Vec2{-r * 0.28f, -r * 0.18f},
                                o + Vec2{-r * 0.28f, r * 0.18f}, o + Vec2{-r * 0.5f, r * 0.18f}};
        p.polygon(cuerpo, icono);
        // The cone is a four-sided shape split into two triangles along a shared diagonal. It
        // starts 0.02 r inside the speaker's body, which closes the joint.
        p.triangle(o + Vec2{-r * 0.3f, r * 0.17f}, o + Vec2{r * 0.02f, r * 0.45f},
                   o + Vec2{r * 0.02f, -r * 0.45f}, icono);
        p.triangle(o + Vec2{-r * 0.3f, r * 0.17f}, o + Vec2{r * 0.02f, -r * 0.45f},
                   o + Vec2{-r * 0.3f, -r * 0.17f}, icono);
        if (!mute) {
            p.arc(o + Vec2{r * 0.05f, 0}, r * 0.25f, r * 0.08f, -50, 50, icono);
            p.arc(o + Vec2{r * 0.05f, 0}, r * 0.45f, r * 0.08f, -50, 50, icono);
        }
    }
    // The crossed ring comes after the icon so that it lies over the note or the speaker alike.
    if (mute) {
        p.ring(o, r * 0.72f, r * 0.12f, rgb(0xe53935));
        p.line(o + Vec2{-r * 0.5f, r * 0.5f}, o + Vec2{r * 0.5f, -r * 0.5f}, r * 0.12f,
               rgb(0xe53935));
    }
}

void dibujar_flecha(Painter& p, const Box& b, const LookContext& c) {
    // The sway is 12% of the width each way, while the arrow has a 10% margin on each side. At
    // full swing in a box 100 wide its end passes the edge by 2.
    const float vaiven = static_cast<float>(std::sin(c.time * 6)) * b.w * 0.12f;
    const Box f{b.x + b.w * 0.1f + vaiven, b.y, b.w * 0.8f, b.h};
    // The points go round the outline in order, which the closed polyline below relies on; the
    // shadow reuses them shifted by a fixed 3 units.
    const Vec2 pts[7] = {f.at(0, 0.35f),    f.at(0.55f, 0.35f), f.at(0.55f, 0.1f), f.at(1, 0.5f),
                         f.at(0.55f, 0.9f), f.at(0.55f, 0.65f), f.at(0, 0.65f)};
    const Vec2 sombra[7] = {pts[0] + Vec2{3, -3}, pts[1] + Vec2{3, -3}, pts[2] + Vec2{3, -3},
                            pts[3] + Vec2{3, -3}, pts[4] + Vec2{3, -3}, pts[5] + Vec2{3, -3},
                            pts[6] + Vec2{3, -3}};
    p.polygon(sombra, rgb(0x000000, 0.35f));
    p.polygon(pts, rgb(0xffd23f));
    p.polyline(pts, 2.5f, rgb(0x8a5a12), true);
}

} // namespace

// The static initialiser runs once per program, so every menu scene can call this without
// registering the looks again.
void registrar_looks() {
    static const bool hecho = [] {
        engine::register_look("flag", dibujar_bandera);
        engine::register_look("slot_highlight", dibujar_seleccion);
        engine::register_look("sound_button_music",
                              [](Painter& p, const Box& b, const LookContext& c) {
                                  dibujar_boton_sonido(p, b, c, true);
                              });
        engine::register_look("sound_button_effects",
                              [](Painter& p, const Box& b, const LookContext& c) {
                                  dibujar_boton_sonido(p, b, c, false);
                              });
        engine::register_look("menu_arrow", dibujar_flecha);
        return true;
    }();
    (void)hecho;
}

// ---- the widget builder

Lienzo Lienzo::canvas(engine::World& w, std::string nombre, int orden) {
    engine::Object& o = w.create(std::move(nombre));
    // The centre of the 1280 x 720 canvas.
    o.set_position({640, 360});
    o.add<engine::Canvas>().order = orden;
    return Lienzo(w, o);
}

engine::Object& Lienzo::nodo(std::string nombre, Vec2 pos) const {
    engine::Object& o = w_.create(std::move(nombre), &raiz_);
    o.set_position(pos);
    return o;
}

engine::Text& Lienzo::texto(std::string nombre, Vec2 pos, std::string s, float tam, Vec2 caja,
                            Color color, engine::Align al) const {
    auto& t = nodo(std::move(nombre), pos).add<engine::Text>();
    t.text = std::move(s);
    t.font_size = tam;
    t.size = caja;
    t.color = color;
    t.align = al;
    return t;
}

engine::Image& Lienzo::imagen(std::string nombre, Vec2 pos, std::string look, Vec2 tam,
                              Color color) const {
    auto& i = nodo(std::move(nombre), pos).add<engine::Image>();
    i.look = std::move(look);
    i.size = tam;
    i.color = color;
    return i;
}

engine::Button& Lienzo::boton(std::string nombre, Vec2 pos, Vec2 tam, std::string accion,
                              engine::Object& destino, std::string etiqueta,
                              float tam_letra) const {
    // nombre is copied here, not moved, because the label's name is built from it below:
    // "btn_pause" gets "btn_pause_txt".
    engine::Object& o = nodo(nombre, pos);
    auto& b = o.add<engine::Button>();
    b.size = tam;
    b.add_action(std::move(accion), destino.ref());
    // The label takes the button's own position and size, not an offset from it. An empty etiqueta
    // creates no text object at all.
    if (!etiqueta.empty()) en(o).texto(nombre + "_txt", pos, std::move(etiqueta), tam_letra, tam);
    return b;
}

engine::Slider& Lienzo::barra(std::string nombre, Vec2 pos, Vec2 tam) const {
    auto& s = nodo(std::move(nombre), pos).add<engine::Slider>();
    s.size = tam;
    s.fill_color = {0.35f, 0.8f, 1, 1};
    return s;
}

// Each call adds another Animator to the button's object, so call it once per button. The
// parameter starts at 0 and so exists before anything else writes it.
engine::Animator& color_de_boton(engine::Button& b, const std::string& parametro) {
    auto& a = b.object().add<engine::Animator>();
    a.set_int(parametro, 0);
    return a;
}

// ---- services

Servicios servicios(engine::World& w) {
    auto& sonido = w.create("Control_sonido").add<Control_sonido>();
    auto& click = w.create("Sonido_click").add<engine::AudioSource>();
    click.clip = "click";
    return {sonido, click};
}

engine::AudioSource& musica_menu(engine::World& w, Servicios& s) {
    engine::Object& o = w.create("Sonido_fondo1");
    auto& fuente = o.add<engine::AudioSource>();
    fuente.clip = "music_menu";
    fuente.loop = true;
    auto& musica = o.add<Sonido_fondo1>();
    // The script gets the source and the sound control here; this function itself makes no call to
    // start the music.
    musica.musica_fondo = fuente;
    musica.control_sonido_script = s.sonido;
    return fuente;
}

// Positions are centres: the ground at 45 with height 90 covers y 0 to 90, the trees at 250 with
// height 300 cover 100 to 400, and the sky fills the whole canvas behind them.
void fondo_bosque(const Lienzo& l) {
    l.imagen("fondo_cielo", {640, 360}, "sky_1", {1280, 720});
    l.imagen("fondo_arboles", {640, 250}, "backdrop_1", {1280, 300});
    l.imagen("fondo_suelo", {640, 45}, "ground_1", {1280, 90});
}

Fundido& fundido(engine::World& w, Servicios& s, std::vector<std::string> escenas) {
    // The fade has its own canvas so that its order is set apart from the menu's widgets; the
    // image spans the full canvas.
    Lienzo l = Lienzo::canvas(w, "Canvas_fundido", orden_fundido);
    auto& imagen = l.imagen("Fundido", {640, 360}, "white", {1280, 720}, negro_fundido);
    // Added to the image's own object, so the image has to be created first.
    auto& f = imagen.object().add<Fundido>();
    f.fundido = imagen;
    f.escenas = std::move(escenas);
    f.sonido_efecto_click = s.click.object();
    f.efecto_click = s.click;
    f.control_sonido_go = s.sonido.object();
    f.control_sonido_script = s.sonido;
    return f;
}

} // namespace menu
