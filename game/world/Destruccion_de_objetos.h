#pragma once
// A clean-up volume: destroys whatever reaches it (what falls into a pit, what has run past the
// bear), except what parks itself and comes back: honey always, the gift boxes when they enter
// its trigger, and platforms (a crumbling one falls through it and returns). The bear and what it
// carries are never destroyed.
#include "engine/core/Object.h"

class Destruccion_de_objetos final : public engine::Behaviour<Destruccion_de_objetos> {
public:
    void on_trigger_begin(engine::Object& other) override;
    void on_collision_begin(engine::Object& other) override;
};
