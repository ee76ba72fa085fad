// The damaged-progress notice's texts: the player's language, English before one is chosen,
// the right account of what came back, and always the kept file's path; and the banner that
// progress cannot be saved.
#include "game/settings/Aviso_guardado.h"
#include "game/settings/Aviso_preferencias.h"

#include <gtest/gtest.h>

#include <set>

TEST(AvisoPreferencias, EveryLanguageSaysWhatCameBackAndWhereTheFileIs) {
    engine::PrefsRecovery r{"/d/prefs.sqlite3", "/d/prefs.sqlite3.damaged-20260101-120000", 9,
                            true};
    r.recovered = 6;
    r.lost = 2;
    std::set<std::string> titulos;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        r.from_copy = 3;
        const auto con = Aviso_preferencias::textos(n, r);
        r.from_copy = 0;
        const auto sin = Aviso_preferencias::textos(n, r);
        EXPECT_TRUE(con.cuerpo.ends_with("\n" + r.kept_as));
        EXPECT_TRUE(sin.cuerpo.ends_with("\n" + r.kept_as));
        EXPECT_NE(con.cuerpo, sin.cuerpo);
        // The counts, in order: from the copy (only when it gave any), recovered, lost.
        EXPECT_NE(con.cuerpo.find(" 3. "), std::string::npos) << con.cuerpo;
        EXPECT_LT(con.cuerpo.find(" 3. "), con.cuerpo.find(" 6. "));
        EXPECT_NE(con.cuerpo.find(" 2.\n"), std::string::npos) << con.cuerpo;
        EXPECT_EQ(sin.cuerpo.find(" 3. "), std::string::npos) << sin.cuerpo;
        EXPECT_NE(sin.cuerpo.find(" 6. "), std::string::npos) << sin.cuerpo;
        EXPECT_EQ(con.titulo, sin.titulo);
        EXPECT_FALSE(con.cerrar.empty());
        titulos.insert(con.titulo);
    }
    EXPECT_EQ(titulos.size(), 5u) << "one title per language";
    for (const int no_idioma : {0, -1, 6}) {
        const auto t = Aviso_preferencias::textos(no_idioma, r);
        EXPECT_EQ(t.titulo, Aviso_preferencias::textos(1, r).titulo) << no_idioma;
    }
}

TEST(AvisoGuardado, OneTextPerLanguageEnglishBeforeOneIsChosen) {
    std::set<std::string> textos;
    for (int n = 1; n <= 5; ++n)
        textos.insert(Aviso_guardado::texto_de(n));
    EXPECT_EQ(textos.size(), 5u);
    for (const int no_idioma : {0, -1, 6})
        EXPECT_EQ(Aviso_guardado::texto_de(no_idioma), Aviso_guardado::texto_de(1));
}
