#include "engine/physics/Body.h"

#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/physics/Internal.h"

#include <cmath>

namespace engine {

namespace {

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// A non-finite vector would spread NaN through the whole simulation; refuse it loudly.
bool accept(const RigidBody& rb, const char* what, Vec2 v) {
    if (finite(v)) return true;
    log(std::string("RigidBody on '") + rb.object().name() + "': " + what +
        " ignored, it is not a finite vector");
    return false;
}

} // namespace

namespace detail {

void apply_mass(b2Body& body, float mass) {
    if (body.GetType() != b2_dynamicBody || body.GetMass() == mass) return;
    // Fixtures have density 1, so Box2D's own mass data has the right centre and inertia shape;
    // scale it to the mass asked for.
    b2MassData md;
    body.GetMassData(&md);
    const float k = md.mass > 0 ? mass / md.mass : 0;
    const float centre_term = b2Dot(md.center, md.center);
    const float inertia_at_centre = (md.I - md.mass * centre_term) * k;
    md.I = inertia_at_centre > 1e-6f * mass ? inertia_at_centre + mass * centre_term : 0;
    md.mass = mass;
    body.SetMassData(&md);
}

} // namespace detail

RigidBody::RigidBody(BodyType type) : type_(type) {}

RigidBody::RigidBody(const RigidBody& o)
    : Behaviour<RigidBody>(o), mass(o.mass), fixed_rotation(o.fixed_rotation),
      linear_damping(o.linear_damping), bullet(o.bullet), type_(o.type_),
      gravity_scale_(o.gravity_scale_) {
    // A copy of a body not yet simulated (a template) keeps the velocity it was given.
    if (!o.slot_ || !o.slot_->body) {
        velocity_ = o.velocity_;
        velocity_pending_ = o.velocity_pending_;
    }
}

RigidBody::~RigidBody() = default;

float RigidBody::usable_mass() const {
    return std::isfinite(mass) && mass > 0 ? mass : 1.0f;
}

b2Body* RigidBody::live_body() const {
    if (!slot_ || !slot_->body || slot_->body->GetWorld()->IsLocked()) return nullptr;
    return slot_->body;
}

void RigidBody::set_gravity_scale(float s) {
    if (!std::isfinite(s)) {
        log("RigidBody on '" + object().name() +
            "': gravity scale ignored, it is not a finite number");
        return;
    }
    gravity_scale_ = s;
    if (b2Body* b = live_body()) b->SetGravityScale(s);
}

Vec2 RigidBody::velocity() const {
    if (!velocity_pending_ && slot_ && slot_->body)
        return detail::from_b2(slot_->body->GetLinearVelocity());
    return type_ == BodyType::Static ? Vec2{} : velocity_;
}

void RigidBody::set_velocity(Vec2 v) {
    if (!accept(*this, "velocity", v)) return;
    if (b2Body* b = live_body()) {
        b->SetLinearVelocity(detail::to_b2(v));
        velocity_pending_ = false;
        return;
    }
    velocity_ = v;
    velocity_pending_ = true;
}

void RigidBody::add_force(Vec2 f) {
    if (!accept(*this, "force", f)) return;
    if (b2Body* b = live_body()) {
        detail::apply_mass(*b, usable_mass());
        b->ApplyForceToCenter(detail::to_b2(f), true);
        return;
    }
    force_ += f;
}

void RigidBody::add_impulse(Vec2 i) {
    if (!accept(*this, "impulse", i)) return;
    // Finite parts can still make an infinite sum, which Box2D would carry into every position.
    const Vec2 v = velocity() + i / usable_mass();
    if (!accept(*this, "velocity after an impulse", v)) return;
    b2Body* b = live_body();
    if (b && !velocity_pending_) {
        detail::apply_mass(*b, usable_mass());
        b->ApplyLinearImpulseToCenter(detail::to_b2(i), true);
        return;
    }
    const bool dynamic = b ? b->GetType() == b2_dynamicBody : type_ == BodyType::Dynamic;
    if (!dynamic) return; // as Box2D does: only dynamic bodies take impulses
    velocity_ = v;
    velocity_pending_ = true;
}

ENGINE_INSPECT(RigidBody, mass, fixed_rotation, linear_damping, bullet);

} // namespace engine
