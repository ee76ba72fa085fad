/*
 * Gives each shared preference key one compile-time constant, so that code in different places
 * reads and writes a value under the same string. Each identifier repeats its string letter for
 * letter, and a mistyped identifier fails to compile, where a mistyped literal would silently name
 * a different key. The header holds names only: a key's type, default and range are decided by the
 * code that uses it. Being inline, each constant is one object across the program, however many
 * source files include it, and needs no definition elsewhere.
 */
#pragma once
// The names of the preference keys that more than one place reads or writes. A name here is the
// stored progress's own (misspellings included): renaming one loses what players kept under it.

namespace clave {

// The coin balance and the player's level.
inline constexpr const char* Monedas_totales = "Monedas_totales";
// Lower case throughout, unlike Monedas_totales above. Capitals are part of the key text, so the
// mix of cases in this namespace has to stay as it stands.
inline constexpr const char* nivel = "nivel";

// Language, button colour and sound settings.
inline constexpr const char* idioma_n = "idioma_n";
inline constexpr const char* primera_vez_idioma = "primera_vez_idioma";
inline constexpr const char* color_btn = "color_btn";
// Music and effects have three keys each, and the distinguishing word moves: it comes last in
// volumen_musica and mute_musica but first in musica_temporal. One prefix or suffix rule would
// therefore miss a key, so name all three explicitly.
inline constexpr const char* volumen_musica = "volumen_musica";
inline constexpr const char* musica_temporal = "musica_temporal";
inline constexpr const char* mute_musica = "mute_musica";
inline constexpr const char* volumen_efectos = "volumen_efectos";
inline constexpr const char* efectos_temporal = "efectos_temporal";
inline constexpr const char* mute_efectos = "mute_efectos";

// The sky, the hazards' looks and the run's advert timer.
inline constexpr const char* animacion_cielo = "animacion_cielo";
// draw_stars passes the same text to pick() as the name of a look parameter, but writes it as its
// own literal. Changing this constant would not change that one.
inline constexpr const char* estrellas = "estrellas";
inline constexpr const char* animacion_enemigo = "animacion_enemigo";
inline constexpr const char* tiempo_ads = "tiempo_ads";

// Records and lifetime totals of the run-end save, shown on the statistics screen.
inline constexpr const char* Best_score = "Best_score";
inline constexpr const char* Best_time = "Best_time";
// The stored word has no s after "di", while all_distancia and distancia_random spell it in full.
// Code that types the key by hand has to copy this form to find the record.
inline constexpr const char* Best_ditancia = "Best_ditancia";
inline constexpr const char* Best_money = "Best_money";
// all_monedas and all_distancia each have a second key ending in _stat, and the two strings name
// separate values. all_monedas is also the start of all_monedas_iman and all_monedas_tesoros, so
// keys have to be matched whole, not by prefix.
inline constexpr const char* all_monedas = "all_monedas";
inline constexpr const char* all_distancia = "all_distancia";
inline constexpr const char* all_monedas_stat = "all_monedas_stat";
inline constexpr const char* all_distancia_stat = "all_distancia_stat";
inline constexpr const char* partidas_completadas = "partidas_completadas";
inline constexpr const char* all_super_power_up = "all_super_power_up";

// Per-run maxima and lifetime uses of each super power-up.
inline constexpr const char* mx_escudos = "mx_escudos";
// The mx_ names mix plural and singular: mx_escudos and mx_tesoros, but mx_duplicador and mx_capa.
// Putting mx_ before the singular stem of all_super_escudo gives mx_escudo, which is not a key
// here.
inline constexpr const char* mx_tesoros = "mx_tesoros";
inline constexpr const char* mx_duplicador = "mx_duplicador";
inline constexpr const char* mx_capa = "mx_capa";
inline constexpr const char* mx_estrella = "mx_estrella";
inline constexpr const char* mx_doble_salto = "mx_doble_salto";
inline constexpr const char* mx_iman = "mx_iman";
inline constexpr const char* mx_bomba = "mx_bomba";
// From here to all_super_bomba the eight names follow the order of the mx_ names above.
// all_super_power_up shares the prefix but belongs to the run-end totals, so a search for
// all_super_ finds nine keys, not eight.
inline constexpr const char* all_super_escudo = "all_super_escudo";
inline constexpr const char* all_super_tesoro = "all_super_tesoro";
inline constexpr const char* all_super_duplicador = "all_super_duplicador";
inline constexpr const char* all_super_capa = "all_super_capa";
inline constexpr const char* all_super_estrella = "all_super_estrella";
inline constexpr const char* all_super_doble_salto = "all_super_doble_salto";
inline constexpr const char* all_super_iman = "all_super_iman";
inline constexpr const char* all_super_bomba = "all_super_bomba";

// Lifetime counts of power-ups, their coins and what they broke.
inline constexpr const char* all_monedas_iman = "all_monedas_iman";
inline constexpr const char* all_power_ups = "all_power_ups";
inline constexpr const char* all_monedas_tesoros = "all_monedas_tesoros";
inline constexpr const char* all_objetos_destruidos = "all_objetos_destruidos";
inline constexpr const char* all_objetos_destruidos_escudos = "all_objetos_destruidos_escudos";
// This key and the bomba one have an extra s in "destruisdos", while all_objetos_destruidos and
// the escudos key do not. Appending _capa to all_objetos_destruidos would give a different string
// and miss the stored count.
inline constexpr const char* all_objetos_destruisdos_capa = "all_objetos_destruisdos_capa";
inline constexpr const char* all_objetos_destruisdos_bomba = "all_objetos_destruisdos_bomba";
inline constexpr const char* all_piedras_destruidas = "all_piedras_destruidas";
// These eight plural names without "super" count separately from the singular all_super_ names:
// all_escudos and all_super_escudo are two values.
inline constexpr const char* all_escudos = "all_escudos";
inline constexpr const char* all_tesoros = "all_tesoros";
inline constexpr const char* all_duplicadores = "all_duplicadores";
inline constexpr const char* all_capas = "all_capas";
inline constexpr const char* all_estrellas = "all_estrellas";
inline constexpr const char* all_doble_saltos = "all_doble_saltos";
inline constexpr const char* all_imanes = "all_imanes";
inline constexpr const char* all_bombas = "all_bombas";

// Store stock (super power-ups and hearts), upgrade effects, skills, bought maps.
inline constexpr const char* t_miel = "t_miel";
inline constexpr const char* n_habilidad = "n_habilidad";
// t_miel, t_h_cap and t_h_esc start with t_ like the power-up keys, but have no c_super_ partner.
// The prefix alone does not mark a pair.
inline constexpr const char* t_h_cap = "t_h_cap";
inline constexpr const char* t_escudo = "t_escudo";
inline constexpr const char* c_super_escudo = "c_super_escudo";
inline constexpr const char* t_h_esc = "t_h_esc";
inline constexpr const char* t_tesoro = "t_tesoro";
inline constexpr const char* c_super_tesoro = "c_super_tesoro";
// The partner by position is c_super_duplicador, though the words differ. The other seven pairs
// share their ending, as t_capa and c_super_capa do, so swapping prefixes works for those and
// fails here.
inline constexpr const char* t_moneda_doble = "t_moneda_doble";
inline constexpr const char* c_super_duplicador = "c_super_duplicador";
inline constexpr const char* t_capa = "t_capa";
inline constexpr const char* c_super_capa = "c_super_capa";
inline constexpr const char* t_estrella = "t_estrella";
inline constexpr const char* c_super_estrella = "c_super_estrella";
inline constexpr const char* t_doble_salto = "t_doble_salto";
inline constexpr const char* c_super_doble_salto = "c_super_doble_salto";
inline constexpr const char* t_iman = "t_iman";
inline constexpr const char* c_super_iman = "c_super_iman";
inline constexpr const char* t_bomba = "t_bomba";
inline constexpr const char* c_super_bomba = "c_super_bomba";
inline constexpr const char* revive = "revive";
// The three bosque keys carry _2 before _compra and volcan_compra does not, so the number is part
// of the stored name.
inline constexpr const char* bosque_azul_2_compra = "bosque_azul_2_compra";
inline constexpr const char* bosque_morado_2_compra = "bosque_morado_2_compra";
inline constexpr const char* bosque_seco_2_compra = "bosque_seco_2_compra";
inline constexpr const char* volcan_compra = "volcan_compra";

// Mystery boxes paid for or won and not opened yet.
inline constexpr const char* caja_misteriosa = "caja_misteriosa";

// Power-up first-run flag.
inline constexpr const char* p = "p";

// Fixed missions and the level bar.
inline constexpr const char* mision_pendiente = "mision_pendiente";
inline constexpr const char* barra_n_v = "barra_n_v";
inline constexpr const char* barra_actual = "barra_actual";

// Random missions: the set's slots, its reward, each kind's target and its count over runs.
inline constexpr const char* cantidad_monedas_random = "cantidad_monedas_random";
// The twenty names from cantidad_monedas_random to piedras_destruidas_random run in the same order
// as the _rdm and _cont pairs further down. The stems do not always agree: tesoros_random goes
// with tesoro_rdm, and piedras_destruidas_random with piedras_rdm.
inline constexpr const char* distancia_random = "distancia_random";
inline constexpr const char* tiempo_random = "tiempo_random";
inline constexpr const char* score_random = "score_random";
inline constexpr const char* power_up_random = "power_up_random";
inline constexpr const char* escudos_random = "escudos_random";
inline constexpr const char* tesoros_random = "tesoros_random";
inline constexpr const char* duplicadores_random = "duplicadores_random";
inline constexpr const char* capas_random = "capas_random";
inline constexpr const char* estrellas_random = "estrellas_random";
inline constexpr const char* doble_salto_random = "doble_salto_random";
inline constexpr const char* iman_random = "iman_random";
inline constexpr const char* bomba_random = "bomba_random";
inline constexpr const char* monedas_tesoro_random = "monedas_tesoro_random";
inline constexpr const char* monedas_iman_random = "monedas_iman_random";
inline constexpr const char* objetos_destruidos_random = "objetos_destruidos_random";
inline constexpr const char* objetos_destruidos_escudo_random = "objetos_destruidos_escudo_random";
inline constexpr const char* objetos_destruidos_capa_random = "objetos_destruidos_capa_random";
inline constexpr const char* objetos_destruidos_bomba_random = "objetos_destruidos_bomba_random";
inline constexpr const char* piedras_destruidas_random = "piedras_destruidas_random";
// This name and the next four stand outside those twenty. None has an _rdm key, and only
// muerte_piedra_random and super_power_up_dif have a _cont key, placed after piedras_cont.
inline constexpr const char* power_up_random_dif = "power_up_random_dif";
inline constexpr const char* objetos_a_destruir_random = "objetos_a_destruir_random";
// Ends in neither _random nor _dif, so a search by suffix misses it. It is a key of its own, apart
// from monedas_iman_random and monedas_tesoro_random.
inline constexpr const char* monedas_iman_tesoro = "monedas_iman_tesoro";
inline constexpr const char* muerte_piedra_random = "muerte_piedra_random";
inline constexpr const char* super_power_up_dif = "super_power_up_dif";
// From here to piedras_cont the keys come in twenty pairs, _rdm then _cont on the same stem. A new
// kind needs both names, since each half is stored separately.
inline constexpr const char* monedas_rdm = "monedas_rdm";
inline constexpr const char* monedas_cont = "monedas_cont";
inline constexpr const char* distancia_rdm = "distancia_rdm";
inline constexpr const char* distancia_cont = "distancia_cont";
inline constexpr const char* tiempo_rdm = "tiempo_rdm";
inline constexpr const char* tiempo_cont = "tiempo_cont";
inline constexpr const char* score_rdm = "score_rdm";
inline constexpr const char* score_cont = "score_cont";
inline constexpr const char* power_up_rdm = "power_up_rdm";
inline constexpr const char* power_up_cont = "power_up_cont";
inline constexpr const char* escudos_rdm = "escudos_rdm";
inline constexpr const char* escudos_cont = "escudos_cont";
inline constexpr const char* tesoro_rdm = "tesoro_rdm";
inline constexpr const char* tesoro_cont = "tesoro_cont";
inline constexpr const char* duplicadores_rdm = "duplicadores_rdm";
inline constexpr const char* duplicadores_cont = "duplicadores_cont";
inline constexpr const char* capas_rdm = "capas_rdm";
inline constexpr const char* capas_cont = "capas_cont";
inline constexpr const char* estrellas_rdm = "estrellas_rdm";
inline constexpr const char* estrellas_cont = "estrellas_cont";
inline constexpr const char* doble_salto_rdm = "doble_salto_rdm";
inline constexpr const char* doble_salto_cont = "doble_salto_cont";
inline constexpr const char* iman_rdm = "iman_rdm";
inline constexpr const char* iman_cont = "iman_cont";
inline constexpr const char* bomba_rdm = "bomba_rdm";
inline constexpr const char* bomba_cont = "bomba_cont";
inline constexpr const char* monedas_tesoro_rdm = "monedas_tesoro_rdm";
inline constexpr const char* monedas_tesoro_cont = "monedas_tesoro_cont";
// Both keys of this pair end the word in m, while iman_rdm and monedas_iman_random have an n.
inline constexpr const char* monedas_imam_rdm = "monedas_imam_rdm";
inline constexpr const char* monedas_imam_cont = "monedas_imam_cont";
inline constexpr const char* objetos_destruidos_rdm = "objetos_destruidos_rdm";
inline constexpr const char* objetos_destruidos_cont = "objetos_destruidos_cont";
inline constexpr const char* objetos_destruidos_escudo_rdm = "objetos_destruidos_escudo_rdm";
inline constexpr const char* objetos_destruidos_escudo_cont = "objetos_destruidos_escudo_cont";
inline constexpr const char* objetos_destruidos_capa_rdm = "objetos_destruidos_capa_rdm";
inline constexpr const char* objetos_destruidos_capa_cont = "objetos_destruidos_capa_cont";
// Plural in this pair, but singular in objetos_destruidos_bomba_random and bomba_rdm.
inline constexpr const char* objetos_destruidos_bombas_rdm = "objetos_destruidos_bombas_rdm";
inline constexpr const char* objetos_destruidos_bombas_cont = "objetos_destruidos_bombas_cont";
inline constexpr const char* piedras_rdm = "piedras_rdm";
inline constexpr const char* piedras_cont = "piedras_cont";
inline constexpr const char* muerte_piedra_cont = "muerte_piedra_cont";
inline constexpr const char* super_power_up_cont = "super_power_up_cont";
// The slot keys are not listed together: those for 1 and 2 close the namespace. The digit sits
// mid-name, so slot 2 uses mision_2_random and mision_2_completa_random.
inline constexpr const char* mision_3_random = "mision_3_random";
inline constexpr const char* mision_1_completa_random = "mision_1_completa_random";
inline constexpr const char* mision_2_completa_random = "mision_2_completa_random";
inline constexpr const char* mision_3_completa_random = "mision_3_completa_random";
// This is also the start of premio_cantidad, yet the two are separate keys, and writing one does
// not update the other.
inline constexpr const char* premio = "premio";
inline constexpr const char* premio_cantidad = "premio_cantidad";
inline constexpr const char* mision_1_random = "mision_1_random";
inline constexpr const char* mision_2_random = "mision_2_random";

} // namespace clave
