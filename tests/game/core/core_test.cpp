// The shared numberings and helpers of game/core: zone numbers, coin values, protection tags,
// the language choice and the thousands grouping of mission texts.
#include "game/core/Core.h"

#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The array index sets the expected answer: the marker at index i must give zone i + 1, so
// "Bosque" at index 0 is zone 1 and "Playa" at index 10 is zone 11. Zero stays free to mean no
// zone.
TEST(ZoneNumbers, MarkerTagsInOrderAndNothingElse) {
    const char* marcadores[] = {
        "Bosque",        "Bosque_2",        "Montana",       "Desierto", "Nieve", "Bosque_oscuro",
        "Bosque_seco_2", "Bosque_morado_2", "Bosque_azul_2", "Volcan",   "Playa"};
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(marcadores[i]);
        EXPECT_EQ(core::numero_zona(marcadores[i]), i + 1);
    }
    // The zone constants count from 1 while the array counts from 0, hence the - 1:
    // "Bosque_oscuro" sits at index 5 and is zone 6.
    EXPECT_EQ(core::numero_zona(marcadores[core::zona_bosque_oscuro - 1]), 6);
    // Near misses are no zone: tags are compared exactly.
    for (const char* otro : {"", "Zona", "bosque", "Bosque_3", "Montaña", "Playa "})
        EXPECT_EQ(core::numero_zona(otro), 0) << otro;
}

TEST(CoinValues, TagsAndNonCoins) {
    // Matching is by case and full spelling: the coin worth 2 is "dinero_doble", so "dinero_2" is
    // worth 0 despite its number, and so is "Dinero".
    const std::pair<const char*, int> filas[] = {
        {"dinero", 1},   {"dinero_doble", 2},     {"dinero_4", 4}, {"Dinero", 0},
        {"dinero_2", 0}, {"Duplicar_monedas", 0}, {"", 0}};
    for (auto [tag, valor] : filas) {
        EXPECT_EQ(core::valor_moneda(tag), valor) << tag;
        // The two helpers must agree: a tag is a coin exactly when its value is not zero.
        EXPECT_EQ(core::es_moneda(tag), valor != 0) << tag;
    }
}

TEST(ProtectionTags, WhatEachStateAllows) {
    struct Fila {
        const char* tag;
        bool muere, destruye, recoge;
    };
    // The three answers are independent: "Oso" dies and still collects, while "Inmunidad" does
    // none of the three.
    const Fila filas[] = {
        {"Oso", true, false, true},    {"Inmunidad", false, false, false},
        {"Escudo", false, true, true}, {"Super_escudo", false, true, true},
        {"Capa", false, true, true},   {"Untagged", false, false, false},
    };
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.tag);
        EXPECT_EQ(core::puede_morir(f.tag), f.muere);
        EXPECT_EQ(core::destruye_peligros(f.tag), f.destruye);
        EXPECT_EQ(core::recoge_monedas(f.tag), f.recoge);
    }
}

const core::Textos saludo{"Save", "Guardar", "Sauvegarder", "Salva", "Salve"};

TEST(Localisation, FiveWayChoiceLeavesOtherNumbersAlone) {
    const std::pair<int, const char*> filas[] = {{1, "Save"},  {2, "Guardar"}, {3, "Sauvegarder"},
                                                 {4, "Salva"}, {5, "Salve"},   {0, "scene"},
                                                 {6, "scene"}, {-1, "scene"},  {100, "scene"}};
    for (auto [idioma, esperado] : filas) {
        SCOPED_TRACE(idioma);
        EXPECT_EQ(core::elegir(idioma, saludo, "scene"), esperado);
        // A fresh label for each row, so text written for an earlier language cannot pass for the
        // untouched "scene" of an unknown one.
        engine::Text label;
        label.text = "scene";
        core::traducir(label, idioma, saludo);
        EXPECT_EQ(label.text, esperado);
    }
}

TEST(ThousandsGrouping, SeparatorByLanguage) {
    struct Fila {
        long long n;
        int idioma;
        const char* texto;
    };
    // Languages 1 and 2 group with a comma, 3 to 5 with a point, and other numbers do not group.
    // The sign is not counted as a digit: -999 gets no separator and -1234 becomes "-1,234".
    const Fila filas[] = {
        {0, 1, "0"},          {999, 1, "999"},           {1000, 1, "1,000"},
        {1000, 2, "1,000"},   {1234567, 2, "1,234,567"}, {1000, 3, "1.000"},
        {12345, 4, "12.345"}, {100000, 5, "100.000"},    {1000000, 3, "1.000.000"},
        {1000, 0, "1000"},    {1000, 7, "1000"},         {-1234, 1, "-1,234"},
        {-999, 3, "-999"},
    };
    for (const Fila& f : filas)
        EXPECT_EQ(core::agrupar_miles(f.n, f.idioma), f.texto) << f.n;
}

} // namespace
