#pragma once
// A coin. Its value is its tag ("dinero" 1, "dinero_doble" 2, "dinero_4" 4): it retags itself
// when it passes the doubler's collider or a value area, flies to the magnet point once the
// magnet catches it, and removes itself at the magnet's sink or when the bear takes it.
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

class Moneda final : public engine::Behaviour<Moneda> {
public:
    engine::Ref<engine::Animator> anim_moneda; // bools "monedas_dobles" (2 or more), "moneda_4"
    bool iman_activo = false;                  // flying to "Punto_iman"
    int a = 0;                                 // 1 once the magnet has caught it
    engine::Ref<engine::Object> punto_iman_go;
    float speed = 18;

    // The tag of a coin the magnet has already counted: it is worth nothing to anyone else.
    static constexpr const char* tag_no_vale = "no_vale";
    static constexpr float velocidad_iman = 10; // units per second towards the magnet point

    void on_start() override;
    void on_frame() override;
    void on_trigger_begin(engine::Object& other) override;
};
