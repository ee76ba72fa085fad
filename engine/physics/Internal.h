#pragma once
// The Box2D state behind the body and collider components. Only engine/physics includes this.
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class RigidBody;
}

namespace engine::detail {

inline b2Vec2 to_b2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 from_b2(b2Vec2 v) {
    return {v.x, v.y};
}

struct BodySlot {
    b2Body* body = nullptr; // owned by the b2World
    uint64_t id = 0;        // never reused, unlike addresses
    Vec2 synced;            // body position right after it was last brought up to date
    Vec2 written;           // object position right after the last write-back
    bool mass_logged = false;
    bool damping_logged = false;
    bool position_logged = false;
};

// What a collider's fixtures were built from; they are rebuilt only when this changes.
struct BuiltFrom {
    uint64_t body_id = 0;
    bool wanted = false; // object active, collider enabled
    Vec2 origin;         // the collider object's place in the body's frame, world units
    Vec2 scale;          // the collider object's world scale
    ColliderShape shape;
    bool trigger = false;
    float friction = 0;
    float bounciness = 0;
    bool operator==(const BuiltFrom&) const = default;
};

struct ColliderSlot {
    uint64_t serial = 0;              // registration order: contact pairs are ordered by it
    std::vector<b2Fixture*> fixtures; // owned by the b2World; all on one body
    b2Body* own_body = nullptr;       // a static body of its own when no rigid body is above it
    uint64_t own_body_id = 0;
    std::optional<BuiltFrom> built;
    LifePtr body_object;             // the rigid body's object, when that is not the collider's own
    RigidBody* body_above = nullptr; // the nearest rigid body at or above the collider's object
    uint64_t body_above_epoch = 0;   // ... as of this bodies-and-parents epoch
    bool position_logged = false;
};

// Sets a dynamic body's mass, keeping the shape of its rotational inertia.
void apply_mass(b2Body& body, float mass);

// The Box2D shapes of `s` with its object at `origin` in the body's frame, scaled by `scale`.
// Empty when the scale leaves it no usable size (a zero scale is a legal way to switch a
// collider off); the caller has checked ColliderShape::problem() first.
std::vector<std::unique_ptr<b2Shape>> make_shapes(const ColliderShape& s, Vec2 origin, Vec2 scale);

} // namespace engine::detail
