/*
 * Checks collider descriptions and turns them into Box2D shapes. A collider packs its fields into
 * a ColliderShape with shape(), and has_shape() tells whether an earlier one still matches.
 * ColliderShape::problem() judges the description before scaling; make_shapes() then applies scale
 * and origin and leaves out whatever has become too small for Box2D.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Inspect.h"
#include "engine/physics/Internal.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
// Positive when b points counter-clockwise from a, zero when the two are parallel.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::string text(Vec2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", v.x, v.y);
    return buf;
}

std::string text(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", f);
    return buf;
}

// Why Box2D cannot take `pts` as a polygon as they are, or nullptr. Box2D would quietly weld
// close points and wrap a hull around the rest, which is not the shape that was asked for.
const char* polygon_problem(const std::vector<Vec2>& pts) {
    const size_t n = pts.size();
    if (n < 3 || n > b2_maxPolygonVertices) return "a polygon needs 3 to 8 points";
    // Compares all pairs, not just neighbours, because Box2D welds any two close points.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (distance(pts[i], pts[j]) < b2_linearSlop)
                return "two polygon points almost coincide";
    // Twice the signed area. The square (0,0), (1,0), (1,1), (0,1) sums to 0 + 1 + 1 + 0 = 2, so
    // its area is 1. The sum is positive for counter-clockwise points and negative for clockwise
    // ones; sign evens that out, so both orders are accepted.
    float area2 = 0;
    for (size_t i = 0; i < n; ++i)
        area2 += cross(pts[i], pts[(i + 1) % n]);
    if (std::fabs(area2) * 0.5f < b2_linearSlop * b2_linearSlop) return "the polygon has no area";
    const float sign = area2 > 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < n; ++i) {
        const size_t next = (i + 1) % n;
        const Vec2 edge = pts[next] - pts[i];
        // Each remaining point must lie strictly inside each edge's line. Testing them all also
        // catches a five-pointed star, whose corners all turn the same way. A point in the middle
        // of a straight side gives a cross product of 0 and is refused too.
        for (size_t j = 0; j < n; ++j)
            if (j != i && j != next && sign * cross(edge, pts[j] - pts[i]) <= 0)
                return "the polygon is not convex, or its points are not in order around it";
    }
    return nullptr;
}

// Only neighbours are compared, so a chain may end on its first point to close a loop, or cross
// itself.
const char* chain_problem(const std::vector<Vec2>& pts) {
    if (pts.size() < 2) return "an edge needs at least 2 points";
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        if (distance(pts[i], pts[i + 1]) < b2_linearSlop)
            return "two neighbouring edge points almost coincide";
    return nullptr;
}

} // namespace

// Returns an empty string when the shape is usable, otherwise the first problem found.
std::string ColliderShape::problem() const {
    if (!finite(offset)) return "offset must be finite, got " + text(offset);
    switch (kind) {
    case Kind::Box:
        // NaN <= 0 is false, so the sign tests alone would let NaN through.
        if (!finite(size) || size.x <= 0 || size.y <= 0)
            return "size must be positive, got " + text(size);
        break;
    case Kind::Circle:
        if (!std::isfinite(radius) || radius <= 0)
            return "radius must be positive, got " + text(radius);
        break;
    case Kind::Polygon:
    case Kind::Chain: {
        // Must come before the geometry checks: their comparisons are all false for NaN, so they
        // would find nothing wrong.
        for (Vec2 p : points)
            if (!finite(p)) return "points must be finite, got " + text(p);
        const char* why = kind == Kind::Polygon ? polygon_problem(points) : chain_problem(points);
        if (why) return why;
        break;
    }
    }
    return {};
}

namespace detail {

// Expects a description that problem() accepts, since size and radius are not tested for being
// finite here. The result is empty when nothing large enough is left.
std::vector<std::unique_ptr<b2Shape>> make_shapes(const ColliderShape& s, Vec2 origin, Vec2 scale) {
    std::vector<std::unique_ptr<b2Shape>> out;
    if (!finite(origin) || !finite(scale)) return out;
    // The offset is scaled together with the point, the origin is not: offset (1,0), point (1,1),
    // scale (2,3) and origin (10,0) give (14,3).
    auto place = [&](Vec2 p) {
        return origin + Vec2{(s.offset.x + p.x) * scale.x, (s.offset.y + p.y) * scale.y};
    };
    // Compared with half extents and radii, so the full width must reach b2_linearSlop.
    const float min_half = 0.5f * b2_linearSlop;
    switch (s.kind) {
    case ColliderShape::Kind::Box: {
        // A negative scale mirrors the object, but half extents must stay positive: size 2 at
        // scale -1.5 gives 1.5.
        const float hx = std::fabs(s.size.x * scale.x) * 0.5f;
        const float hy = std::fabs(s.size.y * scale.y) * 0.5f;
        if (hx < min_half || hy < min_half) break;
        auto box = std::make_unique<b2PolygonShape>();
        box->SetAsBox(hx, hy, to_b2(place({})), 0);
        out.push_back(std::move(box));
        break;
    }
    case ColliderShape::Kind::Circle: {
        // A Box2D circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale
        // (2,-3) gives 1.5.
        const float r = s.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        if (r < min_half) break;
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_radius = r;
        circle->m_p = to_b2(place({}));
        out.push_back(std::move(circle));
        break;
    }
    case ColliderShape::Kind::Polygon: {
        std::vector<Vec2> pts;
        for (Vec2 p : s.points)
            pts.push_back(place(p));
        // This check also limits the count to b2_maxPolygonVertices, which the fixed array below
        // relies on. A mirrored polygon passes, as either winding does.
        if (polygon_problem(pts)) break; // squashed flat by its scale
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t i = 0; i < pts.size(); ++i)
            v[i] = to_b2(pts[i]);
        auto poly = std::make_unique<b2PolygonShape>();
        poly->Set(v, static_cast<int32>(pts.size()));
        out.push_back(std::move(poly));
        break;
    }
    case ColliderShape::Kind::Chain:
        // Separate two-sided segments: a Box2D chain is solid from one side only.
        for (size_t i = 0; i + 1 < s.points.size(); ++i) {
            const Vec2 a = place(s.points[i]);
            const Vec2 b = place(s.points[i + 1]);
            // Drops just the segment that shrank to nothing; the others are still made.
            if (distance(a, b) < b2_linearSlop) continue;
            auto edge = std::make_unique<b2EdgeShape>();
            edge->SetTwoSided(to_b2(a), to_b2(b));
            out.push_back(std::move(edge));
        }
        break;
    }
    return out;
}

} // namespace detail

namespace {

// The fields shape() leaves at their defaults are compared too, as ColliderShape's == does.
bool same(const ColliderShape& s, ColliderShape::Kind kind, Vec2 offset, Vec2 size, float radius,
          const std::vector<Vec2>* points) {
    return s.kind == kind && s.offset == offset && s.size == size && s.radius == radius &&
           (points ? s.points == *points : s.points.empty());
}

} // namespace

ColliderBase::ColliderBase() = default;
// Fields are copied by name, so one added to ColliderBase must be added here or copies will lose
// it.
ColliderBase::ColliderBase(const ColliderBase& o)
    : Component(o), is_trigger(o.is_trigger), friction(o.friction), bounciness(o.bounciness),
      offset(o.offset) {}
ColliderBase::~ColliderBase() = default;

BoxCollider::BoxCollider(Vec2 size_, Vec2 offset_) : size(size_) {
    offset = offset_;
}
// Has to cover the same fields as shape(); a field set there but not compared here could change
// unnoticed.
bool BoxCollider::has_shape(const ColliderShape& s) const {
    return same(s, ColliderShape::Kind::Box, offset, size, 0, nullptr);
}
ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.offset = offset;
    s.size = size;
    return s;
}

CircleCollider::CircleCollider(float radius_, Vec2 offset_) : radius(radius_) {
    offset = offset_;
}
bool CircleCollider::has_shape(const ColliderShape& s) const {
    return same(s, ColliderShape::Kind::Circle, offset, {}, radius, nullptr);
}
ColliderShape CircleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.offset = offset;
    s.radius = radius;
    return s;
}

PolygonCollider::PolygonCollider(std::vector<Vec2> points_, Vec2 offset_)
    : points(std::move(points_)) {
    offset = offset_;
}
// Compares the points in place, without building a ColliderShape and copying the vector.
bool PolygonCollider::has_shape(const ColliderShape& s) const {
    return same(s, ColliderShape::Kind::Polygon, offset, {}, 0, &points);
}
ColliderShape PolygonCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    s.offset = offset;
    s.points = points;
    return s;
}

EdgeCollider::EdgeCollider(std::vector<Vec2> points_, Vec2 offset_) : points(std::move(points_)) {
    offset = offset_;
}
// The kind is compared as well, so a polygon with the same points does not match.
bool EdgeCollider::has_shape(const ColliderShape& s) const {
    return same(s, ColliderShape::Kind::Chain, offset, {}, 0, &points);
}
ColliderShape EdgeCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Chain;
    s.offset = offset;
    s.points = points;
    return s;
}

// Inherited fields are named in each list, so a new ColliderBase field needs adding to all four.
ENGINE_INSPECT(BoxCollider, size, offset, is_trigger, friction, bounciness);
ENGINE_INSPECT(CircleCollider, radius, offset, is_trigger, friction, bounciness);
ENGINE_INSPECT(PolygonCollider, points, offset, is_trigger, friction, bounciness);
ENGINE_INSPECT(EdgeCollider, points, offset, is_trigger, friction, bounciness);

} // namespace engine
