#pragma once
// A rigid body puts its object into the simulation; the colliders on the object and on its
// children become its fixtures. Dynamic bodies fall and collide, kinematic ones move only by
// their velocity or by their object being moved, static ones stay where their object is.
//
// Everything here may be called before the Box2D body exists (the values are kept and applied
// when it is made, at the next physics step) and at any time the game runs.
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

#include <memory>

class b2Body;

namespace engine {

namespace detail {
struct BodySlot;
}

enum class BodyType { Dynamic, Kinematic, Static };

class RigidBody : public Behaviour<RigidBody> {
public:
    explicit RigidBody(BodyType type = BodyType::Dynamic);
    // A copy starts without a Box2D body; it gets its own at the next step.
    RigidBody(const RigidBody& o);
    ~RigidBody() override;

    // Read before every step; a bad value is logged and replaced (mass 1, damping 0).
    float mass = 1; // kg
    bool fixed_rotation = true;
    float linear_damping = 0;
    // Continuous collision against moving bodies too, not only against still ones, so a fast
    // body cannot pass through another between two steps.
    bool bullet = false;

    BodyType type() const { return type_; }
    void set_type(BodyType t) { type_ = t; } // takes effect at the next step
    bool kinematic() const { return type_ == BodyType::Kinematic; }
    void set_kinematic(bool on) { set_type(on ? BodyType::Kinematic : BodyType::Dynamic); }

    float gravity_scale() const { return gravity_scale_; }
    void set_gravity_scale(float s);

    Vec2 velocity() const;
    void set_velocity(Vec2 v);
    void add_force(Vec2 f);   // newtons, acting during the next step
    void add_impulse(Vec2 i); // newton-seconds at the centre: velocity changes by i / mass now

    // The physics step moves bodies; they have no frame calls of their own (see ColliderBase).
    void on_frame() final {}
    void on_physics() final {}

private:
    friend struct Physics::Impl;
    float usable_mass() const;
    // The Box2D body, when it exists and Box2D is not inside its step; otherwise changes wait.
    b2Body* live_body() const;

    std::unique_ptr<detail::BodySlot> slot_; // set while the physics knows this body
    BodyType type_;
    float gravity_scale_ = 1;
    Vec2 velocity_; // the velocity to give the body when it is next brought up to date
    bool velocity_pending_ = false;
    Vec2 force_; // force waiting for the next step
};

} // namespace engine
