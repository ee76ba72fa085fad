/*
 * Builds the label text of a catalogue mission from constant tables, keeping no state between
 * calls. A request is checked first, then looked up among the hand-written exceptions, and only if
 * none fits is it composed from a template. For that the mission's row gives a kind, which picks a
 * table row, and a target, which picks between singular and general wording and replaces the mark
 * N. The tables are indexed by position, so the order of their rows is part of the logic, and the
 * numbers in the row comments are the kinds that the lookup expects.
 */
#include "game/missions/Textos_misiones.h"

#include "game/core/Idiomas.h"
#include "game/missions/Catalogo_misiones.h"

#include <array>
#include <string_view>

namespace misiones {

namespace {

// Templates by kind, in language order (English, Spanish, French, Italian, Portuguese). N marks
// the target. Their spacing, trailing blanks and wording are the shipped texts: keep them.
constexpr std::array<core::Textos, total_tipos> plantillas = {{
    {"Get N coins in one game", "Consigue N monedas en una partida",
     "Obtenez N pièces en un seul jeu", "Ottieni N monete in una partita",
     "Consiga N moedas em um jogo"}, // 1
    {"Travel N meters in one game", "Recorre N metros en una partida",
     "Parcourez N mètres en un seul jeu", "Percorri N metri in una partita",
     "Viaje N metros em um jogo"}, // 2
    {"Play for N seconds in one game", "Juega por N segundos en una partida",
     "Jouez pendant N secondes dans un seul jeu", "Gioca per N secondi in una partita",
     "Jogue por N segundos em uma partida"}, // 3
    {"Get N score in one game", "Consigue N de score en una partida",
     "Obtenez N scores en un seul jeu", "Ottieni N punti in una partita",
     "Ganhe N pontos em um jogo"}, // 4
    {"Get N power ups in one game", "Consigue N power ups en una partida",
     "Obtenez N power-ups en un seul jeu", "Ottieni N power-up in un gioco",
     "Consiga N power-ups em um jogo"}, // 5
    {"Get N shields in one game ", "Consigue N escudos en una partida",
     "Obtenez N boucliers en seul jeu", "Ottieni N scudi in una partita",
     "Consiga N escudos em uma partida"}, // 6
    {"Collect N treasures in one game", "Consigue N tesoros en una partida",
     "Collectez N trésors en un seul jeu", "Raccogli N tesori in una partita",
     "Colecione N tesouros em um jogo"}, // 7
    {"Get N coin duplicators in one game", "Consigue N duplicadores de monedas en una partida",
     "Obtenez N duplicateurs de pièces en un seul jeu",
     "Ottieni N duplicatori di monete in una partita",
     "Obtenha N duplicadores de moedas em um jogo"}, // 8
    {"Get N cloaks in a game", "Consigue N capas en una partida",
     "Obtenez N capes dans un seul jeu", "Ottieni N mantello in un gioco",
     "Obtenha N capas em um jogo"}, // 9
    {"Get N score duplicators in a game", "Consigue N duplicadores de score en una partida",
     "Obtenez N duplicateurs de score dans un seul jeu",
     "Ottieni N duplicatori di punteggio in una partita",
     "Obter N duplicadores de pontuação em um jogo"}, // 10
    {"Get N double jump power up in one game", "Consigue N power up doble salto en una partida",
     "Obtenez N puissances de double saut dans un seul jeu",
     "Ottieni N power-up di doppio salto in una partita",
     "Consiga N power-ups de salto duplo em uma partida"}, // 11
    {"Get N magnets in one game", "Consigue N imanes en una partida",
     "Obtenez N aimants en un seul jeu", "Ottieni N magneti in una partita",
     "Consiga N ímãs em um jogo"}, // 12
    {"Get N bomb power up in one game", "Consigue N power up de bombas en una partida",
     "Obtenez N power-ups bombe en dans un seul jeu", "Ottieni N power-up di bomba in una partita",
     "Consiga N power-ups de bombas em uma partida"}, // 13
    {"Collect N coins with the treasure in one game",
     "Obtén N monedas con el tesoro en una partida",
     "Collectez N pièces avec le trésor en un seul jeu",
     "Raccogli N monete con il tesoro in una partita",
     "Colete N moedas com o tesouro em um jogo"}, // 14
    {"Collect N coins with the magnet in one game", "Obtén N monedas con el imán en una partida",
     "Collectez N pièces avec l'aimant dans un seul jeu",
     "Raccogli N monete con il magnete in una partita",
     "Colete N moedas com o ímã em um jogo"}, // 15
    {"Destroy N objects in one game", "Destruye N objetos en una partida",
     "Détruisez N objets en un seul jeu", "Distruggi N oggetti in un gioco",
     "Destrua N objetos em um jogo"}, // 16
    {"Destroy N objects with the shield in one game",
     "Destruye N objetos con el escudo en una partida",
     "Détruisez N objets avec le bouclier en un seul jeu",
     "Distruggi N oggetti con lo scudo in una partita",
     "Destrua N objetos com o escudo em uma partida"}, // 17
    {"Destroy N objects with the cloak in one game",
     "Destruye N objetos con la capa en una partida",
     "Détruisez N objets avec la cape en un seul jeu",
     "Distruggi N oggetti con il mantello in una partita",
     "Destrua N objetos com a capa em um jogo"}, // 18
    {"Destroy N objects with the bomb in one game",
     "Destruye N objetos con la bomba en una partida",
     "Détruisez N objets avec la bombe en un seul jeu",
     "Distruggi N oggetti con la bomba in una partita",
     "Destrua N objetos com a bomba em uma partida"}, // 19
    {"Destroy N stones in one game", "Destruye N piedras en una partida",
     "Détruisez N pierres en un seul jeu", "Distruggi N pietre in una partita",
     "Destrua N pedras em um jogo"}, // 20
    {"Get N power ups in total", "Consigue N power ups en total", "Obtenez N power-ups au total",
     "Ottieni N power-up in totale", "Obtenha N power-ups no total"}, // 21
    {"Get N shields in total", "Consigue N escudos en total", "Obtenez N boucliers au total",
     "Ottieni N scudi in totale", "Consegue N escudos no total"}, // 22
    {"Collect N treasures in total", "Consigue N tesoros en total", "Collectez N trésors au total",
     "Colleziona N tesori in totale", "Colete N tesouros no total"}, // 23
    {"Get N coin duplicators in total", "Consigue N duplicadores de monedas en total",
     "Obtenez N duplicateurs de pièces au total", "Ottieni N duplicatori di monete in totale",
     "Obtenha N duplicadores de moedas no total"}, // 24
    {"Get N cloaks in total", "Consigue N capas en total", "Obtenez N capes au total",
     "Ottieni N mantello in totale", "Obtenha N capas no total"}, // 25
    {"Get N total score duplicators", "Consigue N duplicadores de score en total  ",
     "Obtenez N duplicateurs de score total", "Ottieni N duplicatori di punteggio totale",
     "Obter N duplicadores de pontuação total"}, // 26
    {"Get N double jump power ups in total", "Consigue N power ups doble salto en total  ",
     "Obtenez N power-ups double saut au total", "Ottieni N power-up con doppio salto in totale",
     "Obtenha N power-ups de salto duplo no total"}, // 27
    {"Get N magnets in total", "Consigue N imanes en total  ", "Obtenez N aimants au total",
     "Ottieni N magneti in totale", "Obtenha N ímãs no total"}, // 28
    {"Get N bomb power ups in total", "Consigue N power ups de bombas en total  ",
     "Obtenez N power-ups de bombes au total", "Ottieni N power-up di bomba in totale",
     "Consiga N power-ups totais de bombas"}, // 29
    {"Get N coins in the treasure in total", "Obtén N monedas en el tesoro en total",
     "Obtenez N pièces dans le trésor au total", "Ottieni N monete in totale tesoro",
     "Consiga N moedas no tesouro total"}, // 30
    {"Get N coins with the magnet in tota", "Obtén N monedas con el imán en total",
     "Collectez N pièces avec l'aimant au total", "Colleziona N monete con il magnete in totale",
     "Colete N moedas com o ímã no total"}, // 31
    {"Destroy N objects in total", "Destruye N objetos en total", "Détruisez N objets au total",
     "Distruggi N oggetti in totale", "Destrua N objetos no total"}, // 32
    {"Destroy N objects with the shield in total", "Destruye N objetos con el escudo en total",
     "Détruisez N objets avec le bouclier au total", "Distruggi N oggetti con lo scudo in totale",
     "Destrua N objetos com o escudo no total"}, // 33
    {"Destroy N objects with the cloak in total", "Destruye N objetos con la capa en total",
     "Détruisez N objets avec la cape au total", "Distruggi N oggetti con il mantello in totale",
     "Destrua N objetos com a capa no total"}, // 34
    {"Destroy N objects with the bomb in total", "Destruye N objetos con la bomba en total",
     "Détruisez N objets avec la bombe au total", "Distruggi N oggetti con la bomba in totale",
     "Destrua N objetos com a bomba no total"}, // 35
    {"Destroy N stones in total", "Destruye N piedras en total ", "Détruisez N pierres au total",
     "Distruggi N pietre in totale", "Destrua N pedras no total"}, // 36
    {"Earn N total coins", "Consigue N monedas en total", "Gagnez N pièces au total",
     "Guadagna N monete totali", "Ganhe N moedas no total"}, // 37
    {"Travel N meters in total", "Recorre N metros en total ", "Parcourez N mètres au total",
     "Percorri N metri in totale", "Viaje N metros no total"}, // 38
}};

// Kinds 6 to 13 with a target of 1 (some languages keep the plural).
constexpr int primer_singular = 6;
// Indexed by kind minus primer_singular, so kind 6 is row 0, kind 9 is row 3 and kind 13 is row 7.
// The rows must stay contiguous and in kind order, because nothing in a row says which kind it
// belongs to. The size also sets the upper end of the range tested in Texto_mision: a new row at
// the end needs the 8 raised with it, and a size larger than the rows given would still compile
// and leave blank entries at the end.
constexpr std::array<core::Textos, 8> singulares = {{
    {"Get N shield in one game ", "Consigue N escudo en una partida",
     "Obtenez N bouclier en seul jeu", "Ottieni N scudi in una partita",
     "Consiga N escudos em uma partida"}, // 6
    {"Collect N treasure in one game", "Consigue N tesoro en una partida",
     "Collectez N trésor en un seul jeu", "Raccogli N tesoro in una partita",
     "Colecione N tesouro em um jogo"}, // 7
    {"Get N coin duplicator in one game", "Consigue N duplicador de monedas en una partida",
     "Obtenez N duplicateur de pièces en un seul jeu",
     "Ottieni N duplicatori di monete in una partita",
     "Obtenha N duplicador de moedas em um jogo"}, // 8
    {"Get N cloak in a game", "Consigue N capa en una partida", "Obtenez N cape dans un seul jeu",
     "Ottieni N mantello in un gioco", "Obtenha N capa em um jogo"}, // 9
    {"Get N score duplicator in a game", "Consigue N duplicador de score en una partida",
     "Obtenez N duplicateur de score dans un seul jeu",
     "Ottieni N duplicatori di punteggio in una partita",
     "Obter N duplicadores de pontuação em um jogo"}, // 10
    {"Get N double jump power up in one game", "Consigue N power up de doble salto en una partida",
     "Obtenez N puissance de double saut dans un seul jeuh",
     "Ottieni N power-up di doppio salto in una partita",
     "Consiga N salto duplo em uma partida"}, // 11
    {"Get N magnet in one game", "Consigue N imán en una partida",
     "Obtenez N aimant en un seul jeu", "Ottieni N magneti in una partita",
     "Consiga N ímãs em um jogo"}, // 12
    {"Get N bomb power up in one game", "Consigue N power up de bombas en una partida",
     "Obtenez N power-ups bombe en dans un seul jeu", "Ottieni N power-up di bomba in una partita",
     "Consiga N power-ups de bombas em uma partida"}, // 13
}};

// Texts that were written out by hand and differ from their template's result.
struct Excepcion {
    // Mission number as the caller passes it, compared before the catalogue row is read. The text
    // is therefore tied to the mission and not to its kind or target: changing the target of
    // mission 152 in the catalogue would leave these written numbers as they are.
    int n_mision;
    // One language per entry. A language with no entry for the mission gets the composed text, as
    // French does for mission 153.
    int idioma_n;
    // The lookup gives a meaning to two values only: 0 fits every slot, and 2 fits slots 2 and 3.
    // An entry with 1 or 3 would match nothing unless the test in Texto_mision is extended.
    int ranura; // 0: every slot
    // Shown exactly as written, with no mark replaced and no grouping applied, so the number and
    // its separators belong to the text. The view points at a string literal, which lives as long
    // as the program; a view of a temporary string would dangle.
    std::string_view texto;
};
// Scanned from the top and the first match wins, so two entries that fit the same mission,
// language and slot would leave the later one unused. Adding an entry means raising the size too.
constexpr std::array<Excepcion, 5> excepciones = {{
    {152, core::frances, 0, "Parcourez 800,000 mètres au total"},
    {152, core::italiano, 0, "Percorri 800,000 metri in totale"},
    {152, core::portugues, 0, "Viaje 800,000 metros no total"},
    {153, core::ingles, 2, "Get 2,500  coins in one game"},
    {153, core::espanol, 0, "Consigue 2,500  monedas en una partida"},
}};

// Maps a language number to the matching field of a row. The result is a view into the constant
// tables, so it stays valid after the call, but it must be copied before the mark can be replaced.
std::string_view en_idioma(const core::Textos& t, int idioma_n) {
    switch (idioma_n) {
    case core::ingles:
        return t.en;
    case core::espanol:
        return t.es;
    case core::frances:
        return t.fr;
    case core::italiano:
        return t.it;
    // Portuguese takes the default branch so that every path returns a value. Any unknown number
    // would land here as well, which is why Texto_mision rejects those before calling.
    default:
        return t.pt;
    }
}

} // namespace

// Returns an empty optional only when the language or the mission is refused; past that check
// there is always a string. The slot is not validated and matters only to the exceptions, so an
// odd slot number still gets a text.
std::optional<std::string> Texto_mision(int n_mision, int idioma_n, int ranura) {
    // Must come before everything else: the row lookup below relies on a mission inside the
    // catalogue, and en_idioma would answer an unknown language in Portuguese.
    if (!core::es_idioma(idioma_n) || !es_mision(n_mision)) return std::nullopt;
    // Exceptions go first because the same missions also have a catalogue row, and composing from
    // it would hide the hand-written wording.
    for (const Excepcion& e : excepciones) {
        // The English one of mission 153 is written for slots 2 and 3 alike.
        const bool en_ranura = e.ranura == 0 || (e.ranura == 2 && (ranura == 2 || ranura == 3));
        // All three conditions must hold. For mission 153 in English, slots 2 and 3 return the
        // written text, while slot 1 fails en_ranura and goes on to the template. In Spanish the
        // entry has slot 0, so all the slots share it.
        if (e.n_mision == n_mision && e.idioma_n == idioma_n && en_ranura)
            return std::string(e.texto);
    }
    const Fila_mision& f = fila(n_mision);
    // One whole number serves both the singular test and the printed figure, so the wording and
    // the number shown can't disagree.
    const auto objetivo = static_cast<long long>(f.objetivo);
    // The upper bound is exclusive: 6 + 8 = 14, so kind 13 is the last with a singular row. Other
    // kinds keep the general template even for a target of 1. The range test also protects the
    // subtraction in the next statement from giving an index outside the table.
    const bool singular = objetivo == 1 && f.tipo >= primer_singular &&
                          f.tipo < primer_singular + static_cast<int>(singulares.size());
    // Kinds count from 1 and rows from 0, hence the minus 1; a kind of 0 would wrap to a huge
    // index, so the catalogue must keep kinds within 1..total_tipos. Example: kind 6 with target 1
    // reads singulares row 0, and in Spanish becomes "Consigue 1 escudo en una partida"; with
    // target 3 it reads plantillas row 5 and gives "Consigue 3 escudos en una partida".
    const core::Textos& t = singular ? singulares[static_cast<size_t>(f.tipo - primer_singular)]
                                     : plantillas[static_cast<size_t>(f.tipo - 1)];
    // A copy, since the tables are constant and the number may be longer than the one character it
    // replaces. Only the first capital N is replaced, so a template must not have another capital
    // N before its mark; lower-case n is not affected. Searching by byte works with accented
    // letters because in UTF-8 an ASCII byte never occurs inside a longer character.
    std::string texto(en_idioma(t, idioma_n));
    // A text without its number mark is shown as written rather than cut at a bad position.
    if (const auto marca = texto.find('N'); marca != std::string::npos)
        texto.replace(marca, 1, core::agrupar_miles(objetivo, idioma_n));
    // Trailing blanks of the template are still there, so code that compares or measures the label
    // must allow for them.
    return texto;
}

} // namespace misiones
