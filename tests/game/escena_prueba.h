#pragma once
// The fixture the game tests share: a world made current with its log kept quiet, objects made
// with the components a test names, and a scene loaded the way the game loads one so creation
// calls run in their order. A test then only wires and checks what it shows.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>

namespace escena_prueba {

// The name `cargar` loads its scene under, for tests that check a scene change.
inline constexpr const char* nombre = "escena_prueba";

class Escena : public ::testing::Test {
protected:
    void SetUp() override {
        w.make_current();
        engine::log_sink().set_echo(false);
    }
    void TearDown() override { engine::log_sink().set_echo(true); }

    // One object named `nombre` with the components C...: the object alone, the one component,
    // or a tuple of the components in the order named (`auto [oso, pu] = crear<Oso, Power_ups>`).
    template <class... C>
    decltype(auto) crear(std::string nombre, engine::Object* padre = nullptr) {
        engine::Object& o = w.create(std::move(nombre), padre);
        if constexpr (sizeof...(C) == 0)
            return (o);
        else if constexpr (sizeof...(C) == 1)
            return (o.add<C>(), ...);
        else
            return std::tuple<C&...>{o.add<C>()...};
    }

    // A component that only holds data for the one under test: its object is inactive, so its
    // own creation and frame steps never run.
    template <class C> C& dato(std::string nombre) {
        engine::Object& o = crear(std::move(nombre));
        o.set_active(false);
        return o.add<C>();
    }

    // Loads a scene whose objects `construir` makes, then runs `n` frames. The builder is kept,
    // so a later call with no builder loads the same scene again (leaving and coming back).
    void cargar(std::function<void()> construir, int n = 1) {
        construir_ = std::move(construir);
        cargar(n);
    }
    void cargar(int n = 1) {
        engine::register_scene(nombre, [this](engine::World&) { construir_(); });
        w.load_scene_now(nombre);
        frames(n);
    }

    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            w.frame(dt);
    }
    engine::Prefs& prefs() { return w.prefs(); }

public:
    engine::World w;

private:
    std::function<void()> construir_;
};

} // namespace escena_prueba
