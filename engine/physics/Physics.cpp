#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Internal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <unordered_map>

namespace engine {

using detail::from_b2;
using detail::to_b2;

namespace {

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

b2BodyType body_type(BodyType t) {
    switch (t) {
    case BodyType::Dynamic:
        return b2_dynamicBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        return b2_staticBody;
    }
    return b2_staticBody;
}

ColliderBase* collider_of(b2Fixture* f) {
    return reinterpret_cast<ColliderBase*>(f->GetUserData().pointer);
}

// Where `o` is relative to its ancestor, in world units. Summed from local positions rather than
// subtracting world positions, so that a moving body does not make its fixtures look changed
// through rounding.
Vec2 offset_from(const Object& o, const Object& ancestor) {
    Vec2 rel;
    for (const Object* n = &o; n != &ancestor && n->parent(); n = n->parent()) {
        const Vec2 ps = n->parent()->world_scale();
        rel += Vec2{n->local_position().x * ps.x, n->local_position().y * ps.y};
    }
    return rel;
}

ContactCall begin_call(bool trigger) {
    return trigger ? ContactCall::TriggerBegin : ContactCall::CollisionBegin;
}
ContactCall stay_call(bool trigger) {
    return trigger ? ContactCall::TriggerStay : ContactCall::CollisionStay;
}
ContactCall end_call(bool trigger) {
    return trigger ? ContactCall::TriggerEnd : ContactCall::CollisionEnd;
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Logs a bad setting once, until it is good again.
void check_setting(bool good, bool& logged, const Object& o, const char* message) {
    if (good) {
        logged = false;
    } else if (!logged) {
        logged = true;
        log("RigidBody on '" + o.name() + "': " + message);
    }
}

} // namespace

// The contact listener only counts: Box2D's callbacks run inside its step, where nothing may be
// changed, so the game hears about contacts after the step.
struct Physics::Impl : b2ContactListener {
    // Collider serials, smaller first: a stable order for delivering contacts.
    using PairKey = std::pair<uint64_t, uint64_t>;

    // Touching Box2D contacts of one collider pair (an edge collider has several fixtures).
    struct BoxTouch {
        ColliderBase* a;
        ColliderBase* b;
        int count = 0;
    };
    // Who hears about one side of a pair: the collider's object and the body's object.
    struct Side {
        detail::LifePtr object;
        detail::LifePtr body_object;
    };
    struct Touch {
        Side a, b;
        bool trigger = false;
    };
    struct Event {
        ContactCall call;
        Side a, b;
    };

    World& world;
    std::unique_ptr<b2World> sim;
    std::vector<RigidBody*> bodies;       // registration order
    std::vector<ColliderBase*> colliders; // registration order
    std::map<PairKey, BoxTouch> box_touching;
    std::map<PairKey, Touch> touching; // pairs told "begin" and not yet "end"
    // Bodies and colliders attached since the last step, in attach order.
    std::vector<Component*> arrived;
    std::unordered_map<const Object*, RigidBody*> body_on; // rebuilt when the epoch changes
    // Which body is above a collider changes only when bodies come or go or an object changes
    // parent: each of those starts a new epoch, and only then is it looked up again.
    uint64_t body_epoch = 1;
    bool bodies_changed = true;
    uint64_t parents_seen = 0;
    uint64_t deaths_seen = 0;
    uint64_t next_serial = 1;
    uint64_t next_body_id = 1;

    explicit Impl(World& w) : world(w) { reset_world({0, -9.81f}); }
    ~Impl() override {
        if (sim) sim->SetContactListener(nullptr);
    }

    void reset_world(b2Vec2 gravity) {
        if (sim) sim->SetContactListener(nullptr);
        sim = std::make_unique<b2World>(gravity);
        // A teleported sleeping body would report nothing until something woke it.
        sim->SetAllowSleeping(false);
        sim->SetContactListener(this);
    }

    // ---- Box2D callbacks (inside the step: count only)

    void BeginContact(b2Contact* c) override { count(c, +1); }
    void EndContact(b2Contact* c) override { count(c, -1); }

    void count(b2Contact* c, int d) {
        ColliderBase* a = collider_of(c->GetFixtureA());
        ColliderBase* b = collider_of(c->GetFixtureB());
        if (!a || !b || a == b) return;
        if (a->slot_->serial > b->slot_->serial) std::swap(a, b);
        const PairKey key{a->slot_->serial, b->slot_->serial};
        auto it = box_touching.try_emplace(key, BoxTouch{a, b}).first;
        it->second.count += d;
        if (it->second.count <= 0) box_touching.erase(it);
    }

    // ---- registration and release

    void attached(Component& c) {
        if (dynamic_cast<RigidBody*>(&c) || dynamic_cast<ColliderBase*>(&c)) arrived.push_back(&c);
    }

    // Registers what arrived, in object creation order and then component order (components are
    // only ever appended, so a stable sort by object keeps the second).
    void scan() {
        if (arrived.empty()) return;
        std::stable_sort(arrived.begin(), arrived.end(),
                         [](const Component* a, const Component* b) {
                             return a->object().id() < b->object().id();
                         });
        for (Component* comp : arrived) {
            if (!comp->object().alive()) continue;
            if (auto* rb = dynamic_cast<RigidBody*>(comp)) {
                if (!rb->slot_) {
                    rb->slot_ = std::make_unique<detail::BodySlot>();
                    bodies.push_back(rb);
                    bodies_changed = true;
                }
            } else if (auto* col = dynamic_cast<ColliderBase*>(comp)) {
                if (!col->slot_) {
                    col->slot_ = std::make_unique<detail::ColliderSlot>();
                    col->slot_->serial = next_serial++;
                    colliders.push_back(col);
                }
            }
        }
        arrived.clear();
    }

    // Forgets the fixtures of every collider on `body` before Box2D frees them with it.
    static void detach_fixtures(b2Body& body) {
        for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
            detail::ColliderSlot& s = *collider_of(f)->slot_;
            s.fixtures.clear();
            s.built.reset();
        }
    }

    void destroy_fixtures(ColliderBase& c) {
        for (b2Fixture* f : c.slot_->fixtures)
            f->GetBody()->DestroyFixture(f);
        c.slot_->fixtures.clear();
    }

    void drop_own_body(ColliderBase& c) {
        detail::ColliderSlot& s = *c.slot_;
        if (!s.own_body) return;
        detach_fixtures(*s.own_body);
        sim->DestroyBody(s.own_body);
        s.own_body = nullptr;
    }

    // Drops a collider's pairs without telling anyone: its object is gone.
    void drop_pairs(const ColliderBase& c) {
        const uint64_t id = c.slot_->serial;
        auto involves = [id](const auto& entry) {
            return entry.first.first == id || entry.first.second == id;
        };
        std::erase_if(box_touching, involves);
        std::erase_if(touching, involves);
    }

    void release(ColliderBase& c) {
        destroy_fixtures(c);
        drop_own_body(c);
        drop_pairs(c);
        c.slot_.reset();
    }

    void release(RigidBody& rb) {
        bodies_changed = true;
        if (b2Body* b = rb.slot_->body) {
            detach_fixtures(*b);
            sim->DestroyBody(b);
        }
        rb.slot_.reset();
    }

    void erase_released() {
        std::erase_if(bodies, [](const RigidBody* rb) { return !rb->slot_; });
        std::erase_if(colliders, [](const ColliderBase* c) { return !c->slot_; });
    }

    // Destroyed objects stay in memory until the end of the frame; their bodies go at once. Only
    // looked for when something died since the last look: a zone holds thousands of colliders.
    void release_dead() {
        if (deaths_seen == world.deaths()) return;
        deaths_seen = world.deaths();
        bool any = false;
        for (RigidBody* rb : bodies) {
            if (rb->object().alive()) continue;
            release(*rb);
            any = true;
        }
        for (ColliderBase* c : colliders) {
            if (c->object().alive()) continue;
            release(*c);
            any = true;
        }
        if (any) erase_released();
    }

    // ---- bringing Box2D up to date with the objects

    void sync_body(RigidBody& rb) {
        detail::BodySlot& s = *rb.slot_;
        Object& o = rb.object();
        const Vec2 pos = o.position();
        const b2BodyType type = body_type(rb.type_);
        // Box2D asserts on a non-finite position: such a body waits, switched off, at its last
        // good place (or the origin) until its object is somewhere real again.
        const bool placeable = finite(pos);
        check_setting(placeable, s.position_logged, o, "position is not finite; body switched off");
        const bool wanted = o.active() && rb.enabled && placeable;

        check_setting(std::isfinite(rb.mass) && rb.mass > 0, s.mass_logged, o,
                      "mass must be positive; using 1 kg");
        const bool damping_ok = std::isfinite(rb.linear_damping) && rb.linear_damping >= 0;
        check_setting(damping_ok, s.damping_logged, o, "linear damping must be 0 or more; using 0");
        const float damping = damping_ok ? rb.linear_damping : 0.0f;

        if (!s.body) {
            b2BodyDef def;
            def.type = type;
            def.position = placeable ? to_b2(pos) : b2Vec2_zero;
            def.fixedRotation = rb.fixed_rotation;
            def.bullet = rb.bullet;
            def.allowSleep = false;
            def.enabled = wanted;
            def.gravityScale = rb.gravity_scale_;
            def.linearDamping = damping;
            // A sum of finite impulses can still overflow; Box2D asserts on what it cannot use.
            if (type != b2_staticBody && finite(rb.velocity_))
                def.linearVelocity = to_b2(rb.velocity_);
            rb.velocity_pending_ = false;
            s.body = sim->CreateBody(&def);
            s.id = next_body_id++;
            s.written = placeable ? pos : Vec2{};
            s.synced = s.written;
            return;
        }

        b2Body& b = *s.body;
        if (b.GetType() != type) {
            b.SetType(type);
            // SetType drops the body's contacts; a transform makes Box2D look for them again at
            // the start of the next step rather than one step later, so touching pairs carry on.
            b.SetTransform(b.GetPosition(), b.GetAngle());
        }
        // Dynamic and kinematic bodies move their objects; a difference since then is a teleport.
        // Static bodies simply follow their objects.
        const Vec2 follow = type == b2_staticBody ? from_b2(b.GetPosition()) : s.written;
        if (placeable && pos != follow) {
            b.SetTransform(to_b2(pos), b.GetAngle());
            s.written = pos;
        }
        if (b.IsFixedRotation() != rb.fixed_rotation) b.SetFixedRotation(rb.fixed_rotation);
        if (b.IsBullet() != rb.bullet) b.SetBullet(rb.bullet);
        if (b.GetLinearDamping() != damping) b.SetLinearDamping(damping);
        if (b.GetGravityScale() != rb.gravity_scale_) b.SetGravityScale(rb.gravity_scale_);
        if (rb.velocity_pending_) {
            if (finite(rb.velocity_)) b.SetLinearVelocity(to_b2(rb.velocity_));
            rb.velocity_pending_ = false;
        }
        if (b.IsEnabled() != wanted) b.SetEnabled(wanted);
        s.synced = from_b2(b.GetPosition());
    }

    // Mass after the fixtures (each fixture change resets Box2D's mass), then waiting forces.
    void settle_body(RigidBody& rb) {
        b2Body& b = *rb.slot_->body;
        detail::apply_mass(b, rb.usable_mass());
        if (rb.force_ != Vec2{}) {
            b.ApplyForceToCenter(to_b2(rb.force_), true);
            rb.force_ = {};
        }
    }

    // Logs a collider's non-finite position once, until it is finite again.
    static bool placeable(const ColliderBase& c, Vec2 pos) {
        detail::ColliderSlot& s = *c.slot_;
        const bool ok = finite(pos);
        if (!ok && !s.position_logged)
            log(std::string(c.type_name()) + " on '" + c.object().name() +
                "': position is not finite; collider switched off");
        s.position_logged = !ok;
        return ok;
    }

    // Whether the fixtures were built from exactly this, without making the collider's shape.
    static bool built_from(const detail::BuiltFrom& b, const ColliderBase& c, uint64_t body_id,
                           Vec2 origin, Vec2 scale) {
        return b.wanted && b.body_id == body_id && b.origin == origin && b.scale == scale &&
               b.trigger == c.is_trigger && b.friction == c.friction &&
               b.bounciness == c.bounciness && c.has_shape(b.shape);
    }

    // Called for every collider on every step, so the common cases (nothing changed, or a
    // switched-off collider staying off) return before any shape is made. A collider with no
    // body above it has a static body of its own only while it is wanted: a parked zone has no
    // bodies for Box2D to walk on every step.
    void sync_collider(ColliderBase& c) {
        detail::ColliderSlot& s = *c.slot_;
        Object& o = c.object();
        if (s.body_above_epoch != body_epoch) {
            s.body_above = body_above(o);
            s.body_above_epoch = body_epoch;
        }
        RigidBody* rb = s.body_above;

        // A switched-off collider's place is not looked at: most of them sit in parked zones.
        const bool switched_on = c.enabled && o.active();
        bool can_place = true;
        Vec2 pos, origin;
        if (rb) {
            drop_own_body(c);
            origin = offset_from(o, rb->object());
        } else if (switched_on) {
            pos = o.position();
            can_place = placeable(c, pos);
        }
        if (!switched_on || !can_place) {
            if (s.built && !s.built->wanted) return; // off, and was off: nothing built
            destroy_fixtures(c);
            drop_own_body(c);
            s.built = detail::BuiltFrom{};
            return;
        }

        b2Body* target = nullptr;
        uint64_t body_id = 0;
        if (rb) {
            target = rb->slot_->body;
            body_id = rb->slot_->id;
        } else {
            if (!s.own_body) {
                b2BodyDef def;
                def.type = b2_staticBody;
                def.position = to_b2(pos);
                s.own_body = sim->CreateBody(&def);
                s.own_body_id = next_body_id++;
            } else if (from_b2(s.own_body->GetPosition()) != pos) {
                s.own_body->SetTransform(to_b2(pos), 0);
            }
            target = s.own_body;
            body_id = s.own_body_id;
        }
        const Vec2 scale = o.world_scale();
        if (s.built && built_from(*s.built, c, body_id, origin, scale)) return;

        destroy_fixtures(c);
        s.built = detail::BuiltFrom{body_id,   true,         origin,     scale,
                                    c.shape(), c.is_trigger, c.friction, c.bounciness};
        s.body_object = rb && &rb->object() != &o ? rb->object().life() : nullptr;
        const detail::BuiltFrom& w = *s.built;
        if (const std::string why = w.shape.problem(); !why.empty()) {
            log(std::string(c.type_name()) + " on '" + o.name() + "': " + why +
                "; it has no shape until that is fixed");
            return;
        }
        b2FixtureDef def;
        // The body's mass is set separately; density shapes the inertia. Triggers weigh nothing, so
        // a wide wake-up or pickup field does not make its body sluggish.
        def.density = w.trigger ? 0.0f : 1.0f;
        def.friction = setting(c, "friction", w.friction, 0.4f);
        def.restitution = setting(c, "bounciness", w.bounciness, 0.0f);
        def.isSensor = w.trigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        for (const auto& shape : detail::make_shapes(w.shape, w.origin, w.scale)) {
            def.shape = shape.get();
            s.fixtures.push_back(target->CreateFixture(&def));
        }
    }

    // Negative friction or bounciness mean nothing; logged when the fixture is built.
    static float setting(const ColliderBase& c, const char* name, float v, float fallback) {
        if (std::isfinite(v) && v >= 0) return v;
        char used[32];
        std::snprintf(used, sizeof used, "%g", fallback);
        log(std::string(c.type_name()) + " on '" + c.object().name() + "': " + name +
            " must be 0 or more; using " + used);
        return fallback;
    }

    // The nearest rigid body on `o` or an ancestor (the first one, if an object has two).
    RigidBody* body_above(const Object& o) const {
        for (const Object* n = &o; n; n = n->parent())
            if (auto it = body_on.find(n); it != body_on.end()) return it->second;
        return nullptr;
    }

    // A large zone's colliders, their objects and bodies lie all over the heap; asking for them a
    // few colliders ahead, one level at a time, lets the memory work while the step syncs.
    void prefetch_ahead(size_t i) const {
        const auto lines = [](const void* p, int count) {
            for (int k = 0; k < count; ++k)
                __builtin_prefetch(static_cast<const char*>(p) + 64 * k);
        };
        const size_t n = colliders.size();
        if (i + 16 < n) lines(colliders[i + 16], 2);
        if (i + 10 < n) {
            const ColliderBase& c = *colliders[i + 10];
            lines(c.slot_.get(), 3);
            lines(&c.object(), 2);
        }
        if (i + 5 < n) {
            const detail::ColliderSlot& s = *colliders[i + 5]->slot_;
            lines(s.fixtures.data(), 1);
            if (s.own_body) lines(s.own_body, 3);
        }
        if (i + 2 < n) {
            if (const b2Body* b = colliders[i + 2]->slot_->own_body; b && b->GetFixtureList())
                lines(b->GetFixtureList(), 1);
        }
    }

    void sync() {
        release_dead();
        scan();
        if (bodies_changed || parents_seen != world.parent_changes()) {
            bodies_changed = false;
            parents_seen = world.parent_changes();
            ++body_epoch;
            body_on.clear();
            for (RigidBody* rb : bodies)
                body_on.try_emplace(&rb->object(), rb);
        }
        for (RigidBody* rb : bodies)
            sync_body(*rb);
        sweep.clear();
        sweep_triggers = 0;
        for (size_t i = 0; i < colliders.size(); ++i) {
            prefetch_ahead(i);
            sync_collider(*colliders[i]);
            note_for_sweep(*colliders[i]);
        }
        for (RigidBody* rb : bodies)
            settle_body(*rb);
    }

    // ---- after the step

    void write_back() {
        for (RigidBody* rb : bodies) {
            detail::BodySlot& s = *rb->slot_;
            const b2Body& b = *s.body;
            if (!b.IsEnabled() || b.GetType() == b2_staticBody) continue;
            Object& o = rb->object();
            const Vec2 p = from_b2(b.GetPosition());
            if (p != s.synced) {
                o.set_position(p);
                s.written = o.position();
            }
            if (!rb->fixed_rotation) o.rotation = b.GetAngle() * 180.0f / std::numbers::pi_v<float>;
        }
    }

    // Box2D reports nothing between two bodies that are not dynamic, so trigger pairs among
    // static and kinematic bodies are found here: a sweep along x over the boxes of every fixture
    // on an enabled body that is not dynamic, then Box2D's exact shape test for each pair that
    // has a trigger. Asking the broadphase once per trigger would cost a tree descent each; the
    // boxes come in nearly sorted (zone pieces are made in order and scroll together), so the
    // sweep costs about one pass.
    struct SweepBox {
        float lo_x = 0, hi_x = 0, lo_y = 0, hi_y = 0; // filled after the step
        const b2Fixture* fixture;
        const b2Body* body;
        int32 child;
        ColliderBase* collider;
        bool trigger;
    };
    std::vector<SweepBox> sweep; // the fixtures it takes, noted while syncing
    size_t sweep_triggers = 0;   // how many of them are triggers: none, no sweep

    // Fixtures on an enabled body that is not dynamic take part; noted while the collider is at
    // hand (nothing changes bodies or fixtures until the sweep), so the sweep reads only boxes.
    void note_for_sweep(ColliderBase& c) {
        const detail::ColliderSlot& s = *c.slot_;
        if (s.fixtures.empty()) return;
        const b2Body* body = s.fixtures.front()->GetBody(); // all on one body
        if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) return;
        sweep_triggers += s.built->trigger ? 1 : 0;
        for (const b2Fixture* f : s.fixtures)
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
                sweep.push_back({.fixture = f,
                                 .body = body,
                                 .child = i,
                                 .collider = &c,
                                 .trigger = s.built->trigger});
    }

    // Boxes grown by the broadphase's own margin: the shape test accepts only shapes whose boxes
    // touch, so every pair it would accept is swept, whatever the rounding.
    void sort_sweep_boxes() {
        constexpr float margin = b2_aabbExtension;
        for (SweepBox& e : sweep) {
            const b2AABB& box = e.fixture->GetAABB(e.child);
            e.lo_x = box.lowerBound.x - margin;
            e.hi_x = box.upperBound.x + margin;
            e.lo_y = box.lowerBound.y - margin;
            e.hi_y = box.upperBound.y + margin;
        }
        // A body flung to infinity overlaps nothing (the shape test says so) and cannot be sorted.
        std::erase_if(sweep, [](const SweepBox& e) {
            return !std::isfinite(e.lo_x) || !std::isfinite(e.hi_x) || !std::isfinite(e.lo_y) ||
                   !std::isfinite(e.hi_y);
        });
        // Insertion sort while it stays cheap (the usual nearly sorted case), a full sort if not.
        const auto by_lo = [](const SweepBox& a, const SweepBox& b) { return a.lo_x < b.lo_x; };
        size_t budget = 8 * sweep.size();
        for (size_t i = 1; i < sweep.size(); ++i) {
            size_t j = i;
            while (j > 0 && by_lo(sweep[i], sweep[j - 1]) && budget > 0) {
                --j;
                --budget;
            }
            if (budget == 0) {
                std::sort(sweep.begin(), sweep.end(), by_lo);
                break;
            }
            std::rotate(sweep.begin() + static_cast<std::ptrdiff_t>(j),
                        sweep.begin() + static_cast<std::ptrdiff_t>(i),
                        sweep.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }

    // Whether `a`, as the trigger asking, overlaps `b`: Box2D's test with both bodies' places.
    static bool overlaps(const SweepBox& a, const SweepBox& b) {
        return b2TestOverlap(a.fixture->GetShape(), a.child, b.fixture->GetShape(), b.child,
                             a.body->GetTransform(), b.body->GetTransform());
    }

    void add_static_overlaps(std::map<PairKey, std::pair<ColliderBase*, ColliderBase*>>& now) {
        if (sweep_triggers == 0) return;
        sort_sweep_boxes();
        for (size_t i = 0; i < sweep.size(); ++i) {
            const SweepBox& a = sweep[i];
            for (size_t j = i + 1; j < sweep.size() && sweep[j].lo_x <= a.hi_x; ++j) {
                const SweepBox& b = sweep[j];
                if (!a.trigger && !b.trigger) continue;
                if (b.lo_y > a.hi_y || a.lo_y > b.hi_y) continue;
                if (a.body == b.body) continue;
                if (!(a.trigger && overlaps(a, b)) && !(b.trigger && overlaps(b, a))) continue;
                auto [x, y] = a.collider->slot_->serial < b.collider->slot_->serial
                                  ? std::pair{a.collider, b.collider}
                                  : std::pair{b.collider, a.collider};
                now.try_emplace(PairKey{x->slot_->serial, y->slot_->serial}, x, y);
            }
        }
    }
    static Side side_of(const ColliderBase& c) { return {c.object().life(), c.slot_->body_object}; }
    static bool is_trigger(const ColliderBase& c) {
        return c.slot_->built && c.slot_->built->trigger;
    }

    // Compares what touches now with what was told before, in pair order.
    std::vector<Event> contact_events() {
        std::map<PairKey, std::pair<ColliderBase*, ColliderBase*>> now;
        for (const auto& [key, t] : box_touching)
            now.try_emplace(key, t.a, t.b);
        add_static_overlaps(now);

        std::vector<Event> events;
        std::map<PairKey, Touch> next;
        auto was = touching.begin();
        auto is = now.begin();
        while (was != touching.end() || is != now.end()) {
            if (is == now.end() || (was != touching.end() && was->first < is->first)) {
                events.push_back({end_call(was->second.trigger), was->second.a, was->second.b});
                ++was;
                continue;
            }
            const auto [a, b] = is->second;
            Touch t{side_of(*a), side_of(*b), is_trigger(*a) || is_trigger(*b)};
            if (was == touching.end() || is->first < was->first) {
                events.push_back({begin_call(t.trigger), t.a, t.b});
            } else {
                if (was->second.trigger == t.trigger) {
                    events.push_back({stay_call(t.trigger), t.a, t.b});
                } else { // the trigger flag changed while touching
                    events.push_back({end_call(was->second.trigger), was->second.a, was->second.b});
                    events.push_back({begin_call(t.trigger), t.a, t.b});
                }
                ++was;
            }
            next.emplace(is->first, std::move(t));
            ++is;
        }
        touching = std::move(next);
        return events;
    }

    // Handlers may destroy, create, move and switch anything: the events hold only life
    // handles, and every change reaches Box2D at the next step.
    void deliver(const std::vector<Event>& events) {
        auto send = [this](ContactCall call, const detail::LifePtr& to,
                           const detail::LifePtr& other) {
            if (to && to->object && other && other->object)
                world.deliver_contact(call, *to->object, *other->object);
        };
        for (const Event& e : events) {
            // A solid contact names the other side by its body's object (the player, not its foot),
            // a trigger contact by the collider's own object.
            const bool solid = e.call == ContactCall::CollisionBegin ||
                               e.call == ContactCall::CollisionStay ||
                               e.call == ContactCall::CollisionEnd;
            const auto& a_other = solid && e.a.body_object ? e.a.body_object : e.a.object;
            const auto& b_other = solid && e.b.body_object ? e.b.body_object : e.b.object;
            send(e.call, e.a.object, b_other);
            send(e.call, e.a.body_object, b_other);
            send(e.call, e.b.object, a_other);
            send(e.call, e.b.body_object, a_other);
        }
    }

    void step(float dt) {
        sync();
        sim->Step(dt, kVelocityIterations, kPositionIterations);
        write_back();
        deliver(contact_events());
    }

    void forget(Object& o) {
        std::erase_if(arrived, [&o](const Component* c) { return &c->object() == &o; });
        bool any = false;
        for (const auto& comp : o.components()) {
            if (auto* rb = dynamic_cast<RigidBody*>(comp.get()); rb && rb->slot_) {
                release(*rb);
                any = true;
            } else if (auto* c = dynamic_cast<ColliderBase*>(comp.get()); c && c->slot_) {
                release(*c);
                any = true;
            }
        }
        if (any) erase_released();
    }

    void clear() {
        for (RigidBody* rb : bodies)
            rb->slot_.reset();
        for (ColliderBase* c : colliders)
            c->slot_.reset();
        bodies.clear();
        colliders.clear();
        sweep.clear();
        sweep_triggers = 0;
        box_touching.clear();
        touching.clear();
        arrived.clear();
        body_on.clear();
        bodies_changed = true;
        reset_world(sim->GetGravity());
    }
};

Physics::Physics(World& world) : impl_(std::make_unique<Impl>(world)) {}
Physics::~Physics() = default;

void Physics::set_gravity(Vec2 g) {
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
        log("physics: gravity ignored, it is not a finite vector");
        return;
    }
    impl_->sim->SetGravity(to_b2(g));
}
Vec2 Physics::gravity() const {
    return from_b2(impl_->sim->GetGravity());
}

void Physics::step(float dt) {
    impl_->step(dt);
}
void Physics::attached(Component& c) {
    impl_->attached(c);
}
void Physics::forget(Object& o) {
    impl_->forget(o);
}
void Physics::clear() {
    impl_->clear();
}

} // namespace engine
