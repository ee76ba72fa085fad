// The store's info buttons: a one-line description of an item in the message panel.
#include "game/store/Store.h"

#include "engine/core/Inspect.h"
#include "game/results/Estadisticas_finales.h"
#include "game/settings/Idioma.h"
#include "game/store/Store_textos.h"

#include <array>

namespace {

// An info button: its message flag, whether it also closes the upgrade dialog (the plain
// power-ups, whose upgrade lines sit beside the dialog), whether its message resets every flag
// before it shows, and its text.
struct Info {
    // A pointer to member, so the table belongs to no particular Store; Pedir_mensaje receives it
    // as it is. Several rows may share one flag.
    int Store::*bandera;
    // Rows are filled by position and this sits next to another bool, so swapping the two would
    // compile without complaint.
    bool cierra_dialogo;
    // Passed on as the second argument of Pedir_mensaje. Two rows set it: 15, the super shield,
    // and 18, the plain duplicator.
    bool reinicia_mensajes;
    // One string per language, in the order English, Spanish, French, Italian, Portuguese.
    store_textos::Textos texto;
};

// The position of a row is its identity: the methods at the end of the file pass it as a literal
// number. Rows 0 to 12 are the places, 13 is the honey, 14 to 29 are power-ups in pairs with the
// plain one on the even row and the super one on the odd row, 30 is the revive and 31 the box.
// With fewer than 32 rows the code would still compile, leaving the last ones with a null flag and
// empty texts, so the size must follow the row count.
constexpr std::array<Info, 32> infos = {{
    {&Store::p_bosque_1,
     false,
     false,
     {"Forest in spring is fenu's favorite", "El bosque en primavera es el preferido de fenu",
      "La forêt au printemps est la préférée de Fenu",
      "La foresta in primavera è la preferita di Fenu",
      "Floresta na primavera é o favorito de fenu"}},
    {&Store::p_bosque_seco_1,
     false,
     false,
     {"The forest with the appearance of autumn", "El bosque con la apariencia del otoño",
      "La forêt aux couleurs de l'automne", "La foresta con l'aspetto dell'autunno",
      "A floresta com a aparência do outono"}},
    {&Store::p_bosque_seco_2,
     false,
     false,
     {"The forest with the appearance of autumn", "El bosque con la apariencia del otoño",
      "La forêt aux couleurs de l'automne", "La foresta con l'aspetto dell'autunno",
      "A floresta com a aparência do outono"}},
    {&Store::p_bosque_azul_1,
     false,
     false,
     {"Only blue-leaved trees grow in this forest",
      "En este bosque solo crecen árboles de hojas azules",
      "Dans cette forêt ne poussent que des arbres aux feuilles bleues",
      "In questa foresta crescono solo alberi dalle foglie blu",
      "Nesta floresta só crescem árvores de folhas azuis"}},
    {&Store::p_bosque_azul_2,
     false,
     false,
     {"Only blue-leaved trees grow in this forest",
      "En este bosque solo crecen árboles de hojas azules",
      "Dans cette forêt ne poussent que des arbres aux feuilles bleues",
      "In questa foresta crescono solo alberi dalle foglie blu",
      "Nesta floresta só crescem árvores de folhas azuis"}},
    {&Store::p_bosque_morado_1,
     false,
     false,
     {"Only purple-leaved trees grow in this forest",
      "En este bosque solo crecen árboles de hojas moradas",
      "Dans cette forêt ne poussent que des arbres aux feuilles violettes",
      "In questa foresta crescono solo alberi dalle foglie viola",
      "Nesta floresta só crescem árvores de folhas roxas"}},
    {&Store::p_bosque_morado_2,
     false,
     false,
     {"Only purple-leaved trees grow in this forest",
      "En este bosque solo crecen árboles de hojas moradas",
      "Dans cette forêt ne poussent que des arbres aux feuilles violettes",
      "In questa foresta crescono solo alberi dalle foglie viola",
      "Nesta floresta só crescem árvores de folhas roxas"}},
    {&Store::p_bosque_oscuro_1,
     false,
     false,
     {"Only dark green leafy trees grow in this forest",
      "En este bosque solo crecen árboles de hojas verde oscuro ",
      "Dans cette forêt ne poussent que des arbres aux feuilles vert foncé",
      "In questa foresta crescono solo alberi dalle foglie verde scuro",
      "Nesta floresta só crescem árvores de folhas verde-escuras"}},
    {&Store::p_montana,
     false,
     false,
     {"Fenu's journey has taken him to visit the mountains near the forest",
      "El viaje de fenu lo ha llevado a visitar las montañas cercanas al bosque",
      "Le voyage de Fenu l'a amené à visiter les montagnes près de la forêt",
      "Il viaggio di Fenu lo ha portato a visitare le montagne vicino alla foresta",
      "A jornada de Fenu o levou a visitar as montanhas perto da floresta"}},
    {&Store::p_desierto,
     false,
     false,
     {"Fenu's journey has led him to visit this desert that is located between the United States "
      "and Mexico",
      "El viaje de fenu lo ha llevado a visitar este desierto que se encuentra entre Estados "
      "Unidos y México",
      "Le voyage de Fenu l'a amené à visiter ce désert situé entre les États-Unis et le Mexique",
      "Il viaggio di Fenu lo ha portato a visitare questo deserto che si trova tra gli Stati Uniti "
      "e il Messico",
      "A jornada de Fenu o levou a visitar este deserto que fica entre os Estados Unidos e o "
      "México"}},
    {&Store::p_hielo,
     false,
     false,
     {"Fenu's trip has taken him to visit the frozen climate of the North Pole",
      "El viaje de fenu lo ha llevado a visitar el clima helado del Polo Norte",
      "Le voyage de Fenu l'a amené à visiter le climat glacial du pôle Nord",
      "Il viaggio di Fenu lo ha portato a visitare il clima gelido del Polo Nord",
      "A viagem de Fenu o levou a visitar o clima gelado do Polo Norte"}},
    {&Store::p_volcan_1,
     false,
     false,
     {"Fenu's trip has led him to visit a volcanic area",
      "El viaje de fenu lo ha llevado a visitar una zona volcánica",
      "Le voyage de Fenu l'a amené à visiter une zone volcanique",
      "Il viaggio di Fenu lo ha portato a visitare una zona vulcanica",
      "A viagem de Fenu o levou a visitar uma área vulcânica"}},
    {&Store::p_playa_1,
     false,
     false,
     {"Fenu's trip has taken him to visit the beach",
      "El viaje de fenu lo ha llevado a visitar la playa",
      "Le voyage de Fenu l'a amené à visiter la plage",
      "Il viaggio di Fenu lo ha portato a visitare la spiaggia",
      "A viagem de Fenu o levou a visitar a praia"}},
    {&Store::p_miel,
     false,
     false,
     {"When you take it it will give you a random power up",
      "Cuando la tomes te dará un power up al azar",
      "Quand vous la prenez, elle vous donne un pouvoir au hasard",
      "Quando la prendi ti darà un potere a caso",
      "Quando você pegar, ele lhe dará um power up aleatório"}},
    {&Store::p_escudo,
     true,
     false,
     {"The shield makes you temporarily invincible", "El escudo te hace invencible temporalmente",
      "Le bouclier vous rend temporairement invincible",
      "Lo scudo ti rende temporaneamente invincibile",
      "O escudo deixa você invencível temporariamente"}},
    {&Store::p_escudo,
     false,
     true,
     {"This shield protects you from a hit", "Este escudo te protege de un golpe",
      "Ce bouclier vous protège contre 1 coup", "Questo scudo ti protegge da un colpo",
      "Este escudo protege você de um golpe"}},
    {&Store::p_tesoro,
     true,
     false,
     {"You will find a generous amount of money inside it",
      "Dentro encontrarás una generosa cantidad de dinero",
      "Vous y trouverez une somme d'argent généreuse",
      "Al suo interno troverai una generosa quantità di soldi",
      "Dentro dele você encontrará uma quantidade generosa de dinheiro"}},
    {&Store::p_tesoro,
     false,
     false,
     {"Double the amount of money in treasures", "Duplica la cantidad de dinero de los tesoros",
      "Double la somme d'argent des trésors", "Raddoppia la quantità di soldi nei tesori",
      "Dobra a quantidade de dinheiro nos tesouros"}},
    {&Store::p_duplicador,
     true,
     true,
     {"Doubles the value of coins temporarily", "Duplica el valor de las monedas temporalmente",
      "Double temporairement la valeur des pièces",
      "Raddoppia temporaneamente il valore delle monete",
      "Dobra o valor das moedas temporariamente"}},
    {&Store::p_duplicador,
     false,
     false,
     {"Double the value of coins during a game",
      "Duplica el valor de las monedas durante una partida",
      "Double la valeur des pièces pendant une partie",
      "Raddoppia il valore delle monete durante una partita",
      "Dobra o valor das moedas durante uma partida"}},
    {&Store::p_capa,
     true,
     false,
     {"The cloak makes you invincible and advance you a few meters",
      "La capa te hace invencible y te hace avanzar unos metros",
      "La cape vous rend invincible et vous fait avancer de quelques mètres",
      "Il mantello ti rende invincibile e ti fa avanzare di qualche metro",
      "A capa deixa você invencível e faz você avançar alguns metros"}},
    {&Store::p_capa,
     false,
     false,
     {"The super cloak makes you invincible and advance you hundreds of meters",
      "La super capa te hace invencible y te hace avanzar cientos de metros",
      "La super cape vous rend invincible et vous fait avancer de centaines de mètres",
      "Il super mantello ti rende invincibile e ti fa avanzare di centinaia di metri",
      "A super capa deixa você invencível e faz você avançar centenas de metros"}},
    {&Store::p_estrella,
     true,
     false,
     {"Temporarily multiply the score by 2", "Multiplica el score por 2 temporalmente",
      "Multiplie temporairement le score par 2", "Moltiplica temporaneamente il punteggio per 2",
      "Multiplica a pontuação por 2 temporariamente"}},
    {&Store::p_estrella,
     false,
     false,
     {"Multiply the score by 2 during a game", "Multiplica el score por 2 durante una partida",
      "Multiplie le score par 2 pendant une partie",
      "Moltiplica il punteggio per 2 durante una partita",
      "Multiplica a pontuação por 2 durante uma partida"}},
    {&Store::p_doble_salto,
     true,
     false,
     {"Allows you to jump 2 continuous times temporarily",
      "Te permite saltar 2 veces seguidas temporalmente",
      "Vous permet de sauter 2 fois de suite temporairement",
      "Ti permette di saltare 2 volte di seguito temporaneamente",
      "Permite que você pule 2 vezes seguidas temporariamente"}},
    {&Store::p_doble_salto,
     false,
     false,
     {"Allows you to jump 2 continuous times during a game",
      "Te permite saltar 2 veces seguidas durante una partida",
      "Vous permet de sauter 2 fois de suite pendant une partie",
      "Ti permette di saltare 2 volte di seguito durante una partita",
      "Permite que você pule 2 vezes seguidas durante uma partida"}},
    {&Store::p_iman,
     true,
     false,
     {"Attract coins to you temporarily", "Atrae las monedas hacia ti temporalmente",
      "Attire temporairement les pièces vers vous", "Attira temporaneamente le monete verso di te",
      "Atrai as moedas até você temporariamente"}},
    {&Store::p_iman,
     false,
     false,
     {"Attract coins to you during a game", "Atrae las monedas hacia ti durante una partida",
      "Attire les pièces vers vous pendant une partie",
      "Attira le monete verso di te durante una partita",
      "Atrai as moedas até você durante uma partida"}},
    {&Store::p_bomba,
     true,
     false,
     {"Allows you to temporarily drop bombs that destroy obstacles and enemies",
      "Te permite lanzar bombas temporalmente que destruyen obstáculos y enemigos",
      "Vous permet de lâcher temporairement des bombes qui détruisent obstacles et ennemis",
      "Ti permette di lanciare temporaneamente bombe che distruggono ostacoli e nemici",
      "Permite que você solte bombas temporariamente que destroem obstáculos e inimigos"}},
    {&Store::p_bomba,
     false,
     false,
     {"Allows you to drop 10 bombs that destroy obstacles and enemies",
      "Te permite lanzar 10 bombas que destruyen obstáculos y enemigos",
      "Vous permet de lâcher 10 bombes qui détruisent obstacles et ennemis",
      "Ti permette di lanciare 10 bombe che distruggono ostacoli e nemici",
      "Permite que você solte 10 bombas que destroem obstáculos e inimigos"}},
    {&Store::p_revive,
     false,
     false,
     {"Allows you to revive", "Te permite revivir", "Vous permet de revivre",
      "Ti permette di rivivere", "Permite que você reviva"}},
    {&Store::p_caja,
     false,
     false,
     {"Inside you will find random objects", "Dentro encontrarás objetos al azar",
      "À l'intérieur vous trouverez des objets au hasard", "Dentro troverai oggetti a caso",
      "Dentro você encontrará objetos aleatórios"}},
}};

} // namespace

// Every info button ends here and differs just in its row. The index is not checked, and
// std::array's operator[] does not check it either, so it must lie between 0 and 31; the callers
// below pass fixed numbers in that range.
void Store::mostrar_info(int indice) {
    // A reference is enough, as the table is constant and lives as long as the program.
    const Info& info = infos[static_cast<size_t>(indice)];
    Sonido_click();
    p_sin_dinero_go->set_active(true);
    // Done for the even rows from 14 to 28, the plain power-ups. The other rows leave the dialog's
    // animation state untouched.
    if (info.cierra_dialogo) Estadisticas_script->p_compra_anim->set_int("estado", 2);
    // The flag tells which item the message belongs to, while the words are set separately on the
    // next line. Two items that share a flag, such as the plain and super shield, therefore still
    // show different texts.
    Pedir_mensaje(info.bandera, info.reinicia_mensajes);
    // The language is read at each press, so a change in the settings shows from the next message
    // without reloading the table.
    store_textos::poner(txt_obtener_dinero, info.texto, Idioma_script->idioma_n);
}

// These numbers are row positions in infos. A row inserted in the middle would shift every later
// item to the wrong description, so add new ones at the end or renumber the calls that follow.
void Store::Bosque_info() {
    mostrar_info(0);
}
// This row and the next hold the same words in all five languages and differ in their flag. A
// correction to one text has to be made in both.
void Store::Bosque_seco_1_info() {
    mostrar_info(1);
}
void Store::Bosque_seco_2_info() {
    mostrar_info(2);
}
// Rows 3 and 4 repeat one text in the same way, each with the flag of its own forest.
void Store::Bosque_azul_1_info() {
    mostrar_info(3);
}
void Store::Bosque_azul_2_info() {
    mostrar_info(4);
}
// The third pair with a repeated text, rows 5 and 6.
void Store::Bosque_morado_1_info() {
    mostrar_info(5);
}
void Store::Bosque_morado_2_info() {
    mostrar_info(6);
}
// The digit in a method's name counts variants of one place and is unrelated to the row: this one
// ends in 1 and uses row 7.
void Store::Bosque_oscuro_1_info() {
    mostrar_info(7);
}
// From here to the beach each place has one row. The flags of the mountain, desert and ice rows
// carry no digit although the methods do, so search for p_montana, not p_montana_1.
void Store::Montana_1_info() {
    mostrar_info(8);
}
void Store::Desierto_1_info() {
    mostrar_info(9);
}
void Store::Hielo_1_info() {
    mostrar_info(10);
}
// Here the flag does carry the digit, p_volcan_1, and so does the beach's, p_playa_1.
void Store::Volcan_1_info() {
    mostrar_info(11);
}
void Store::Playa_1_info() {
    mostrar_info(12);
}
// Uses p_miel, the flag of the honey as an item. The honey skill has its own flag, p_miel_h, in
// the skill table, and the two must not be mixed up.
void Store::Miel_info() {
    mostrar_info(13);
}
// First of the eight plain and super pairs. For pair number p, counted from 0, the plain row is 14
// + 2p and the super row 15 + 2p; the magnet is pair 6, so rows 26 and 27.
void Store::escudo_info() {
    mostrar_info(14);
}
// Shares p_escudo with the plain shield but describes a different effect, protection from one hit
// instead of a time of invincibility. It leaves the dialog alone and asks for the flags to be
// reset.
void Store::super_escudo_info() {
    mostrar_info(15);
}
// The plain treasure closes the dialog and shows its message without resetting the flags, as most
// plain power-ups do.
void Store::tesoro_info() {
    mostrar_info(16);
}
void Store::super_tesoro_info() {
    mostrar_info(17);
}
// The one row with both switches on: it closes the dialog and also resets the message flags before
// its own is raised.
void Store::duplicador_info() {
    mostrar_info(18);
}
void Store::super_duplicador_info() {
    mostrar_info(19);
}
// The plain and super cloak differ in distance, a few meters against hundreds. The texts hold
// these as fixed words, so a change to the effect needs a matching edit in five languages.
void Store::capa_info() {
    mostrar_info(20);
}
void Store::super_capa_info() {
    mostrar_info(21);
}
// For this pair, as for the duplicator, double jump and magnet, the plain text says the effect is
// temporary and the super text says it lasts a whole game.
void Store::estrella_info() {
    mostrar_info(22);
}
void Store::super_estrella_info() {
    mostrar_info(23);
}
// The flag is p_doble_salto for both this and the super version, so the row number is what selects
// the right text.
void Store::doble_salto_info() {
    mostrar_info(24);
}
void Store::super_doble_salto_info() {
    mostrar_info(25);
}
void Store::iman_info() {
    mostrar_info(26);
}
void Store::super_iman_info() {
    mostrar_info(27);
}
void Store::bomba_info() {
    mostrar_info(28);
}
// The figure of 10 bombs is written into each of the five strings and tied to no constant, so it
// has to be edited by hand if the amount changes.
void Store::super_bomba_info() {
    mostrar_info(29);
}
// Rows 30 and 31 stand outside the pairs: each has its own flag, leaves the dialog alone and asks
// for no reset.
void Store::revive_info() {
    mostrar_info(30);
}
// The last row, one less than the array size. A further item would take number 32 and raise the
// size to 33.
void Store::caja_normal_info() {
    mostrar_info(31);
}

// Lists the methods without arguments; mostrar_info is left out because it needs a row number. A
// new info method belongs here next to its fellows, as well as in the table and among the
// wrappers.
ENGINE_ACTIONS(Store, Bosque_info, Bosque_seco_1_info, Bosque_seco_2_info, Bosque_azul_1_info,
               Bosque_azul_2_info, Bosque_morado_1_info, Bosque_morado_2_info, Bosque_oscuro_1_info,
               Montana_1_info, Desierto_1_info, Hielo_1_info, Volcan_1_info, Playa_1_info,
               Miel_info, escudo_info, super_escudo_info, tesoro_info, super_tesoro_info,
               duplicador_info, super_duplicador_info, capa_info, super_capa_info, estrella_info,
               super_estrella_info, doble_salto_info, super_doble_salto_info, iman_info,
               super_iman_info, bomba_info, super_bomba_info, revive_info, caja_normal_info);
