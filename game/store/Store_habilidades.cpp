// The skills panel of the store: the first-run skill defaults, equipping a skill (free), buying
// its levels 1 to 7 (each needs a player level), the messages of those purchases and everything
// the panel shows. The preferences store is the truth; the fields are working copies.
#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Claves.h"
#include "game/core/Idiomas.h"
#include "game/results/Estadisticas_finales.h"
#include "game/settings/Control_sonido.h"
#include "game/settings/Idioma.h"
#include "game/store/Store.h"
#include "game/store/Store_textos.h"

#include <array>
#include <optional>
#include <string>

namespace {

using S = Store;
using Etiqueta = engine::Ref<engine::Text> Store::*;
using Segmento = engine::Ref<engine::Object> Store::*;

// The table sizes follow from it: eight values for levels 0 to 7, but seven prices and seven
// required levels, since nothing can be bought from level 7. Raising it means extending those
// arrays and the segments as well.
constexpr int nivel_tope = 7;

// What a skill lasts (or, for the treasure, grants) at each level 0..7. Level 0 holds the
// first-run values.
constexpr std::array<int, 8> valores_duracion{10, 12, 15, 18, 23, 30, 35, 40};
// Indexed by level like the durations, but these are amounts: a treasure at level 3 grants 50.
constexpr std::array<int, 8> valores_tesoro{10, 15, 25, 50, 75, 100, 125, 150};
// Levels 0 and 1 hold the same 6, so the first cloak purchase raises the level without changing
// the value; level 2 gives 8.
constexpr std::array<int, 8> valores_capa{6, 6, 8, 11, 15, 20, 25, 30};

// The price of the next level at each level 0..6; level 0's is the first-run price.
constexpr std::array<int, 7> precios{1000, 5000, 15000, 25000, 50000, 100000, 200000};

// The player level needed to buy the level after each level 0..6.
constexpr std::array<int, 7> niveles_requeridos{3, 8, 15, 20, 30, 40, 50};

// A field mirrored in the preferences store under a key spelled like it.
struct Clave {
    // Key under which the number is stored.
    const char* clave;
    // Where the working copy lives in Store; cargar_campos fills it from the key.
    int Store::*campo;
};
// Makes key and pointer from one word: FENU_CLAVE(t_h_esc) becomes "t_h_esc" and &S::t_h_esc.
// Renaming such a field therefore also renames its key, and values saved under the old name are no
// longer found.
#define FENU_CLAVE(campo)                                                                          \
    Clave {                                                                                        \
#campo, &S::campo                                                                          \
    }

// Everything that tells one skill from another, so that loading, buying, equipping and drawing can
// each be written once and run over the rows. The initialisers are positional: the member order
// must match the order in the table and in its macros.
struct Habilidad {
    // precio is the cost of the next level, not of the one owned, and valor is what the owned
    // level gives.
    Clave nivel, valor, precio;
    int Store::*bandera; // message flag of the skill's panel requests
    // Its interactable state marks the equipped skill: that one button is disabled, the others can
    // be pressed.
    engine::Ref<engine::Button> Store::*boton;
    // Six pointers of one type, filled by FENU_FILA in this order. Swapping two of them still
    // compiles and puts texts on the wrong labels.
    Etiqueta txt_valor, txt_precio, txt_equipar, txt_nombre, txt_titulo_valor, txt_titulo_nivel;
    // Entry 0 is the segment of level 1, entry 6 that of level 7.
    std::array<Segmento, 7> segmentos;
    // Points at one of the three value arrays above. Seven skills share valores_duracion, so an
    // edit there changes all seven.
    const std::array<int, 8>* valores;
    // In the order English, Spanish, French, Italian, Portuguese, like the captions below.
    core::Textos nombre;
};

// Pastes the suffix into seven field names, lowest level first; the order matters because
// Activar_niveles_visual lights segments by position.
#define FENU_SEGMENTOS(k)                                                                          \
    { &S::n_1_##k, &S::n_2_##k, &S::n_3_##k, &S::n_4_##k, &S::n_5_##k, &S::n_6_##k, &S::n_7_##k }
// Pastes the row number into seven field names: the button, then the six labels in the order
// Habilidad declares them. The number must be the skill's own, or its row would drive another
// skill's widgets.
#define FENU_FILA(k)                                                                               \
    &S::btn_h_##k, &S::txt_duracion_h_##k, &S::txt_btn_##k, &S::txt_equip_btn_##k, &S::txt_n_##k,  \
        &S::txt_d_##k, &S::txt_l_##k

// The nine skills by kind: skill k (1..9) at index k - 1, which is also its panel row.
const std::array<Habilidad, 9> habilidades{{
    {FENU_CLAVE(n_escudo_h),
     FENU_CLAVE(t_h_esc),
     FENU_CLAVE(v_escudo_h),
     &S::p_esc_h,
     FENU_FILA(1),
     FENU_SEGMENTOS(esc),
     &valores_duracion,
     {"Shield", "Escudo", "Bouclier", "Scudo", "Escudo"}},
    {FENU_CLAVE(n_tesoro_h),
     FENU_CLAVE(t_h_tes),
     FENU_CLAVE(v_tesoro_h),
     &S::p_tes_h,
     FENU_FILA(2),
     FENU_SEGMENTOS(tes),
     &valores_tesoro,
     {"Treasure", "Tesoro", "Trésor", "Tesoro", "Tesouro"}},
    {FENU_CLAVE(n_duplicador_h),
     FENU_CLAVE(t_h_dup),
     FENU_CLAVE(v_duplicador_h),
     &S::p_dup_h,
     FENU_FILA(3),
     FENU_SEGMENTOS(dup),
     &valores_duracion,
     {"Coin duplicator", "Duplicador de monedas", "Duplicateur de pièces", "Duplicatore di monete",
      "Duplicador de moedas"}},
    {FENU_CLAVE(n_capa_h),
     FENU_CLAVE(t_h_cap),
     FENU_CLAVE(v_capa_h),
     &S::p_cap_h,
     FENU_FILA(4),
     FENU_SEGMENTOS(cap),
     &valores_capa,
     {"Cloak", "Capa", "Cape", "Mantello", "Capa"}},
    {FENU_CLAVE(n_estrella_h),
     FENU_CLAVE(t_h_est),
     FENU_CLAVE(v_estrella_h),
     &S::p_est_h,
     FENU_FILA(5),
     FENU_SEGMENTOS(est),
     &valores_duracion,
     {"Score duplicator", "Duplicador de score", "Duplicateur de score", "Duplicatore di punteggio",
      "Duplicador de pontuação"}},
    {FENU_CLAVE(n_salto_h),
     FENU_CLAVE(t_h_sal),
     FENU_CLAVE(v_salto_h),
     &S::p_sal_h,
     FENU_FILA(6),
     FENU_SEGMENTOS(sal),
     &valores_duracion,
     {"Double jump", "Doble salto", "Double saut", "Doppio salto", "Salto duplo"}},
    {FENU_CLAVE(n_iman_h),
     FENU_CLAVE(t_h_ima),
     FENU_CLAVE(v_iman_h),
     &S::p_ima_h,
     FENU_FILA(7),
     FENU_SEGMENTOS(ima),
     &valores_duracion,
     {"Magnet", "Imán", "Aimant", "Iman", "Ímã"}},
    {FENU_CLAVE(n_bomba_h),
     FENU_CLAVE(t_h_bom),
     FENU_CLAVE(v_bomba_h),
     &S::p_bom_h,
     FENU_FILA(8),
     FENU_SEGMENTOS(bom),
     &valores_duracion,
     {"Bomb", "Bomba", "Bombe", "Pompa", "Bomb"}},
    {FENU_CLAVE(n_miel_h),
     FENU_CLAVE(t_h_miel),
     FENU_CLAVE(v_miel_h),
     &S::p_miel_h,
     FENU_FILA(9),
     FENU_SEGMENTOS(mel),
     &valores_duracion,
     {"Honey", "Miel", "Miel", "Miele", "Mel"}},
}};
#undef FENU_FILA
#undef FENU_CLAVE
#undef FENU_SEGMENTOS

// A zero-based row, so the treasure is 1 here but skill 2 wherever a skill number k is used.
constexpr int fila_tesoro = 1; // the one row whose value is a quantity, not a duration
// A skill number, counted from 1. It is the skill equipped on the first run and after a reset.
constexpr int habilidad_miel = 9;

// Captions of the panel.
constexpr core::Textos titulo{"Skill", "Habilidad", "Compétence", "Abilità", "Habilidade"};
constexpr core::Textos palabra_duracion{"Duration", "Duración", "Durée", "Durata", "Duração"};
constexpr core::Textos palabra_cantidad{"Quantity", "Cantidad", "Quantité", "Quantità",
                                        "Quantidade"};
constexpr core::Textos palabra_nivel{"Level", "Nivel", "Niveau", "Livello", "Nível"};
constexpr core::Textos palabra_equipar{"Equip", "Equipar", "Équiper", "Equipaggiare", "Equipar"};

// Messages of the purchases and the help button.
constexpr core::Textos texto_comprada{
    "You bought skill level: ", "Has comprado habilidad nivel: ",
    "Vous avez acheté le niveau de compétence: ", "Hai acquistato il livello di abilità: ",
    "Você comprou o nível de habilidade: "};
// First half of a two-part message; the player's own level is put between it and texto_requiere.
constexpr core::Textos texto_sin_nivel{
    "You don't have enough level: ", "No tienes suficiente nivel: ",
    "Tu n'as pas assez de niveau: ", "Non hai abbastanza livello: ",
    "Você não tem nível suficiente: "};
// Opens with a line break, so the required level stands on the second line of the message.
constexpr core::Textos texto_requiere{
    "\nRequires level: ", "\nRequiere nivel:", "\nRequiert le niveau: ", "\nRichiede il livello: ",
    "\nRequer nível: "};
constexpr core::Textos texto_maximo{
    "The skill is at the maximum level", "La habilidad esta al nivel máximo",
    "La compétence est au niveau maximum", "L'abilità è al massimo livello",
    "A habilidade está no nível máximo"};
constexpr core::Textos texto_ayuda{
    "When the skill bar is full press the button to activate the skill",
    "Cuando la barra de habilidad está llena presiona el botón para activar la habilidad",
    "Lorsque la barre de compétences est pleine, appuyez sur le bouton pour activer la compétence",
    "Quando la barra delle abilità è piena, premi il pulsante per attivare l'abilità",
    "Quando a barra de habilidade estiver cheia, pressione o botão para ativar a habilidade"};

// Guards the arrays indexed by level. It accepts 7, which has a value but no next price or
// required level, so code reading those must exclude 7 itself.
bool nivel_valido(int nivel) {
    return nivel >= 0 && nivel <= nivel_tope;
}

// Turns a skill number into its row: 1 gives row 0, 9 gives row 8. The range is not checked, and 0
// would become a huge index after the cast, so a k that comes from stored data must be tested
// first.
const Habilidad& habilidad(int k) {
    return habilidades[static_cast<size_t>(k - 1)];
}

int idioma(const Store& s) {
    return s.Idioma_script->idioma_n;
}

// The levels, values and next prices from their keys; the equipped skill only when asked.
void cargar_campos(Store& s, bool con_equipada) {
    auto& prefs = engine::prefs();
    // A refresh after a purchase passes false, which leaves the equipped skill in the field alone.
    if (con_equipada) s.n_habilidad = prefs.get_int(clave::n_habilidad);
    for (const Habilidad& h : habilidades) {
        s.*h.nivel.campo = prefs.get_int(h.nivel.clave);
        s.*h.valor.campo = prefs.get_int(h.valor.clave);
        s.*h.precio.campo = prefs.get_int(h.precio.clave);
    }
}

// The panel's message text: `texto` of the language, then `resto`; any other language number
// leaves the text as it was.
void poner_mensaje(Store& s, const core::Textos& texto, const std::string& resto = {}) {
    // The panel opens before the language is tested, so with an unknown language number it appears
    // with its previous text.
    s.p_sin_dinero_go->set_active(true);
    const int n = idioma(s);
    if (!core::es_idioma(n)) return;
    s.txt_obtener_dinero->text = core::elegir(n, texto, {}) + resto;
}

// Makes skill k the equipped one. It costs nothing and does not look at the skill's level, so a
// level 0 skill can be equipped too.
void equipar(Store& s, int k) {
    s.select_power_up->play();
    s.select_power_up->set_volume(s.control_sonido_script->volumen_efectos);
    // Enables all nine buttons first, so the previously equipped skill can be chosen again; the
    // last line then disables only the new one. In the opposite order the new button would be
    // enabled again.
    s.Activar_habilidad();
    s.n_habilidad = k;
    // Written along with the field, so a later load brings back the same choice.
    engine::prefs().set_int(clave::n_habilidad, k);
    (s.*habilidad(k).boton)->interactable = false;
}

// Buys the next level of skill k. Example: a shield at level 2 costs 15000 and needs player level
// 15; once paid it is stored as level 3 with value 18 and next price 25000. Tests run in the order
// ladder, balance or top level, player level, and only then the spend, so a refusal takes no
// coins.
void comprar(Store& s, int k) {
    const Habilidad& h = habilidad(k);
    auto& prefs = engine::prefs();
    s.Sonido_click();
    Estadisticas_finales& est = *s.Estadisticas_script;
    // Refreshes the balance from the preferences, so the test below does not rely on an older
    // copy.
    est.Monedas_totales = prefs.get_float(clave::Monedas_totales);

    // The level is read fresh from its key and copied to the field, since it picks the price, the
    // requirement and the new value.
    const int nivel = prefs.get_int(h.nivel.clave);
    s.*h.nivel.campo = nivel;
    // Unlike the level, the price comes from the field, so the fields must have been loaded before
    // a purchase. The refresh at the end reloads it, which makes the next press see the new price.
    const int precio = s.*h.precio.campo;
    // Stops a level such as -1 or 8 before it indexes the arrays, and a negative price before it
    // reaches the spend.
    if (!nivel_valido(nivel) || precio < 0) {
        // A hand-edited key: refuse without a message, spend nothing.
        engine::log(std::string("Store: ") + h.nivel.clave + " " + std::to_string(nivel) +
                    " or its price " + std::to_string(precio) +
                    " is outside the skill ladder; the purchase is refused");
        return;
    }
    // Two refusals share this branch: too few coins and a skill already at level 7. Past it the
    // level is 0 to 6, which the arrays of seven entries need.
    if (est.Monedas_totales < static_cast<float>(precio) || nivel >= nivel_tope) {
        s.Pedir_mensaje(h.bandera);
        // Tested before the coins are blamed: a player without money and with a level 7 skill is
        // told about the maximum level.
        if (nivel == nivel_tope)
            s.Habilidad_maximo_nivel();
        else
            s.Sin_dinero();
    } else {
        // Kept in the statistics object because Sin_nivel prints it from there.
        est.nivel_v = prefs.get_int(clave::nivel);
        // Indexed by the level owned, not the one being bought: going from 0 to 1 needs player
        // level 3, from 6 to 7 needs 50.
        const int requerido = niveles_requeridos[static_cast<size_t>(nivel)];
        if (est.nivel_v < requerido) {
            // Must be set before Sin_nivel, which builds its text from this field.
            s.nivel_requerido = requerido;
            s.Pedir_mensaje(h.bandera);
            s.Sin_nivel();
        } else if (!est.gastar_monedas(static_cast<float>(precio))) {
            // gastar_monedas has the final word on the balance; the earlier test only picks the
            // message sooner.
            s.Pedir_mensaje(h.bandera); // the balance fell since it was read: nothing bought
            s.Sin_dinero();
        } else {
            // Paid in the same call as the level is written: one commit holds both.
            const int nuevo = nivel + 1;
            // Read by Habilidd_comprada for the number in its message, so it is set before that
            // call.
            s.nivel_habilidad = nuevo;
            prefs.set_int(h.nivel.clave, nuevo);
            // Stores the value itself and not just the level, so an edit of the value arrays
            // reaches a saved skill only at its next purchase.
            prefs.set_int(h.valor.clave, (*h.valores)[static_cast<size_t>(nuevo)]);
            // Level 7 has no next price, and precios[7] would be past the end. The key then keeps
            // 200000, which is not displayed because the label shows the sold text at level 7.
            if (nuevo < nivel_tope)
                prefs.set_int(h.precio.clave, precios[static_cast<size_t>(nuevo)]);
            s.Pedir_mensaje(h.bandera);
            s.Habilidd_comprada();
        }
    }
    // nivel is still the level from before the purchase, so buying level 7 from level 6 refreshes
    // the panel as well. Only a skill that was already at the top skips it.
    if (nivel < nivel_tope) {
        // Comes first because it reloads the level fields that Activar_niveles_visual draws from.
        s.Actualizar_valores_txt_habilidades();
        s.Activar_niveles_visual();
    }
}

} // namespace

// ---------------------------------------------------------------- defaults and loading

void Store::Checar_valor_primera_vez() {
    // The stored shield value doubles as the first-run mark: no entry of valores_duracion is 0, so
    // 0 means the defaults have not been written.
    auto& prefs = engine::prefs();
    t_h_esc = prefs.get_int(clave::t_h_esc);
    // From the second run on, only t_h_esc has been reloaded here; the other fields are left to
    // the caller.
    if (t_h_esc != 0) return;
    prefs.set_int(clave::n_habilidad, habilidad_miel);
    for (const Habilidad& h : habilidades) {
        // First entry of each skill's own array: 10 for the shield and the treasure, 6 for the
        // cloak. The level keys are not written here.
        prefs.set_int(h.valor.clave, (*h.valores)[0]);
        prefs.set_int(h.precio.clave, precios[0]);
    }
    // Read straight back, so no field shows a free level while the defaults are already stored.
    cargar_campos(*this, true);
}

// Order matters: load the fields, write the defaults if this is a first run, and only then draw,
// because the drawing methods read the fields and not the preferences.
void Store::Cargar_valores_habilidades() {
    cargar_campos(*this, true);
    Checar_valor_primera_vez();
    // The panel and its scroll start hidden; their contents are still filled in below.
    p_habilidades->set_active(false);
    scroll_habilidades->set_active(false);
    Activar_niveles_visual();
    Colocar_valores_txt_habilidades();
    Colocar_valores_txt_btn_especial();
}

// Clears the stored skills but not the fields, which keep their old numbers until the next load.
// Zeroing the shield value also makes Checar_valor_primera_vez write the defaults again when it
// next runs.
void Store::Valores_en_cero() {
    auto& prefs = engine::prefs();
    prefs.set_int(clave::n_habilidad, habilidad_miel);
    for (const Habilidad& h : habilidades) {
        prefs.set_int(h.valor.clave, 0);
        prefs.set_int(h.precio.clave, 0);
        prefs.set_int(h.nivel.clave, 0);
    }
}

// ---------------------------------------------------------------- equipping

void Store::Activar_habilidad() {
    // Enables the equipped skill's button too, so a caller that wants it marked must disable it
    // afterwards, as equipar does.
    for (const Habilidad& h : habilidades)
        (this->*h.boton)->interactable = true;
}

// Only disables the equipped skill's button and enables none, so it gives the right picture when
// the others are already enabled.
void Store::Activar_habilidad_visual() {
    // n_habilidad comes from the preferences and may be outside 1 to 9; then no button is marked
    // and the table is not read out of bounds.
    if (n_habilidad < 1 || n_habilidad > static_cast<int>(habilidades.size())) return;
    (this->*habilidad(n_habilidad).boton)->interactable = false;
}

// The wrappers here and below pass a skill number from 1 to 9, one more than the row in
// habilidades.
void Store::Activar_habilidad_escudo() {
    equipar(*this, 1);
}
void Store::Activar_habilidad_tesoro() {
    equipar(*this, 2);
}
void Store::Activar_habilidad_duplicador() {
    equipar(*this, 3);
}
void Store::Activar_habilidad_capa() {
    equipar(*this, 4);
}
void Store::Activar_habilidad_estrella() {
    equipar(*this, 5);
}
void Store::Activar_habilidad_salto() {
    equipar(*this, 6);
}
void Store::Activar_habilidad_iman() {
    equipar(*this, 7);
}
void Store::Activar_habilidad_bomba() {
    equipar(*this, 8);
}
void Store::Activar_habilidad_miel() {
    equipar(*this, 9);
}

// ---------------------------------------------------------------- level purchases

void Store::Escudo_habilidad_compra() {
    comprar(*this, 1);
}
void Store::Tesoro_habilidad_compra() {
    comprar(*this, 2);
}
void Store::Duplicador_habilidad_compra() {
    comprar(*this, 3);
}
void Store::Capa_habilidad_compra() {
    comprar(*this, 4);
}
void Store::Estrella_habilidad_compra() {
    comprar(*this, 5);
}
void Store::Salto_habilidad_compra() {
    comprar(*this, 6);
}
void Store::Iman_habilidad_compra() {
    comprar(*this, 7);
}
void Store::Bomba_habilidad_compra() {
    comprar(*this, 8);
}
void Store::Miel_habilidad_compra() {
    comprar(*this, 9);
}

// These nine raise the same flag as a refused or completed purchase of the skill, but set no text
// and spend nothing.
void Store::Mostrar_panel_escudo() {
    Pedir_mensaje(habilidad(1).bandera);
}
void Store::Mostrar_panel_tesoro() {
    Pedir_mensaje(habilidad(2).bandera);
}
void Store::Mostrar_panel_duplicador() {
    Pedir_mensaje(habilidad(3).bandera);
}
void Store::Mostrar_panel_capa() {
    Pedir_mensaje(habilidad(4).bandera);
}
void Store::Mostrar_panel_estrella() {
    Pedir_mensaje(habilidad(5).bandera);
}
void Store::Mostrar_panel_salto() {
    Pedir_mensaje(habilidad(6).bandera);
}
void Store::Mostrar_panel_iman() {
    Pedir_mensaje(habilidad(7).bandera);
}
void Store::Mostrar_panel_bomba() {
    Pedir_mensaje(habilidad(8).bandera);
}
void Store::Mostrar_panel_miel() {
    Pedir_mensaje(habilidad(9).bandera);
}

// ---------------------------------------------------------------- messages

void Store::Habilidd_comprada() {
    // After a purchase from level 2 this reads "You bought skill level: 3" in English.
    poner_mensaje(*this, texto_comprada, std::to_string(nivel_habilidad));
}

// Joins four pieces. A level 12 player who needs 15 sees "You don't have enough level: 12", then
// "Requires level: 15" on the next line. Both numbers must have been set beforehand, as comprar
// does.
void Store::Sin_nivel() {
    const int n = idioma(*this);
    poner_mensaje(*this, texto_sin_nivel,
                  std::to_string(Estadisticas_script->nivel_v) +
                      core::elegir(n, texto_requiere, {}) + std::to_string(nivel_requerido));
}

void Store::Habilidad_maximo_nivel() {
    poner_mensaje(*this, texto_maximo);
}

void Store::Habilidad_info() {
    Sonido_click();
    p_sin_dinero_go->set_active(true);
    Pedir_mensaje(&Store::p_h);
    poner_mensaje(*this, texto_ayuda);
}

// ---------------------------------------------------------------- what the panel shows

void Store::Activar_niveles_visual() {
    for (const Habilidad& h : habilidades) {
        const int nivel = this->*h.nivel.campo;
        // A level outside 0 to 7 leaves the skill's segments as they were instead of drawing a
        // false bar.
        if (!nivel_valido(nivel)) continue;
        // Goes through all seven segments, switching off as well as on: level 3 shows 1 to 3 and
        // hides 4 to 7, so a lowered level is drawn correctly too.
        for (int seg = 1; seg <= nivel_tope; ++seg)
            (this->*h.segmentos[static_cast<size_t>(seg - 1)])->set_active(seg <= nivel);
    }
}

void Store::Colocar_valores_txt_habilidades() {
    for (const Habilidad& h : habilidades)
        (this->*h.txt_valor)->text = std::to_string(this->*h.valor.campo);
    // Values and prices are refreshed together, so a caller needs just this method for both.
    Colocar_valores_txt_btn_especial();
}

void Store::Colocar_valores_txt_btn_especial() {
    const int n = idioma(*this);
    for (const Habilidad& h : habilidades) {
        // At the top level there is nothing left to buy, so the sold text replaces the leftover
        // price.
        if (this->*h.nivel.campo == nivel_tope)
            store_textos::poner(this->*h.txt_precio, store_textos::vendido, n);
        else
            (this->*h.txt_precio)->text = std::to_string(this->*h.precio.campo);
    }
}

// Brings the numbers on screen in line with the preferences after a purchase attempt. It does not
// touch the level segments, which need their own call afterwards.
void Store::Actualizar_valores_txt_habilidades() {
    cargar_campos(*this, false);
    Colocar_valores_txt_habilidades();
}

void Store::Actualizar_texto_panel_habilidad_power_up() {
    const int n = idioma(*this);
    // An unknown language number leaves every caption as it was.
    if (!core::es_idioma(n)) return;
    core::traducir(*txt_habilidad_1, n, titulo);
    core::traducir(*txt_habilidad_2, n, titulo);
    // Counts rows instead of using a range loop, because the position tells the treasure apart:
    // its value is captioned as a quantity, the others as a duration.
    for (size_t i = 0; i < habilidades.size(); ++i) {
        const Habilidad& h = habilidades[i];
        core::traducir(*(this->*h.txt_nombre), n, h.nombre);
        core::traducir(*(this->*h.txt_titulo_valor), n,
                       i == fila_tesoro ? palabra_cantidad : palabra_duracion);
        core::traducir(*(this->*h.txt_titulo_nivel), n, palabra_nivel);
        core::traducir(*(this->*h.txt_equipar), n, palabra_equipar);
    }
}

ENGINE_ACTIONS(Store, Checar_valor_primera_vez, Valores_en_cero, Activar_habilidad_escudo,
               Activar_habilidad_tesoro, Activar_habilidad_duplicador, Activar_habilidad_capa,
               Activar_habilidad_estrella, Activar_habilidad_salto, Activar_habilidad_iman,
               Activar_habilidad_bomba, Activar_habilidad_miel, Escudo_habilidad_compra,
               Tesoro_habilidad_compra, Duplicador_habilidad_compra, Capa_habilidad_compra,
               Estrella_habilidad_compra, Salto_habilidad_compra, Iman_habilidad_compra,
               Bomba_habilidad_compra, Miel_habilidad_compra, Habilidad_info);
ENGINE_INSPECT(Store, txt_duracion_h_1, txt_duracion_h_2, txt_duracion_h_3, txt_duracion_h_4,
               txt_duracion_h_5, txt_duracion_h_6, txt_duracion_h_7, txt_duracion_h_8,
               txt_duracion_h_9, txt_btn_1, txt_btn_2, txt_btn_3, txt_btn_4, txt_btn_5, txt_btn_6,
               txt_btn_7, txt_btn_8, txt_btn_9, btn_h_1, btn_h_2, btn_h_3, btn_h_4, btn_h_5,
               btn_h_6, btn_h_7, btn_h_8, btn_h_9, txt_n_1, txt_d_2, txt_habilidad_1);
