#pragma once
// The physics world over Box2D, as the frame loop sees it. Bodies and colliders are components
// (Body.h, Collider.h); this class keeps Box2D in step with the scene objects.
//
// Contacts, as the game hears them (Component::on_collision_* and on_trigger_*):
// - A pair is a trigger contact when either collider is a trigger, otherwise a collision.
// - Begin in the step a pair starts touching, stay in every later step while it touches, end in
//   the step it stops: it separates, a collider or body is disabled, an object is deactivated,
//   or the trigger flag changes (then the old kind ends and the new kind begins).
// - Each side is told with the other side's collider object as `other`: the collider's own
//   object, and also the body's object when the collider sits on a child (a foot sensor's
//   contacts reach the character too).
// - Trigger pairs between bodies that are not dynamic (static and kinematic, or colliders with
//   no body that follow their objects) are found by an overlap test of our own, since Box2D
//   reports only pairs with a dynamic body. Two solid non-dynamic colliders never touch.
// - A destroyed object's pairs end silently: nothing is sent to it, nor to the other side, which
//   would only hear about an object it can no longer use.
// - Handlers run after the Box2D step, so they may change anything; Box2D sees the changes at
//   the next step.
#include "engine/core/Vec2.h"

#include <memory>

namespace engine {

class World;
class Object;
class Component;

class Physics {
public:
    explicit Physics(World& world);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void set_gravity(Vec2 g); // default (0, -9.81)
    Vec2 gravity() const;

    // One fixed step: bring Box2D up to date with the objects (new, moved, activated, changed
    // colliders and bodies), step, write dynamic bodies back to their objects, then deliver the
    // buffered contacts (begin / stay / end, solid and trigger) through World::deliver_contact.
    void step(float dt);
    // Called for every component attached to a scene object: bodies and colliders join at the
    // next step, so no step looks through the objects for new ones.
    void attached(Component& c);
    // Called for every destroyed object just before it is freed.
    void forget(Object& o);
    // Called when the scene changes: drop everything.
    void clear();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
