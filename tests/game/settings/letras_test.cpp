// The title logo's three colour chains, replayed against a model of the draws: the same seed,
// the same draws in the same order at the same times.
#include "game/settings/letras.h"

#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "tests/game/escena_prueba.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

namespace {

constexpr double frame_dt = 1.0 / 60;

// What the logo should show: each chain draws when it is due, group 1 before group 2 before the
// background at creation, and a letter group redraws once when it matches the other group.
struct Modelo {
    explicit Modelo(uint64_t seed) : r(seed) {
        fondo = r.range(1, 8);
        g1 = r.range(1, 11);
        g2 = r.range(1, 11);
        if (g2 == g1) g1 = r.range(1, 11);
    }
    int distinto(int otro) {
        const int n = r.range(1, 11);
        return n == otro ? r.range(1, 11) : n;
    }
    Random r;
    int fondo, g1, g2;
};

class LetrasTest : public escena_prueba::Escena {
protected:
    void cargar(uint64_t seed) {
        engine::random().reseed(seed);
        Escena::cargar(
            [this] {
                logo = &crear<letras>("Logo");
                fondo = &crear<Animator>("fondo");
                logo->anim_fondo = *fondo;
                const std::array<Ref<Animator> letras::*, 7> campos = {
                    &letras::anim_letra_1, &letras::anim_letra_2, &letras::anim_letra_3,
                    &letras::anim_letra_4, &letras::anim_letra_5, &letras::anim_letra_6,
                    &letras::anim_letra_7};
                for (size_t i = 0; i < campos.size(); ++i) {
                    letra[i] = &crear<Animator>("letra");
                    logo->*campos[i] = *letra[i];
                }
            },
            0);
        w.frame(frame_dt);
    }
    void hasta(double t) {
        while (w.time() + 1e-9 < t)
            w.frame(frame_dt);
    }
    void mostrar_igual(const Modelo& m) {
        EXPECT_EQ(logo->color_fondo, m.fondo);
        EXPECT_EQ(logo->letras_1, m.g1);
        EXPECT_EQ(logo->letras_2, m.g2);
        EXPECT_EQ(fondo->get_int("color"), m.fondo);
        for (size_t i = 0; i < letra.size(); ++i)
            EXPECT_EQ(letra[i]->get_int("color"), i % 2 == 0 ? m.g1 : m.g2) << "letter " << i + 1;
    }

    letras* logo = nullptr;
    Animator* fondo = nullptr;
    std::array<Animator*, 7> letra{};
};

TEST_F(LetrasTest, ChainsRedrawOnTheirOwnTimersAndGroupsAvoidEachOther) {
    for (uint64_t seed : {1u, 7u, 42u, 1234u}) {
        SCOPED_TRACE(seed);
        cargar(seed);
        const double t0 = w.time();
        Modelo m(seed);
        mostrar_igual(m);
        // Due times after creation: group 1 every 6 s, group 2 every 6.1 s, background every
        // 8 s; replay them in time order and check just before and just after each.
        struct Paso {
            double t;
            int cual;
        };
        const Paso pasos[] = {{6, 1}, {6.1, 2}, {8, 0}, {12, 1}, {12.2, 2}, {16, 0}, {18, 1}};
        for (const Paso& p : pasos) {
            hasta(t0 + p.t - 0.03);
            mostrar_igual(m);
            if (p.cual == 1) m.g1 = m.distinto(m.g2);
            if (p.cual == 2) m.g2 = m.distinto(m.g1);
            if (p.cual == 0) m.fondo = m.r.range(1, 8);
            hasta(t0 + p.t + 0.03);
            mostrar_igual(m);
        }
    }
}

TEST_F(LetrasTest, ANumberOutOfRangeChangesNoColour) {
    cargar(5);
    const int antes = letra[0]->get_int("color");
    logo->letras_1 = 0;
    logo->Cambiar_color_letras_1();
    EXPECT_EQ(letra[0]->get_int("color"), antes);
    logo->color_fondo = 8;
    const int fondo_antes = fondo->get_int("color");
    logo->Cambiar_color_fondo();
    EXPECT_EQ(fondo->get_int("color"), fondo_antes);
}

} // namespace
