#pragma once
// The play scene "Juego": one run of the bear through the zones. Every number the scene sets is
// named here, once; the builders (Juego.cpp, Zonas.cpp, Peligros.cpp, Hud.cpp) read them.
// Recogibles.cpp keeps the pickups' few numbers at its top.
//
// Names that stay stable (scenario files use them):
//   objects   "Oso" (the bear, tag "Oso"), "Pie_oso" (its foot sensor), "Target_oso" (follow
//             point), "Main Camera", "Motor_zonas", "Zona0", "Contenedor_zonas", "Comienzo",
//             "Cronometro", "Efectos_audio", "Control_sonido", "Sonido_fondo", "Store",
//             "Estadisticas", "Idioma", "Misiones", "Ads_intersticial", "Ads_rev_red",
//             "Ads_red", "Miel", "Carne", "Regalos", "Regalos_super", "Iman" (the magnet field),
//             "Punto_iman", "Iman_monedas" (the magnet's sink), "Arrojar_bomba" (the bomb
//             thrower), "punto_bomba" (its throw point), "Canvas"; thrown bombs "Bomba_1"
//   buttons   "btn_pause", "btn_continuar", "btn_revivir", "btn_revivir_video",
//             "btn_super_1" .. "btn_super_8", "btn_video_1" .. "btn_video_8", "btn_habilidad",
//             "bomba" (the bomb throw),
//             "btn_misiones", "btn_misiones_random", "btn_duplicar", "btn_duplicar_premio"
//   panels    "bg_relive" (revive), "P_pause", "P_misiones", "P_misiones_random", "bg_final",
//             "p_regalos"
//   spawn     hazards "piedra" "Enemigo" "Spider" "Spiderweb" "Tronco" "Fuego" "Hielo"
//             "Captus"; coins "dinero" "dinero_doble" "dinero_4"; coin-value areas
//             "Duplicar_monedas" "Monedas_normales"; still pickups "miel" "Carne" "Regalo"
//             "Regalo_super"; a bomb object "Bomba"
#include "engine/core/Vec2.h"

namespace engine {
class World;
class Object;
} // namespace engine

class Oso;
class Power_ups;
class Motor_zonas;
class Cronometro;
class Misiones;
class Store;
class Estadisticas_finales;
class Idioma;
class Control_sonido;
class Ads_intersticial;
class Ads_rev_red;
class Ads_red;

namespace juego {

// How the run feels at 60 frames per second. The jump: the bear's constructor impulse
// `fuerza_salto` (180) over `masa_oso` gives a take-off speed of 180 / 17 = 10.6 units/s; under
// `gravedad` 26 that rises 10.6^2 / 52 = 2.16 units, tops out after 0.41 s and lands after 0.81 s.
// Over a one-unit hazard at the starting speed 6 a jump pressed anywhere in a third of a second
// around the best moment gets through; a single jump tops out below two units, so a two-unit
// hazard takes the double jump (another 2.16 from wherever the first one is). The bear's boxes
// are narrower than its drawing, which forgives a grazing touch.
struct Tuning {
    // ---- physics and the bear
    float gravedad = 26;                 // units/s², downwards
    float masa_oso = 17;                 // kg
    engine::Vec2 casa_oso{0, -2.4f};     // where the bear stands: its feet on the ground
    engine::Vec2 sprite_oso{1.5f, 1.5f}; // drawn size
    engine::Vec2 cuerpo_oso{0.7f, 0.8f}; // solid body box, above the feet
    float cuerpo_oso_y = 0.05f;          // the body box's centre above the bear's position
    engine::Vec2 pie_oso{0.5f, 0.2f};    // the foot sensor's box, the lowest part of the bear
    float pie_oso_y = -0.5f;             // the foot's centre below the bear's position
    // Units/s the bear drifts back to its follow point: faster than the top world speed (11), so a
    // bear riding a platform (its child while standing on it) stays in place instead of being
    // carried off screen with the scrolling zone.
    float speed = 14;
    float Swipe_min_y = 80;     // pixels a downward swipe must cover to roll
    float radio_iman = 2.5f;    // reach of the magnet field around the bear
    float radio_duplicador = 3; // wider than the magnet: coins are doubled first
    float tamano_miel = 0.8f;   // the honey pickup

    // ---- ground and zones
    float suelo_y = -3;       // top of every ground piece, world y
    float grosor_suelo = 3;   // ground pieces reach below the lowest camera view
    float inicio_zona0 = -6;  // left end of "Zona0", a little left of the screen
    float alto_fondo = 6;     // height of a zone's backdrop above the ground
    float alto_marcador = 14; // a zone marker spans every height the bear reaches
    float ancho_marcador = 0.5f;
    float plantillas_y = -60; // where the zone templates wait, far below the view

    // ---- camera: the bear sits a fifth of the way across, the rest shows what comes
    float tamano_camara = 5; // half the view height: 10 x 17.8 units
    engine::Vec2 camara_inicio{5, 0};
    engine::Vec2 min_camara_pos{5, 0};    // x never moves: the screen limit stays true
    engine::Vec2 max_camara_pos{5, 1};    // a little lift on high jumps and flights
    float retardo_de_seguimiento = 0.25f; // s
    engine::Vec2 cielo{19, 11};           // sky, a child of the camera, covers its view

    // ---- sound
    float volumen_musica_inicial = 0.5f; // the run music until the player has set a volume
};
inline constexpr Tuning tuning{};

// The HUD and the panels on the 1280 x 720 canvas (origin bottom-left, y up), by area.
struct Disposicion {
    // top bar
    engine::Vec2 score{150, 680};
    engine::Vec2 caja_score{240, 54};
    engine::Vec2 multiplicador{330, 680};
    engine::Vec2 icono_monedas{50, 620};
    engine::Vec2 monedas{150, 620};
    engine::Vec2 reloj{640, 668};
    engine::Vec2 caja_reloj{230, 90};
    engine::Vec2 pausa{1225, 665};
    engine::Vec2 fila_super{960, 668}; // icons of the super power-ups taken
    float paso_fila_super = 44;
    // left column: the two power-up slots and the magnet icon
    engine::Vec2 ranura_1{150, 555};
    engine::Vec2 ranura_2{150, 490};
    engine::Vec2 icono_iman{50, 425};
    // the start-of-run offer: two rows of four across the sky, clear of the ground where the
    // hazards come, each kind's video button over its offer button (wide enough for its label
    // on one line in every language), the wallet above them
    float oferta_x0 = 400;   // first column
    float paso_oferta = 200; // between columns
    float oferta_y = 495;    // top row
    float paso_fila_oferta = 135;
    engine::Vec2 boton_oferta{180, 84};
    engine::Vec2 boton_video{180, 36};
    float video_sobre_oferta = 65;
    engine::Vec2 cartera{640, 603};
    // bottom left, behind the bear, where nothing is coming: skill, its bar and the bomb
    engine::Vec2 habilidad{80, 75};
    engine::Vec2 barra_habilidad{245, 45};
    engine::Vec2 bomba{80, 235};
    engine::Vec2 tesoro{640, 520};
    // panels
    engine::Vec2 revivir{640, 410};
    engine::Vec2 caja_revivir{600, 250};
    engine::Vec2 pausa_panel{640, 140};
    engine::Vec2 misiones{640, 410};
    engine::Vec2 caja_misiones{760, 320};
    float pestanas_y = 592;
    engine::Vec2 final_panel{640, 110};
    engine::Vec2 regalos{640, 420};
};
inline constexpr Disposicion disposicion{};

// The components of the scene, made by the scene builder, that the HUD builder wires.
struct Componentes {
    engine::World& w;
    Oso& oso;
    Power_ups& power_ups;
    Motor_zonas& motor_zonas;
    Cronometro& cronometro;
    Misiones& misiones;
    Store& store;
    Estadisticas_finales& estadisticas;
    Idioma& idioma;
    Control_sonido& control_sonido;
    Ads_intersticial& ads_intersticial;
    Ads_rev_red& ads_rev_red;
    Ads_red& ads_red;
};

// "Zona0" under the conveyor's object and every zone template, each tagged "Zona"; the twelve
// gated templates are also set on the conveyor.
void construir_zonas(engine::World& w, Motor_zonas& motor);
// Hazard and coin templates, registered for the runner's `spawn` under their tags.
void construir_peligros(engine::World& w);
// The canvas with the HUD and every panel, wired into the components that drive them.
void construir_hud(Componentes& c);
// Meat and the gift boxes, the honey's body, the magnet's field, point and sink; gives the coin
// templates their coin behaviour (so build-time copies of coins come after it); the coin-value
// areas "Duplicar_monedas" and "Monedas_normales", still pickups under "miel", "Carne", "Regalo",
// "Regalo_super" and a bomb object under "Bomba", registered for the runner's `spawn`; the bomb
// thrower with its thrown bomb, wired to the HUD's bomb button (so after the HUD).
void construir_recogibles(Componentes& c);
// The gift-opening screens on the gift panel (Regalos.cpp), after the HUD.
void construir_regalos(Componentes& c);

// The scene itself (registered as "Juego").
void construir(engine::World& w);

} // namespace juego
