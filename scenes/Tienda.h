#pragma once
// What the store scene's builders share: the layout numbers, a scrolling panel, and the parts
// every panel repeats (icons with their info buttons, price buttons, level bars).
#include "engine/ui/Scroll.h"
#include "scenes/Menu.h"

#include <functional>
#include <string>

class Estadisticas_finales;
class Idioma;
class Store;

namespace tienda {

using engine::Vec2;

// Everything the store screen sets, in one place (canvas pixels, origin bottom-left).
struct Tuning {
    // The top bar: home, coin video, skills, the balance.
    Vec2 home{70, 668};
    Vec2 caja_home{100, 84};
    Vec2 video_monedas{560, 668};
    Vec2 caja_video_monedas{190, 62};
    Vec2 habilidades{835, 668};
    Vec2 caja_habilidades{250, 66};
    Vec2 saldo{1110, 668};
    Vec2 caja_saldo{270, 62};

    // The four tabs.
    float pestanas_y = 592;
    float pestana_x0 = 200;
    float paso_pestana = 250;
    Vec2 caja_pestana{236, 72};

    // The panel area and its viewport; the scroll bar right of it.
    Vec2 fondo_panel{640, 284};
    Vec2 caja_fondo_panel{1250, 540};
    Vec2 vista{620, 284};
    Vec2 caja_vista{1180, 508};
    Vec2 barra{1240, 284};
    Vec2 caja_barra{24, 496};

    // Lists (upgrades, skills): one row a line.
    float paso_fila = 118;
    Vec2 caja_fila{1150, 108};
    float margen_lista = 12; // above the first row and below the last

    // Grids (super power-ups, packs, maps): cards in four columns.
    int columnas = 4;
    float paso_columna = 290;
    float paso_tarjeta = 262;
    Vec2 caja_tarjeta{272, 250};
    Vec2 nombre_tarjeta{-22, 92}; // from the card's centre; the info button at its right
    Vec2 caja_nombre_tarjeta{200, 56}; // two lines for the long names
    Vec2 icono_tarjeta{-36, 8};
    Vec2 stock_tarjeta{82, 8};
    Vec2 caja_stock{92, 42};

    // Level bars: seven segments.
    Vec2 segmento{40, 24};
    float paso_segmento = 46;

    // The skills panel, over the tabs.
    Vec2 fondo_habilidades{640, 344};
    Vec2 caja_fondo_habilidades{1250, 640};
    Vec2 vista_habilidades{620, 318};
    Vec2 caja_vista_habilidades{1180, 548};
    Vec2 barra_habilidades{1240, 318};
    Vec2 caja_barra_habilidades{24, 536};

    // The message panel and the purchase dialog.
    Vec2 mensaje{640, 330};
    Vec2 caja_mensaje{820, 290};
    Vec2 caja_txt_mensaje{780, 160};
    float boton_mensaje_dy = -95;
    Vec2 caja_boton_mensaje{200, 68};
    float separacion_botones = 130;

    // Text sizes.
    float letra_nombre = 26;
    float letra_titulo_col = 20;
    float letra_valor = 28;
    float letra_precio = 28;
    float letra_mensaje = 30;
};
inline const Tuning t{};

// Canvas orders of the store: the screen, the skills panel over it, the two messages over both.
constexpr int orden_habilidades = menu::orden_paneles;
constexpr int orden_mensajes = menu::orden_paneles + 10;

// What the panel builders need.
struct Contexto {
    engine::World& w;
    Store& store;
    Idioma& idioma;
    Estadisticas_finales& estadisticas;
};

// A panel whose content scrolls: the panel object (shown and hidden by the store), its viewport
// and content, and its scroll bar (a separate object, shown and hidden with it).
struct Desplazable {
    engine::Object& panel;
    engine::ScrollView& vista;
    menu::Lienzo contenido; // builds at positions with the content scrolled to its top
    engine::Object& barra;
    float arriba; // the content's top edge, canvas y
};
// The viewport is "vista_NOMBRE", its content "contenido_NOMBRE". `fondo`, when given, builds what the panel shows behind its viewport.
Desplazable desplazable(const menu::Lienzo& l, const std::string& panel, const std::string& nombre,
                        const std::string& barra, Vec2 vista, Vec2 caja_vista, Vec2 pos_barra, Vec2 caja_barra,
                        float alto_contenido,
                        const std::function<void(const menu::Lienzo&)>& fondo = {});

// A round info button wired to a store action, its colour animator handed to Idioma.
engine::Button& boton_info(const Contexto& c, const menu::Lienzo& l, const std::string& nombre,
                           Vec2 pos, const std::string& accion,
                           engine::Ref<engine::Object> Idioma::*go,
                           engine::Ref<engine::Animator> Idioma::*anim);
// A green price button; its label (the price, set by the store) is returned.
engine::Text& boton_precio(const menu::Lienzo& l, const std::string& nombre, Vec2 pos, Vec2 caja,
                           const std::string& accion, engine::Object& destino);
// The seven unlit slots of a level bar, left to right from `inicio`; each lit segment is made
// by the caller over its slot.
void ranuras_nivel(const menu::Lienzo& l, const std::string& nombre, Vec2 inicio);

// The panels (Tienda_paneles.cpp) and the skills panel (Tienda_habilidades.cpp).
void panel_mejoras(const Contexto& c, const menu::Lienzo& l);
void panel_super(const Contexto& c, const menu::Lienzo& l);
void panel_packs(const Contexto& c, const menu::Lienzo& l);
void panel_mapas(const Contexto& c, const menu::Lienzo& l);
void panel_habilidades(const Contexto& c);

} // namespace tienda
