// The fixed missions' texts: templates, singulars, number grouping per language and the texts
// written out by hand, exactly as shipped (odd spaces included).
#include "game/missions/Textos_misiones.h"

#include "game/missions/Catalogo_misiones.h"

#include <gtest/gtest.h>

using misiones::Texto_mision;

TEST(TextosMisiones, SharpRows) {
    // Languages run 1 English, 2 Spanish, 3 French, 4 Italian and 5 Portuguese, and ranura is the
    // slot, 1 to 3. Odd spellings, trailing spaces and mixed separators belong to the expected
    // string: French takes a dot in mission 78 (2.500) but keeps the comma in mission 152
    // (800,000). Tidying a row here makes the whole-string match fail.
    const struct {
        int n, idioma, ranura;
        const char* texto;
    } filas[] = {
        {1, 1, 1, "Get 100 coins in one game"},
        {1, 2, 1, "Consigue 100 monedas en una partida"},
        {39, 1, 1, "Get 750 coins in one game"},
        {6, 1, 1, "Get 1 shield in one game "},
        {6, 4, 2, "Ottieni 1 scudi in una partita"},
        {6, 5, 3, "Consiga 1 escudos em uma partida"},
        {44, 1, 1, "Get 3 shields in one game "},
        {11, 3, 1, "Obtenez 1 puissance de double saut dans un seul jeuh"},
        {11, 5, 1, "Consiga 1 salto duplo em uma partida"},
        {13, 3, 1, "Obtenez 1 power-ups bombe en dans un seul jeu"},
        {38, 2, 1, "Recorre 100,000 metros en total "},
        {38, 4, 1, "Percorri 100.000 metri in totale"},
        {64, 2, 1, "Consigue 200 duplicadores de score en total  "},
        {69, 1, 1, "Get 10,000 coins with the magnet in tota"},
        {300, 1, 1, "Travel 10,000,000 meters in total"},
        {300, 3, 2, "Parcourez 10.000.000 mètres au total"},
        {78, 1, 1, "Travel 2,500 meters in one game"},
        {78, 3, 1, "Parcourez 2.500 mètres en un seul jeu"},
        {152, 1, 1, "Travel 800,000 meters in total"},
        {152, 3, 1, "Parcourez 800,000 mètres au total"},
        {152, 4, 3, "Percorri 800,000 metri in totale"},
        {152, 5, 2, "Viaje 800,000 metros no total"},
        {152, 2, 1, "Recorre 800,000 metros en total "},
        {153, 1, 1, "Get 2,500 coins in one game"},
        {153, 1, 2, "Get 2,500  coins in one game"},
        {153, 1, 3, "Get 2,500  coins in one game"},
        {153, 2, 1, "Consigue 2,500  monedas en una partida"},
        {153, 3, 2, "Obtenez 2.500 pièces en un seul jeu"},
        {191, 5, 1, "Consiga 3.000 moedas em um jogo"},
        {230, 5, 1, "Viaje 10.000 metros em um jogo"},
        {299, 4, 1, "Guadagna 2.500.000 monete totali"},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(testing::Message() << "mission " << f.n << " language " << f.idioma);
        const auto texto = Texto_mision(f.n, f.idioma, f.ranura);
        // The assert leaves the test before an empty optional could be dereferenced, so the rows
        // after a missing text go unchecked.
        ASSERT_TRUE(texto.has_value());
        EXPECT_EQ(*texto, f.texto);
    }
}

TEST(TextosMisiones, EveryMissionHasATextInEachLanguageAndTheSameInEverySlot) {
    for (int n = 1; n <= misiones::total_misiones; ++n)
        for (int idioma = 1; idioma <= 5; ++idioma) {
            // Slot 1 is the reference that slots 2 and 3 are compared with.
            const auto uno = Texto_mision(n, idioma, 1);
            ASSERT_TRUE(uno && !uno->empty()) << n << " " << idioma;
            EXPECT_EQ(uno->find("N "), std::string::npos) << *uno; // the target was set in
            // Mission 153 in English is the one text that changes with its slot: slot 1 has one
            // space after 2,500, slots 2 and 3 have two. The comparison below must then come out
            // false, so making the three texts alike would also fail.
            const bool por_ranura = n == 153 && idioma == 1;
            for (int ranura : {2, 3})
                EXPECT_EQ(Texto_mision(n, idioma, ranura) == uno, !por_ranura) << n;
        }
}

TEST(TextosMisiones, NoTextWithoutALanguageOrOutsideTheCatalogue) {
    // 0 and 6 are the nearest values outside languages 1 to 5. Mission and slot stay valid, so an
    // empty result can come from the language alone.
    for (int idioma : {0, 6, -1, 100})
        EXPECT_FALSE(Texto_mision(1, idioma, 1).has_value()) << idioma;
    // The catalogue ends at 300, so 301 must give no text.
    for (int n : {0, 301, -5})
        EXPECT_FALSE(Texto_mision(n, 1, 1).has_value()) << n;
}
