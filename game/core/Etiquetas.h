#pragma once
// Tags the game reads meaning from: the bear's protection state, coin values, zone markers and
// the world's pieces.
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
inline constexpr std::string_view tag_suelo = "suelo";
inline constexpr std::string_view tag_plataforma = "Plataforma";
// Hazards. The immune bear leaves the cactus alone; nothing breaks the ice.
inline constexpr std::string_view tag_piedra = "piedra";
inline constexpr std::string_view tag_enemigo = "Enemigo"; // the walking and rolling hazards
inline constexpr std::string_view tag_spider = "Spider";
inline constexpr std::string_view tag_spiderweb = "Spiderweb";
inline constexpr std::string_view tag_tronco = "Tronco";
inline constexpr std::string_view tag_fuego = "Fuego";
inline constexpr std::string_view tag_hielo = "Hielo";
inline constexpr std::string_view tag_cactus = "Captus";
inline constexpr std::string_view tag_enemigo_fuera = "Enemigo_fuera"; // the bees' kill line
inline constexpr std::string_view tag_zona = "Zona";                   // a zone template
// Pickups, the thrown bomb, and the coins' patterns, areas and sink.
inline constexpr std::string_view tag_carne = "Carne";
inline constexpr std::string_view tag_miel = "miel";
inline constexpr std::string_view tag_regalo = "Regalo";
inline constexpr std::string_view tag_regalo_super = "Regalo_super";
inline constexpr std::string_view tag_bomba = "Bomba";
inline constexpr std::string_view tag_modelo_monedas = "Modelo_monedas";
inline constexpr std::string_view tag_iman_monedas = "Iman_monedas";
inline constexpr std::string_view tag_duplicador_2 = "Duplicador_2";         // the doubler's area
inline constexpr std::string_view tag_duplicador_4 = "Duplicador_4";         // its quadrupling form
inline constexpr std::string_view tag_duplicar_monedas = "Duplicar_monedas"; // coins worth 2
inline constexpr std::string_view tag_monedas_normales = "Monedas_normales"; // plain coins

// Zone number (key "animacion_enemigo", 1..11) of a zone-marker tag; 0 when the tag marks no
// zone. The hazards choose their look by it.
int numero_zona(std::string_view tag_marcador);
inline constexpr int zonas = 11;
inline constexpr int zona_bosque_oscuro = 6; // its marker steps the sky whatever the arming

} // namespace core
