// The fixed labels of the store's panels and the free-box button, in the player's language.
#include "game/core/Claves.h"
#include "game/store/Store.h"

#include "engine/core/Inspect.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/settings/Idioma.h"
#include "game/store/Store_textos.h"

#include <array>

namespace {

using store_textos::Textos;

// Every entry lists its texts in the same order: English, Spanish, French, Italian, Portuguese.
// The language number selects by position, so a text placed out of order shows in the wrong
// language without any error.
constexpr Textos escudo = {"Shield", "Escudo", "Bouclier", "Scudo", "Escudo"};
constexpr Textos tesoro = {"Treasure", "Tesoro", "Trésor", "Tesoro", "Tesouro"};
// This text is for coins; the star has its own duplicator text, for the score, and the two must
// not be swapped.
constexpr Textos duplicador = {"Coin duplicator", "Duplicador de monedas", "Duplicateur de pièces",
                               "Duplicatore di monete", "Duplicador de moedas"};
constexpr Textos capa = {"Cloak", "Capa", "Cape", "Mantello", "Capa"};
constexpr Textos estrella = {"Score duplicator", "Duplicador de score", "Duplicateur de score",
                             "Duplicatore di punteggio", "Duplicador de pontuação"};
constexpr Textos iman = {"Magnet", "Imán", "Aimant", "Iman", "Ímã"};
constexpr Textos doble_salto = {"Double jump", "Doble salto", "Double saut", "Doppio salto",
                                "Salto duplo"};
constexpr Textos bomba = {"Bomb", "Bomba", "Bombe", "Pompa", "Bomb"};
constexpr Textos miel = {"Honey", "Miel", "Miel", "Miele", "Mel"};
constexpr Textos corazon = {"Heart", "Corazón", "Coeur", "cuore", "Coração"};
constexpr Textos caja = {"Mystery box", "Caja misteriosa", "Boite mystère", "Scatola misteriosa",
                         "Caixa mistério"};
constexpr Textos duracion = {"Duration", "Duración", "Durée", "Durata", "Duração"};
// Stands in the place of the duration caption on the treasure line, whose value is a number of
// coins and not a time.
constexpr Textos cantidad = {"Quantity", "Cantidad", "Quantité", "Quantità", "Quantidade"};
constexpr Textos aparece = {"Appears", "Aparece", "Apparaît", "Appare", "Parece"};
constexpr Textos nivel = {"Level", "Nivel", "Niveau", "Livello", "Nível"};
constexpr Textos bosque = {"Spring forest", "Bosque primavera", "Forêt de printemps",
                           "Foresta di primavera", "Floresta primavera"};
constexpr Textos bosque_seco_1 = {"Autumn forest", "Bosque otoño", "Forêt d'automne",
                                  "Foresta d'autunno", "Floresta de outono"};
// The second version of a map has a full entry of its own, because the number is part of the text
// and nothing is appended when it is shown.
constexpr Textos bosque_seco_2 = {"Autumn forest 2", "Bosque otoño 2", "Forêt d'automne 2",
                                  "Foresta d'autunno 2", "Floresta de outono 2"};
constexpr Textos bosque_azul_1 = {"Blue forest", "Bosque azul", "Forêt bleue", "Foresta blu",
                                  "Floresta azul"};
constexpr Textos bosque_azul_2 = {"Blue forest 2", "Bosque azul 2", "Forêt bleue 2",
                                  "Foresta blu 2", "Floresta azul 2"};
constexpr Textos bosque_morado_1 = {"Purple forest", "Bosque morado", "Forêt violette",
                                    "Foresta viola", "Floresta roxa"};
constexpr Textos bosque_morado_2 = {"Purple forest 2", "Bosque morado 2", "Forêt violette 2",
                                    "Foresta viola 2", "Floresta roxa 2"};
constexpr Textos bosque_oscuro = {"Dark forest", "Bosque oscuro", "Forêt sombre", "Foresta oscura",
                                  "Floresta escura"};
constexpr Textos montana = {"Montana", "Montaña", "Montagne", "Montagna", "Montanha"};
constexpr Textos desierto = {"Desert", "Desierto", "Désert", "Deserto", "Deserto"};
constexpr Textos hielo = {"Snow", "Nieve", "Neige", "Neve", "Neve"};
constexpr Textos volcan = {"Volcano", "Volcán", "Volcan", "Vulcano", "Vulcão"};
constexpr Textos playa = {"Beach", "Playa", "Plage", "Spiaggia", "Praia"};
constexpr Textos gratis = {"Free", "Gratis", "Gratuit", "Gratis", "Grátis"};
constexpr Textos mapas = {"Maps", "Mapas", "Carte", "Mappe", "Mapas"};
using store_textos::vendido;

// Belongs to none of the label tables below; Traducir_btn_caja_text writes it directly to the
// free-box button.
constexpr Textos video_gratis = {"Watch Video", "Ver Video", "Regarder Vidéo", "Guarda Video",
                                 "Assistir Vídeo"};

// A label and the text it shows.
struct Etiqueta {
    // A pointer to member, so the tables can be built at compile time and are applied to whichever
    // Store is passed in.
    engine::Ref<engine::Text> Store::*campo;
    // Points to one of the constants above, so several rows can share a text: the level caption
    // serves nine labels, and a change to it reaches all of them.
    const Textos* textos;
};

constexpr std::array<Etiqueta, 27> etiquetas_panel_power_up = {{
    {&Store::txt_escudo_1, &escudo},
    {&Store::txt_tesoro_1, &tesoro},
    {&Store::txt_moneda_doble_1, &duplicador},
    {&Store::txt_capa_1, &capa},
    {&Store::txt_estrella_1, &estrella},
    {&Store::txt_iman_1, &iman},
    {&Store::txt_doble_salto_1, &doble_salto},
    {&Store::txt_bomba_1, &bomba},
    {&Store::txt_nombre_miel, &miel},
    {&Store::txt_duracion_1, &duracion},
    {&Store::txt_duracion_2, &cantidad},
    {&Store::txt_duracion_3, &duracion},
    {&Store::txt_duracion_4, &duracion},
    {&Store::txt_duracion_5, &duracion},
    {&Store::txt_duracion_6, &duracion},
    {&Store::txt_duracion_7, &duracion},
    {&Store::txt_duracion_8, &duracion},
    {&Store::txt_duracion_9, &aparece},
    {&Store::txt_nivel_1, &nivel},
    {&Store::txt_nivel_2, &nivel},
    {&Store::txt_nivel_3, &nivel},
    {&Store::txt_nivel_4, &nivel},
    {&Store::txt_nivel_5, &nivel},
    {&Store::txt_nivel_6, &nivel},
    {&Store::txt_nivel_7, &nivel},
    {&Store::txt_nivel_8, &nivel},
    {&Store::txt_nivel_9, &nivel},
}};
// The eight power-ups, the heart and the mystery box, with the same texts as the upgrades panel.
// Honey has no label here.
constexpr std::array<Etiqueta, 10> etiquetas_panel_super_power_up = {{
    {&Store::txt_escudo_2, &escudo},
    {&Store::txt_tesoro_2, &tesoro},
    {&Store::txt_moneda_doble_2, &duplicador},
    {&Store::txt_capa_2, &capa},
    {&Store::txt_estrella_2, &estrella},
    {&Store::txt_iman_2, &iman},
    {&Store::txt_doble_salto_2, &doble_salto},
    {&Store::txt_bomba_2, &bomba},
    {&Store::txt_corazon_n_1, &corazon},
    {&Store::txt_caja_normal, &caja},
}};
// The same names once more for the packs, without the box.
constexpr std::array<Etiqueta, 9> etiquetas_panel_packs = {{
    {&Store::txt_escudo_3, &escudo},
    {&Store::txt_tesoro_3, &tesoro},
    {&Store::txt_moneda_doble_3, &duplicador},
    {&Store::txt_capa_3, &capa},
    {&Store::txt_estrella_3, &estrella},
    {&Store::txt_iman_3, &iman},
    {&Store::txt_doble_salto_3, &doble_salto},
    {&Store::txt_bomba_3, &bomba},
    {&Store::txt_corazon_n_2, &corazon},
}};
// Four sold labels, the thirteen map names and the free label. The sold text is written whether or
// not the map has been bought, since nothing here looks at the purchase keys; the buy buttons are
// switched off separately, by Ocultar_botones_compra.
constexpr std::array<Etiqueta, 18> etiquetas_panel_mapas = {{
    {&Store::txt_compra_bosque_azul_2, &vendido},
    {&Store::txt_compra_bosque_morado_2, &vendido},
    {&Store::txt_compra_bosque_seco_2, &vendido},
    {&Store::txt_compra_volcan_1, &vendido},
    {&Store::txt_bosque_1, &bosque},
    {&Store::txt_bosque_seco_1, &bosque_seco_1},
    {&Store::txt_bosque_seco_2, &bosque_seco_2},
    {&Store::txt_bosque_azul_1, &bosque_azul_1},
    {&Store::txt_bosque_azul_2, &bosque_azul_2},
    {&Store::txt_bosque_morado_1, &bosque_morado_1},
    {&Store::txt_bosque_morado_2, &bosque_morado_2},
    {&Store::txt_bosque_oscuro_1, &bosque_oscuro},
    {&Store::txt_montana, &montana},
    {&Store::txt_desierto, &desierto},
    {&Store::txt_hielo, &hielo},
    {&Store::txt_volcan, &volcan},
    {&Store::txt_playa, &playa},
    {&Store::txt_gratis, &gratis},
}};
// Two separate labels carry the same word, so both are filled in one operation and cannot end up
// in different languages.
constexpr std::array<Etiqueta, 2> etiquetas_boton_mapas = {{
    {&Store::txt_btn_mapas, &mapas},
    {&Store::txt_btn_mapas_panel, &mapas},
}};

// Labels one operation fills. The language number is read as the settings component holds it;
// outside 1..5 every label of the group keeps its text.
template <size_t N> void poner(Store& s, const std::array<Etiqueta, N>& etiquetas) {
    // Read once before the loop, so the whole group uses one language. The stored key is not
    // consulted: the settings component must be present and already hold the current number.
    const int idioma = s.Idioma_script->idioma_n;
    // The qualified call goes to the function that writes a single label, not back to this
    // template.
    for (const Etiqueta& e : etiquetas)
        store_textos::poner(s.*e.campo, *e.textos, idioma);
}

} // namespace

// Each panel has its own operation, so a panel can be translated without touching the labels of
// the others. Calling one again is harmless, as it only rewrites the same texts.
void Store::Actualizar_texto_panel_power_up() {
    poner(*this, etiquetas_panel_power_up);
}
void Store::Actualizar_texto_panel_super_power_up() {
    poner(*this, etiquetas_panel_super_power_up);
}
void Store::Actualizar_texto_panel_packs() {
    poner(*this, etiquetas_panel_packs);
}
void Store::Actualizar_texto_compra_mapas() {
    poner(*this, etiquetas_panel_mapas);
}
void Store::Traducir_btn_mapas() {
    poner(*this, etiquetas_boton_mapas);
}

// Unlike the panel operations, this one first copies the stored language into the settings
// component. That component is shared, so panel texts filled afterwards use the refreshed number
// too. Valor_botones does the same copy; a panel filled before either has run uses whatever the
// component held.
void Store::Traducir_btn_caja_text() {
    Idioma_script->idioma_n = engine::prefs().get_int(clave::idioma_n);
    // Uses the number just copied, so the button follows the stored language even if the component
    // was out of date.
    store_textos::poner(txt_caja_gratis, video_gratis, Idioma_script->idioma_n);
}

ENGINE_INSPECT(Store, txt_escudo_1, txt_tesoro_1, txt_moneda_doble_1, txt_capa_1, txt_estrella_1,
               txt_iman_1, txt_doble_salto_1, txt_bomba_1, txt_nombre_miel, txt_duracion_1,
               txt_duracion_2, txt_duracion_3, txt_duracion_4, txt_duracion_5, txt_duracion_6,
               txt_duracion_7, txt_duracion_8, txt_duracion_9, txt_nivel_1, txt_nivel_2,
               txt_nivel_3, txt_nivel_4, txt_nivel_5, txt_nivel_6, txt_nivel_7, txt_nivel_8,
               txt_nivel_9, txt_escudo_2, txt_tesoro_2, txt_moneda_doble_2, txt_capa_2,
               txt_estrella_2, txt_iman_2, txt_doble_salto_2, txt_bomba_2, txt_corazon_n_1,
               txt_caja_normal, txt_escudo_3, txt_tesoro_3, txt_moneda_doble_3, txt_capa_3,
               txt_estrella_3, txt_iman_3, txt_doble_salto_3, txt_bomba_3, txt_corazon_n_2,
               txt_compra_bosque_azul_2, txt_compra_bosque_morado_2, txt_compra_bosque_seco_2,
               txt_compra_volcan_1, txt_bosque_1, txt_bosque_seco_1, txt_bosque_seco_2,
               txt_bosque_azul_1, txt_bosque_azul_2, txt_bosque_morado_1, txt_bosque_morado_2,
               txt_bosque_oscuro_1, txt_montana, txt_desierto, txt_hielo, txt_volcan, txt_playa,
               txt_gratis, txt_btn_mapas, txt_btn_mapas_panel);
// All of these take no arguments and return nothing; the table and the language are chosen inside
// each operation.
ENGINE_ACTIONS(Store, Traducir_btn_caja_text, Actualizar_texto_panel_power_up,
               Actualizar_texto_panel_super_power_up, Actualizar_texto_panel_packs,
               Actualizar_texto_compra_mapas, Traducir_btn_mapas);
