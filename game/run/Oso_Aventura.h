#pragma once
// A free-roaming bear for trying out scenes from the keyboard: it walks with the horizontal axis,
// jumps with Up (once more in the air), faces where it walks and comes back to a fixed point when
// it leaves the camera's view. The run never uses it.
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Body.h"
#include "engine/render/Animator.h"

class Oso_Aventura final : public engine::Behaviour<Oso_Aventura> {
public:
    float Velocidad_maxima = 5;        // largest horizontal speed, either way
    float Velocidad_oso_aventura = 20; // walking force per unit of axis input
    bool Toca_suelo = false;           // written by the ground sensor
    bool poder_saltar_1 = false;       // a jump is due at the next physics step
    bool poder_saltar_2 = false;       // the air jump is available
    float Poder_salto = 0;             // upward jump impulse, set before the first frame
    engine::Ref<engine::RigidBody> rd2d;
    engine::Ref<engine::Animator> anim;

    // The drawing's scale when facing right; facing left mirrors x.
    static constexpr engine::Vec2 escala{1.4555f, 1.291f};
    // Where the bear comes back to after leaving the view.
    static constexpr engine::Vec2 punto_regreso{-2, 0};

    void on_start() override;
    void on_frame() override;
    void on_physics() override;
    void on_invisible() override;
};
