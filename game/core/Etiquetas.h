#pragma once
// Tags the game reads meaning from: the bear's protection state, coin values and zone markers.
#include <string_view>

namespace core {

// The bear's protection state is its object's tag.
inline constexpr std::string_view tag_oso = "Oso";                   // vulnerable
inline constexpr std::string_view tag_inmunidad = "Inmunidad";       // hit, or blinking
inline constexpr std::string_view tag_escudo = "Escudo";             // shield or shield skill
inline constexpr std::string_view tag_super_escudo = "Super_escudo"; // super shield
inline constexpr std::string_view tag_capa = "Capa";                 // cloak flight

// Only a vulnerable bear dies on a hazard.
constexpr bool puede_morir(std::string_view tag) {
    return tag == tag_oso;
}
// A shield, the super shield or the cloak breaks the hazard instead.
constexpr bool destruye_peligros(std::string_view tag) {
    return tag == tag_escudo || tag == tag_super_escudo || tag == tag_capa;
}
// Coins and honey are taken under every state but the immune blink.
constexpr bool recoge_monedas(std::string_view tag) {
    return puede_morir(tag) || destruye_peligros(tag);
}

// Coin tags and what each coin is worth.
inline constexpr std::string_view tag_dinero = "dinero";             // 1
inline constexpr std::string_view tag_dinero_doble = "dinero_doble"; // 2
inline constexpr std::string_view tag_dinero_4 = "dinero_4";         // 4

// The value of a coin with that tag; 0 when the tag is no coin tag.
constexpr int valor_moneda(std::string_view tag) {
    if (tag == tag_dinero) return 1;
    if (tag == tag_dinero_doble) return 2;
    if (tag == tag_dinero_4) return 4;
    return 0;
}
constexpr bool es_moneda(std::string_view tag) {
    return valor_moneda(tag) != 0;
}

// Tags of the world's pieces, read by the bear, its sensors and the hazards.
inline constexpr std::string_view tag_suelo = "suelo";           // ground
inline constexpr std::string_view tag_plataforma = "Plataforma"; // a platform
inline constexpr std::string_view tag_hielo = "Hielo";           // a fatal trigger nothing breaks
inline constexpr std::string_view tag_piedra = "piedra";         // a stone
inline constexpr std::string_view tag_cactus =
    "Captus"; // the one hazard the immune bear leaves alone
inline constexpr std::string_view tag_enemigo = "Enemigo";     // an enemy
inline constexpr std::string_view tag_spider = "Spider";       // a spider
inline constexpr std::string_view tag_spiderweb = "Spiderweb"; // its web
inline constexpr std::string_view tag_tronco = "Tronco";       // a log
inline constexpr std::string_view tag_fuego = "Fuego";         // a fire
inline constexpr std::string_view tag_enemigo_fuera =
    "Enemigo_fuera";                                     // the kill line behind the bear
inline constexpr std::string_view tag_carne = "Carne";   // meat
inline constexpr std::string_view tag_miel = "miel";     // honey
inline constexpr std::string_view tag_regalo = "Regalo"; // a gift
inline constexpr std::string_view tag_regalo_super = "Regalo_super";     // a super gift
inline constexpr std::string_view tag_bomba = "Bomba";                   // a bomb
inline constexpr std::string_view tag_zona = "Zona";                     // a zone template
inline constexpr std::string_view tag_modelo_monedas = "Modelo_monedas"; // a coin pattern
inline constexpr std::string_view tag_iman_monedas = "Iman_monedas";     // the magnet's coin sink
inline constexpr std::string_view tag_duplicador_2 = "Duplicador_2";     // the coin doubler's area
inline constexpr std::string_view tag_duplicador_4 = "Duplicador_4";     // its quadrupling form
inline constexpr std::string_view tag_duplicar_monedas =
    "Duplicar_monedas"; // an area of coins worth 2
inline constexpr std::string_view tag_monedas_normales =
    "Monedas_normales"; // an area of plain coins

// Zone number (key "animacion_enemigo", 1..11) of a zone-marker tag; 0 when the tag marks no
// zone. The hazards choose their look by it.
int numero_zona(std::string_view tag_marcador);
inline constexpr int zonas = 11;
inline constexpr int zona_bosque_oscuro = 6; // its marker steps the sky whatever the arming

} // namespace core
