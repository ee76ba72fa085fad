#pragma once
// Colliders: the shapes an object has in the simulation.
//
// A collider belongs to the nearest rigid body on its own object or an ancestor: a child's
// collider is a fixture of that body at the child's place (a foot sensor under a character).
// With no rigid body above it, a collider gets a static body of its own that follows its object,
// so moving a parent moves every collider below it. Shapes are given in the object's own units
// and scale with its world scale (a zero scale leaves a collider without a shape, touching
// nothing). Every change (trigger flag, size, offset, friction, enabled) takes effect at the next
// physics step. A shape that cannot be built (zero size, a concave polygon, ...) is logged and
// touches nothing until it is fixed.
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace detail {
struct ColliderSlot;
}

// A collider's geometry in its object's units, before scale.
struct ColliderShape {
    enum class Kind { Box, Circle, Polygon, Chain };
    Kind kind = Kind::Box;
    Vec2 offset;
    Vec2 size;                // Box: full width and height
    float radius = 0;         // Circle
    std::vector<Vec2> points; // Polygon: 3..8, convex, either winding; Chain: 2 or more

    bool operator==(const ColliderShape&) const = default;
    // Empty when the shape can be built; otherwise what is wrong with it, for the log.
    std::string problem() const;
};

class ColliderBase : public Component {
public:
    ~ColliderBase() override;

    bool is_trigger = false; // reports overlaps (on_trigger_*) and pushes nothing
    float friction = 0.4f;
    float bounciness = 0; // 0 keeps no speed along the normal, 1 keeps all of it
    Vec2 offset;          // from the object's position, in its units

    void set_trigger(bool on) { is_trigger = on; }
    virtual ColliderShape shape() const = 0;
    // Whether shape() would give `s`: asked on every physics step, so the built-in colliders
    // answer without making a shape.
    virtual bool has_shape(const ColliderShape& s) const { return shape() == s; }

    // The physics step places colliders; they have no frame calls of their own, so the world
    // leaves them out of its per-frame walks (a zone holds thousands).
    void on_frame() final {}
    void on_physics() final {}

protected:
    ColliderBase();
    // A copy starts without fixtures; it gets its own at the next step.
    ColliderBase(const ColliderBase& o);

private:
    friend struct Physics::Impl;
    std::unique_ptr<detail::ColliderSlot> slot_; // set while the physics knows this collider
};

class BoxCollider : public Behaviour<BoxCollider, ColliderBase> {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec2 size_, Vec2 offset_ = {});
    Vec2 size{1, 1};
    ColliderShape shape() const override;
    bool has_shape(const ColliderShape& s) const override;
};

class CircleCollider : public Behaviour<CircleCollider, ColliderBase> {
public:
    CircleCollider() = default;
    explicit CircleCollider(float radius_, Vec2 offset_ = {});
    float radius = 0.5f; // scaled by the larger of the object's two scale factors
    ColliderShape shape() const override;
    bool has_shape(const ColliderShape& s) const override;
};

// A convex polygon of up to 8 points.
class PolygonCollider : public Behaviour<PolygonCollider, ColliderBase> {
public:
    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<Vec2> points_, Vec2 offset_ = {});
    std::vector<Vec2> points;
    ColliderShape shape() const override;
    bool has_shape(const ColliderShape& s) const override;
};

// An open chain of segments through `points`, solid from both sides (ground lines, slopes).
class EdgeCollider : public Behaviour<EdgeCollider, ColliderBase> {
public:
    EdgeCollider() = default;
    explicit EdgeCollider(std::vector<Vec2> points_, Vec2 offset_ = {});
    std::vector<Vec2> points;
    ColliderShape shape() const override;
    bool has_shape(const ColliderShape& s) const override;
};

} // namespace engine
