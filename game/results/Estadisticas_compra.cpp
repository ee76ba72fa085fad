// The upgrade purchase dialog of the store screen. Each upgrade line's button opens it: it either
// refuses (top level, too few coins, too low a player level for the two top levels) with an OK
// button, or offers the next level with Confirm and Cancel. It shares the store's
// one-panel-at-a-time state with the store's message panel.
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
#include "game/store/Store_mejoras.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// Levels 6 and 7 (bought from 5 and 6) need this player level.
constexpr int nivel_jugador_tope = 50;
constexpr int primer_nivel_con_tope = 5;

// A line's three texts in each language: the line's word between a text's two parts (the
// no-money and confirmation texts are then followed by the level on offer).
struct Plantilla {
    std::string_view antes, despues;
};
struct Plantillas {
    Plantilla maximo, sin_dinero, confirmar;
};
constexpr std::array<Plantillas, 5> plantillas{{
    {{"The ", " is at its maximum level "},
     {"You don't have enough money to buy:  level ", ": "},
     {"Confirm purchase of:  level ", ": "}},
    {{"El ", " Esta en su maximo nivel"},
     {"No tienes suficiente Dinero para comprar: ", " nivel: "},
     {"Comfirmar compra de: ", " nivel: "}},
    {{"Le ", " est à son niveau maximum"},
     {"Vous n'avez pas assez d'argent pour acheter un: ", " de niveau: "},
     {"Confirmer l'achat du: ", " de niveau: "}},
    {{"Lo ", " è al suo massimo livello"},
     {"Non hai abbastanza soldi per comprare lo: ", " di livello: "},
     {"Conferma l'acquisto dello: ", " di livello: "}},
    {{"O ", " está no seu nível máximo"},
     {"Você não tem dinheiro suficiente para comprar: ", " de nível: "},
     {"Confirme a compra do: ", " de nível: "}},
}};

struct Linea_dialogo {
    int Store::*bandera;        // the store's per-item message flag this line's dialog uses
    core::Textos nombre;        // the line's word in each language
    std::string_view en_maximo; // the English word in the maximum-level text
    std::string_view es_maximo; // a Spanish maximum-level text of its own, when it has one
};

// The nine lines in kind order, as the ladder's table.
constexpr std::array<Linea_dialogo, 9> lineas_dialogo{{
    {&Store::p_escudo_c, {"shield", "Escudo", "bouclier", "Scudo", "Escudo"}, "Shield", {}},
    {&Store::p_tesoro_c, {"Treasure", "Tesoro", "Trésor", "Tesoro", "Tesouro"}, "Treasure", {}},
    {&Store::p_duplicador_c,
     {"Coin duplicator", "Duplicador de monedas", "Duplicateur de pièces", "Duplicatore di monete",
      "Duplicador de moedas"},
     "Coin duplicator",
     {}},
    {&Store::p_capa_c,
     {"Cloak", "Capa", "Cape", "Mantello", "Capa"},
     "Cloak",
     "La Capa Esta en su maximo nivel"},
    {&Store::p_estrella_c,
     {"Score duplicator", "Duplicador de score", "Duplicateur de score", "Duplicatore di punteggio",
      "Duplicador de pontuação"},
     "Score duplicator",
     {}},
    {&Store::p_doble_salto_c,
     {"Double jump", "Doble salto", "Double saut", "Doppio salto", "Salto duplo"},
     "Double jump",
     {}},
    {&Store::p_iman_c, {"Magnet", "Imán", "Aimant", "Magnete", "Ímã"}, "Magnet", {}},
    {&Store::p_bomba_c,
     {"Bomb", "Bomba", "Bombe", "Bomba", "Bomb"},
     "Bomb",
     "La Bomba esta en su maximo nivel"},
    {&Store::p_miel_c,
     {"Honey", "Miel", "Miel", "Miele", "Mel"},
     "Honey",
     "La Miel esta en su maximo nivel"},
}};

enum class Mensaje { maximo, sin_dinero, confirmar };

// A line's text of one kind in language 1..5, without the level number that may follow it.
std::string texto_linea(const Linea_dialogo& l, Mensaje m, int idioma_n) {
    const bool maximo = m == Mensaje::maximo;
    if (maximo && idioma_n == core::espanol && !l.es_maximo.empty())
        return std::string(l.es_maximo);
    const Plantillas& p = plantillas[static_cast<size_t>(idioma_n - 1)];
    const Plantilla& t = maximo ? p.maximo : m == Mensaje::sin_dinero ? p.sin_dinero : p.confirmar;
    const std::string nombre = maximo && idioma_n == core::ingles
                                   ? std::string(l.en_maximo)
                                   : core::elegir(idioma_n, l.nombre, {});
    return std::string(t.antes) + nombre + std::string(t.despues);
}

// The player-level refusal: first part, the player level, a line break, second part.
constexpr core::Textos sin_nivel_1{"You don't have enough level: ", "No tienes suficiente nivel: ",
                                   "Tu n'as pas assez de niveau: ", "Non hai abbastanza livello: ",
                                   "Você não tem nível suficiente: "};
constexpr core::Textos sin_nivel_2{"Requires level 50", "Requiere nivel 50",
                                   "Requiert le niveau 50", "Richiede il livello 50",
                                   "Requer nível 50"};

constexpr core::Textos texto_comprar{"Buy", "Comprar", "Acheter", "Comprare", "Comprar"};
constexpr core::Textos texto_cancelar{"Cancel", "Cancelar", "Annuler", "Annullare", "Cancelar"};

const mejoras::Linea& linea_escalera(int k) {
    return mejoras::lineas[static_cast<size_t>(k - 1)];
}

bool linea_valida(int k) {
    return k >= 1 && k <= static_cast<int>(lineas_dialogo.size());
}

// The hide-and-show of the dialog when it opens over another panel. While any of these runs,
// Confirm charges nothing.
engine::Sequence ocultar_y_mostrar(engine::Ref<engine::Animator> anim, int& pendientes) {
    anim->set_int("estado", 2);
    ++pendientes; // after the first step, which fails alone when the animator is missing
    co_await engine::wait(0.2f);
    --pendientes;
    anim->set_int("estado", 1);
}

} // namespace

void Estadisticas_finales::sonido_click_compra() {
    efecto_click->play();
    efecto_click->set_volume(control_sonido_script->volumen_efectos);
}

void Estadisticas_finales::abrir_compra(int k) {
    const mejoras::Linea& escalera = linea_escalera(k);
    const Linea_dialogo& linea = lineas_dialogo[static_cast<size_t>(k - 1)];
    Store& s = *Store_script;
    sonido_click_compra();
    p_compra_go->set_active(true);

    int& bandera = s.*linea.bandera;
    if (s.cambiar_animacion_panel != 1 || bandera == 1) {
        s.p_sin_dinero_anim->set_int("estado", 2);
        s.cambiar_animacion_panel = 1;
        bandera = 1;
        p_compra_anim->set_int("estado", 1);
    } else {
        // Another panel is up: hide, and show again with this line's texts.
        s.p_sin_dinero_anim->set_int("estado", 2);
        Ocultar_panel_confirmar_compra();
        s.Cambiar_valores_panel();
        bandera = 1;
    }
    numero_de_power_up = k;
    // Whatever this opening offers, a Confirm left over from an earlier one is spent.
    compra_por_confirmar = false;

    const int n = s.*escalera.nivel;
    const float precio = static_cast<float>(s.*escalera.precio);
    const auto mostrar_ok = [&](bool solo_ok) {
        boton_ok->set_active(solo_ok);
        boton_confirmar->set_active(!solo_ok);
        boton_cancelar->set_active(!solo_ok);
    };
    const auto poner = [&](Mensaje m, bool con_nivel) {
        const int idioma_n = Idioma_script->idioma_n;
        if (!core::es_idioma(idioma_n)) return;
        txt_compra->text =
            texto_linea(linea, m, idioma_n) + (con_nivel ? std::to_string(n + 1) : std::string());
    };

    if (n < 0) {
        // A hand-edited level below the ladder: refuse, and keep whatever the label says.
        engine::log(std::string("Estadisticas_finales: ") + escalera.clave_nivel + " " +
                    std::to_string(n) + " is outside the ladder; no purchase offered");
        mostrar_ok(true);
    } else if (n >= mejoras::nivel_tope) {
        mostrar_ok(true);
        poner(Mensaje::maximo, false);
    } else if (Monedas_totales < precio) {
        mostrar_ok(true);
        poner(Mensaje::sin_dinero, true);
    } else if (n >= primer_nivel_con_tope && nivel_v < nivel_jugador_tope) {
        mostrar_ok(true);
        No_nivel_50();
    } else {
        mostrar_ok(false);
        poner(Mensaje::confirmar, true);
        compra_por_confirmar = true;
    }
}

void Estadisticas_finales::Compra_escudo() {
    abrir_compra(1);
}
void Estadisticas_finales::Compra_tesoro() {
    abrir_compra(2);
}
void Estadisticas_finales::Compra_moneda_doble() {
    abrir_compra(3);
}
void Estadisticas_finales::Compra_capa() {
    abrir_compra(4);
}
void Estadisticas_finales::Compra_estrella() {
    abrir_compra(5);
}
void Estadisticas_finales::Compra_doble_salto() {
    abrir_compra(6);
}
void Estadisticas_finales::Compra_iman() {
    abrir_compra(7);
}
void Estadisticas_finales::Compra_bomba() {
    abrir_compra(8);
}
void Estadisticas_finales::Compra_miel() {
    abrir_compra(9);
}

void Estadisticas_finales::Confimar_compra() {
    sonido_click_compra();
    const int k = numero_de_power_up;
    if (!linea_valida(k)) return;
    // Once per opening, and only while the dialog shows: a second press, a press during the
    // hide-and-show, or one reaching a dismissed dialog charges nothing.
    if (!compra_por_confirmar || dialogo_parpadeando > 0 || p_compra_anim->get_int("estado") != 1)
        return;

    // Tested again from the keys, not from what the dialog showed when it opened.
    const mejoras::Linea& escalera = linea_escalera(k);
    auto& prefs = engine::prefs();
    const int n = prefs.get_int(escalera.clave_nivel);
    const auto precio = mejoras::precio_siguiente(n);
    if (!precio) return;
    nivel_v = prefs.get_int(clave::nivel);
    if (n >= primer_nivel_con_tope && nivel_v < nivel_jugador_tope) return;
    if (!gastar_monedas(static_cast<float>(*precio))) return;

    // The level and the payment are written in the same call: one commit holds both.
    Store& s = *Store_script;
    s.*escalera.nivel = n + 1;
    prefs.set_int(escalera.clave_nivel, n + 1);
    compra_por_confirmar = false;
    engine::log("Compra Realizada");
    engine::log(std::to_string(*precio) + "  " + std::to_string(n + 1));
    s.cambiar_animacion_panel = 2;
    p_compra_anim->set_int("estado", 2);
}

void Estadisticas_finales::Cancelar_compra() {
    sonido_click_compra();
    compra_por_confirmar = false;
    Store_script->cambiar_animacion_panel = 2;
    p_compra_anim->set_int("estado", 2);
}

void Estadisticas_finales::No_nivel_50() {
    const int idioma_n = Idioma_script->idioma_n;
    if (!core::es_idioma(idioma_n)) return;
    txt_compra->text = core::elegir(idioma_n, sin_nivel_1, {}) + std::to_string(nivel_v) + "\n" +
                       core::elegir(idioma_n, sin_nivel_2, {});
}

void Estadisticas_finales::Ocultar_panel_confirmar_compra() {
    start_sequence(ocultar_y_mostrar(p_compra_anim, dialogo_parpadeando));
}

void Estadisticas_finales::Cambiar_textobtn_store() {
    const int idioma_n = Idioma_script->idioma_n;
    core::traducir(*txt_comprar, idioma_n, texto_comprar);
    core::traducir(*txt_cancelar, idioma_n, texto_cancelar);
}

void Estadisticas_finales::Boton_nv_0() {
    Store& s = *Store_script;
    for (size_t i = 0; i < mejoras::lineas.size(); ++i) {
        const mejoras::Linea& l = mejoras::lineas[i];
        s.*l.nivel = 0;
        engine::prefs().set_int(l.clave_nivel, 0);
        if (i + 1 < mejoras::lineas.size()) engine::log(std::to_string(s.*l.precio) + "  0");
    }
}

ENGINE_INSPECT(Estadisticas_finales, compra_por_confirmar, dialogo_parpadeando);
ENGINE_ACTIONS(Estadisticas_finales, Compra_escudo, Compra_tesoro, Compra_moneda_doble, Compra_capa,
               Compra_estrella, Compra_doble_salto, Compra_iman, Compra_bomba, Compra_miel,
               Confimar_compra, Cancelar_compra, Boton_nv_0);
