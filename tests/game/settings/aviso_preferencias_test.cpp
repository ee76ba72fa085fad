// The damaged-progress notice's texts: the player's language, English before one is chosen,
// the right account of what came back, and always the kept file's path.
#include "game/settings/Aviso_preferencias.h"

#include <gtest/gtest.h>

#include <set>

TEST(AvisoPreferencias, EveryLanguageSaysWhatCameBackAndWhereTheFileIs) {
    engine::PrefsRecovery r{"/d/prefs.sqlite3", "/d/prefs.sqlite3.damaged-20260101-120000", 9,
                            true};
    std::set<std::string> titulos;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        r.from_last_good = true;
        const auto con = Aviso_preferencias::textos(n, r);
        r.from_last_good = false;
        const auto sin = Aviso_preferencias::textos(n, r);
        EXPECT_TRUE(con.cuerpo.ends_with("\n" + r.kept_as));
        EXPECT_TRUE(sin.cuerpo.ends_with("\n" + r.kept_as));
        EXPECT_NE(con.cuerpo, sin.cuerpo);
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
