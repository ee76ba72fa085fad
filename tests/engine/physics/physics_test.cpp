// Bodies, colliders and contacts over Box2D, driven through a World as the game drives it.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using namespace engine;

namespace {

// One contact call as it was received. The other side is kept as a copied name, not a reference,
// so the record still reads after that object has been destroyed.
struct Heard {
    ContactCall call;
    std::string other;
};
using Ears = std::map<std::string, std::vector<Heard>>; // by receiver name; outlives the objects

// Records every contact call of its object; `react` lets a case act inside the handler.
struct Probe : Behaviour<Probe> {
    explicit Probe(Ears* e) : ears(e) {}
    // Points at the scene's map, so probes on different objects, clones included, write to one
    // shared record.
    Ears* ears;
    // Empty unless a case sets it; `hear` tests it before calling, so a plain probe only records.
    std::function<void(ContactCall, Object&)> react;

    // Every handler below funnels into this. The call is stored before `react` runs, so a reaction
    // that destroys or changes either object cannot lose the call that caused it. The key is the
    // receiver's name at the time of the call, so an object renamed before its first contact is
    // recorded under the new name only.
    void hear(ContactCall c, Object& other) {
        (*ears)[object().name()].push_back({c, other.name()});
        if (react) react(c, other);
    }
    void on_collision_begin(Object& o) override { hear(ContactCall::CollisionBegin, o); }
    void on_collision_stay(Object& o) override { hear(ContactCall::CollisionStay, o); }
    void on_collision_end(Object& o) override { hear(ContactCall::CollisionEnd, o); }
    void on_trigger_begin(Object& o) override { hear(ContactCall::TriggerBegin, o); }
    void on_trigger_stay(Object& o) override { hear(ContactCall::TriggerStay, o); }
    void on_trigger_end(Object& o) override { hear(ContactCall::TriggerEnd, o); }
};

// The table is indexed by the enumerator's value, so its order has to follow the declaration order
// of ContactCall; a new enumerator needs a new entry here.
const char* code(ContactCall c) {
    static const char* codes[] = {"CB", "CS", "CE", "TB", "TS", "TE"};
    return codes[static_cast<int>(c)];
}

// "CB:ground CS:ground CE:ground": a run of stays shows once, everything else every time, so a
// doubled begin or a missing end shows.
std::string summary(const std::vector<Heard>& calls) {
    std::string out;
    for (size_t i = 0; i < calls.size(); ++i) {
        // Only a stay directly after the same stay with the same partner is dropped. The calls
        // TB:a TS:a TS:a TE:a give "TB:a TS:a TE:a", but stays that alternate between two
        // partners, TS:a TS:b TS:a, are all printed. Cases with several partners therefore use
        // `count` instead.
        const bool stay = calls[i].call == ContactCall::CollisionStay ||
                          calls[i].call == ContactCall::TriggerStay;
        if (stay && i > 0 && calls[i - 1].call == calls[i].call &&
            calls[i - 1].other == calls[i].other)
            continue;
        if (!out.empty()) out += ' ';
        out += std::string(code(calls[i].call)) + ":" + calls[i].other;
    }
    return out;
}

// Counts exact matches of both kind and partner, whatever lies between them, so the result does
// not depend on the order in which several partners are reported.
int count(const std::vector<Heard>& calls, ContactCall c, const std::string& other) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Heard& h) {
        return h.call == c && h.other == other;
    }));
}

// Looks for a piece of text in any line kept since the last clear. Tests that loop over cases
// clear the log in each round, or a message from an earlier case would satisfy a later one.
bool logged(std::string_view part) {
    for (const auto& line : log_sink().lines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// One world and what its probes heard.
struct Scene {
    Scene() { w.make_current(); }

    // Frames of exactly one physics step each.
    void steps(int n) {
        // The tests take a step as 0.02 s, so 50 steps are one second and the usual 100 steps are
        // two.
        for (int i = 0; i < n; ++i)
            w.frame(w.fixed_delta_time());
    }
    Object& make(const std::string& name, Vec2 pos, Object* parent = nullptr) {
        // `pos` is a world position even when a parent is given. It is set before any collider or
        // body is added, so the first step already finds the object in its place.
        Object& o = w.create(name, parent);
        o.set_position(pos);
        o.add<Probe>(&ears);
        return o;
    }
    // A static 20 x 1 floor whose top is at y = 0.5.
    Object& ground() {
        // There is no RigidBody here, which is what makes the floor static.
        Object& g = make("ground", {0, 0});
        g.add<BoxCollider>(Vec2{20, 1});
        return g;
    }
    // A 1 x 1 dynamic box.
    Object& ball(Vec2 pos = {0, 3}) {
        Object& b = make("ball", pos);
        b.add<RigidBody>();
        // The collider's default size is the 1 x 1 that kRestY counts on.
        b.add<BoxCollider>();
        return b;
    }

    World w;
    Ears ears;
};

// The log sink is shared by the whole process, so each test starts with it empty. Echo is off
// while a test runs, because many cases provoke complaints on purpose, and goes back on afterwards
// for the tests that follow.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        log_sink().set_echo(false);
        log_sink().clear();
    }
    void TearDown() override { log_sink().set_echo(true); }
};

// The floor's top at 0.5 plus half the box's height, 0.5.
constexpr float kRestY = 1.0f; // a 1 x 1 box resting on the floor
constexpr float kNear = 0.03f; // Box2D keeps a skin of about 0.01 around polygons

} // namespace

TEST_F(PhysicsTest, FallingBodyLandsOnceAndStaysEveryStep) {
    Scene s;
    s.ground();
    Object& b = s.ball();
    // The drop from y = 3 to y = 1 takes about 0.64 s, some 32 steps, which leaves well over a
    // second of resting contact.
    s.steps(100);
    EXPECT_NEAR(b.position().y, kRestY, kNear);
    EXPECT_NEAR(b.component<RigidBody>().velocity().y, 0, 0.01);
    EXPECT_EQ(summary(s.ears["ball"]), "CB:ground CS:ground");
    EXPECT_EQ(summary(s.ears["ground"]), "CB:ball CS:ball");

    // `summary` folds a run of stays into one, so the raw number of calls is compared here: 20
    // steps must add exactly 20.
    const size_t before = s.ears["ball"].size();
    s.steps(20);
    EXPECT_EQ(s.ears["ball"].size(), before + 20) << "one stay per step";
}

TEST_F(PhysicsTest, DynamicBodyPassesThroughATrigger) {
    struct Case {
        const char* name;
        bool area_is_trigger;
        bool ball_is_trigger;
    };
    const Case cases[] = {{"static trigger area", true, false},
                          {"trigger body, solid area", false, true},
                          {"both triggers", true, true}};
    // One trigger on either side is enough to turn the whole pair into a trigger pair, and both
    // sides must be told the same story.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.make("area", {0, 0}).add<BoxCollider>(Vec2{4, 1}).is_trigger = c.area_is_trigger;
        Object& b = s.ball();
        b.component<BoxCollider>().is_trigger = c.ball_is_trigger;
        s.steps(100);
        // Two seconds of free fall cover about 19.6 m, so an unhindered ball ends near y = -16.6,
        // far below this limit.
        EXPECT_LT(b.position().y, -5) << "a trigger pushes nothing";
        EXPECT_EQ(summary(s.ears["area"]), "TB:ball TS:ball TE:ball");
        EXPECT_EQ(summary(s.ears["ball"]), "TB:area TS:area TE:area");
    }
}

// Box2D reports nothing between bodies that are not dynamic; these pairs come from the engine's
// own overlap test.
TEST_F(PhysicsTest, TriggersMeetWithoutADynamicBody) {
    auto kinematic = [](Scene& s) -> Object& {
        Object& m = s.make("mover", {-5, 0});
        m.add<RigidBody>(BodyType::Kinematic);
        m.add<BoxCollider>().is_trigger = true;
        return m;
    };
    // The coin has no body and is never moved itself; only its parent moves. The engine has to
    // notice the changed world position. The parent is created without a probe, so it adds nothing
    // to the record.
    auto scrolled = [](Scene& s) -> Object& {
        Object& zone = s.w.create("zone");
        zone.set_position({-5, 0});
        Object& coin = s.make("mover", {-5, 0}, &zone);
        coin.add<BoxCollider>().is_trigger = true;
        return coin;
    };
    // 0.1 per step over 100 steps covers the 10 units from x = -5 to x = 5.
    auto by_transform = [](Object& m) { m.translate({0.1f, 0}); };
    auto by_parent = [](Object& m) { m.parent()->translate({0.1f, 0}); };
    struct Case {
        const char* name;
        bool area_is_trigger;
        std::function<Object&(Scene&)> make_mover; // starts at x = -5, ends at x = 5
        std::function<void(Object&)> before_step;
    };
    const Case cases[] = {
        {"kinematic trigger moved by its transform", true, kinematic, by_transform},
        {"kinematic trigger moved by its velocity", true,
         [&](Scene& s) -> Object& {
             Object& m = kinematic(s);
             // 5 units per second over 100 steps of 0.02 s is the same 10 units that the other
             // movers cover.
             m.component<RigidBody>().set_velocity({5, 0});
             return m;
         },
         [](Object&) {}},
        {"trigger child of a scrolling parent", true, scrolled, by_parent},
        {"trigger child of a scrolling parent, solid area", false, scrolled, by_parent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        // The area may be solid here, since every mover carries a trigger collider and that alone
        // makes the pair a trigger pair.
        s.make("area", {0, 0}).add<BoxCollider>().is_trigger = c.area_is_trigger;
        Object& mover = c.make_mover(s);
        // Moved and stepped one at a time, so the mover really passes through the area. The two 1
        // x 1 boxes overlap while their centres are less than 1 apart, about 20 steps, enough for
        // a begin, stays and an end. One jump of 10 units would miss the area.
        for (int i = 0; i < 100; ++i) {
            c.before_step(mover);
            s.steps(1);
        }
        EXPECT_NEAR(mover.position().x, 5, 0.01);
        EXPECT_EQ(summary(s.ears["mover"]), "TB:area TS:area TE:area");
        EXPECT_EQ(summary(s.ears["area"]), "TB:mover TS:mover TE:mover");
    }
}

TEST_F(PhysicsTest, HandlersMayChangeAnything) {
    struct Case {
        const char* name;
        bool area_is_trigger;
        // Runs inside the ball's contact handlers; `area` is the other side.
        std::function<void(ContactCall, Object& ball, Object& area)> react;
        const char* ball_hears; // nullptr: `check` says what matters
        // Runs after the simulation in every case, whether or not `ball_hears` is given.
        std::function<void(Scene&, Object& ball)> check;
    };
    const Case cases[] = {
        {"destroy the other in trigger begin", true,
         [](ContactCall c, Object&, Object& area) {
             // No end follows in the ball's record, because its partner is gone. The area hears at
             // most one call: none if the ball's handler ran first and destroyed it, one if the
             // area was told first.
             if (c == ContactCall::TriggerBegin) destroy(area);
         },
         "TB:area", [](Scene& s, Object&) { EXPECT_LE(s.ears["area"].size(), 1u); }},
        {"make the other a trigger", false,
         [](ContactCall c, Object&, Object& area) {
             // Changing the kind of a live pair ends it as a collision and begins it again as a
             // trigger. With nothing left to hold it, the ball then sinks through, which brings
             // the final TE.
             if (c == ContactCall::CollisionBegin) area.component<BoxCollider>().set_trigger(true);
         },
         "CB:area CE:area TB:area TS:area TE:area",
         [](Scene&, Object& b) { EXPECT_LT(b.position().y, -2); }},
        {"become kinematic", false,
         [](ContactCall c, Object& ball, Object&) {
             if (c != ContactCall::CollisionBegin) return;
             ball.component<RigidBody>().set_kinematic(true);
             // A kinematic body goes on moving at whatever velocity it has, so the speed is set to
             // zero to keep it at the height where it landed.
             ball.component<RigidBody>().set_velocity({0, 0});
         },
         "CB:area CE:area", // a kinematic body and a static one do not collide
         [](Scene&, Object& b) { EXPECT_NEAR(b.position().y, kRestY, kNear); }},
        {"kinematic for a while inside a trigger", true,
         [stays = 0](ContactCall c, Object& ball, Object&) mutable {
             auto& rb = ball.component<RigidBody>();
             if (c == ContactCall::TriggerBegin) {
                 rb.set_kinematic(true);
                 // Slow enough to stay inside while kinematic: five stays at 0.5 units per second
                 // sink the ball only about 0.05, and the area is 1 high. The switch back to
                 // dynamic therefore also happens during the overlap.
                 rb.set_velocity({0, -0.5f});
             } else if (c == ContactCall::TriggerStay && ++stays == 5) {
                 rb.set_kinematic(false);
             }
         },
         "TB:area TS:area TE:area", // the pair carries on across both switches
         [](Scene&, Object& b) { EXPECT_LT(b.position().y, -2); }},
        {"teleport out of the trigger", true,
         [](ContactCall c, Object& ball, Object&) {
             // The jump lands far outside the area, which spans x from -2 to 2, so the end comes
             // without a single stay. The ball then falls at x = 10 and does not meet the area
             // again.
             if (c == ContactCall::TriggerBegin) ball.set_position({10, 50});
         },
         "TB:area TE:area", [](Scene&, Object& b) { EXPECT_FLOAT_EQ(b.position().x, 10); }},
        {"spawn a trigger where it is", true,
         [](ContactCall c, Object& ball, Object& area) {
             // The spawned trigger causes a TriggerBegin on the ball too. Without the name test
             // that call would spawn another trigger, and so on without end.
             if (c != ContactCall::TriggerBegin || area.name() != "area") return;
             Object& spawned = ball.world().create("spawned");
             spawned.set_position(ball.position());
             spawned.add<BoxCollider>(Vec2{1, 3}).is_trigger = true;
         },
         nullptr,
         [](Scene& s, Object&) {
             // The stays with the two partners may interleave in either order, so only the begins
             // are checked, one for each partner.
             EXPECT_EQ(count(s.ears["ball"], ContactCall::TriggerBegin, "area"), 1);
             EXPECT_EQ(count(s.ears["ball"], ContactCall::TriggerBegin, "spawned"), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.make("area", {0, 0}).add<BoxCollider>(Vec2{4, 1}).is_trigger = c.area_is_trigger;
        Object& b = s.ball();
        // `react` is copied out of the table, so a handler with state, such as the one counting
        // stays, starts from its initial value in this scene. The ball is bound here because a
        // probe passes its handler only the other side.
        b.component<Probe>().react = [&b, react = c.react](ContactCall call, Object& other) {
            react(call, b, other);
        };
        s.steps(100);
        if (c.ball_hears) {
            EXPECT_EQ(summary(s.ears["ball"]), c.ball_hears);
        }
        c.check(s, b);
    }
}

TEST_F(PhysicsTest, DestroyedObjectHearsNothingMore) {
    Scene s;
    s.ground();
    Object& b = s.ball();
    s.steps(100);
    // Taken before the destruction; the ball's record must not grow past this number. The
    // assertion after it makes sure that there was a contact to end at all.
    const size_t heard = s.ears["ball"].size();
    ASSERT_GT(heard, 0u);
    destroy(b);
    // Emptied so that whatever the ground hears from here on must come after the destruction.
    s.ears["ground"].clear();
    s.steps(20); // freed at the end of the first of these frames
    EXPECT_EQ(s.ears["ball"].size(), heard);
    EXPECT_TRUE(s.ears["ground"].empty())
        << "the end of a pair with a destroyed object is not told";

    // The new ball has the same name as the old one. The ground's record was empty until now, so a
    // single begin shows that nothing of the old pair was carried over.
    Object& again = s.ball();
    s.steps(100);
    EXPECT_NEAR(again.position().y, kRestY, kNear);
    EXPECT_EQ(summary(s.ears["ground"]), "CB:ball CS:ball");
}

// A destroyed object is gone from the simulation at once, not at the end of the frame.
TEST_F(PhysicsTest, FloorDestroyedInAHandlerStopsHoldingAtOnce) {
    Scene s;
    Object& floor = s.ground();
    Object& b = s.ball({0, kRestY + 0.01f}); // touching from the first step
    b.component<Probe>().react = [&](ContactCall c, Object&) {
        if (c == ContactCall::CollisionBegin) destroy(floor);
    };
    // All five steps fall within one frame, before the end of the frame frees anything. The floor
    // goes after the first step, leaving four steps of free fall: 4 x 0.02 x 9.81 gives about
    // -0.78. A floor that held until the frame ended would leave the velocity near zero.
    s.w.frame(0.1); // five steps
    ASSERT_EQ(count(s.ears["ball"], ContactCall::CollisionBegin, "ground"), 1);
    EXPECT_LT(b.component<RigidBody>().velocity().y, -0.5f);
}

TEST_F(PhysicsTest, ChildColliderIsAFixtureOfTheBodyAndBothHear) {
    Scene s;
    s.ground();
    Object& bear = s.ball();
    bear.set_name("bear");
    // The bear is at y = 3, so the foot's local offset is -0.5, the bottom edge of the bear's box.
    // Once the bear rests at y = 1 the sensor spans 0.4 to 0.6, across the floor's top at 0.5.
    Object& foot = s.make("foot", {0, 2.5f}, &bear);
    foot.add<BoxCollider>(Vec2{0.8f, 0.2f}).is_trigger = true;
    s.steps(100);

    EXPECT_NEAR(bear.position().y, kRestY, kNear) << "the foot sensor pushes nothing";
    EXPECT_EQ(summary(s.ears["foot"]), "TB:ground TS:ground");
    // This reference stays valid while other names are looked up, because a std::map does not move
    // its entries when new ones are inserted.
    const auto& heard = s.ears["bear"];
    EXPECT_EQ(count(heard, ContactCall::CollisionBegin, "ground"), 1);
    EXPECT_EQ(count(heard, ContactCall::TriggerBegin, "ground"), 1)
        << "the body hears its child's sensor";
    EXPECT_EQ(count(heard, ContactCall::TriggerEnd, "ground"), 0);
    EXPECT_EQ(count(heard, ContactCall::CollisionEnd, "ground"), 0);
    const auto& floor = s.ears["ground"];
    // The floor tells the two pairs apart by partner: the solid contact names the body's object,
    // the sensor contact names the foot.
    EXPECT_EQ(count(floor, ContactCall::CollisionBegin, "bear"), 1);
    EXPECT_EQ(count(floor, ContactCall::TriggerBegin, "foot"), 1);

    // Moved within the body, the child's fixture is rebuilt at its new place, off the ground.
    foot.set_local_position({0, 2});
    // The foot is now at y = 3, well above the floor. Both the foot and the body it belongs to
    // hear the end, while the bear's own box stays at rest.
    s.steps(2);
    EXPECT_EQ(count(s.ears["foot"], ContactCall::TriggerEnd, "ground"), 1);
    EXPECT_EQ(count(s.ears["bear"], ContactCall::TriggerEnd, "ground"), 1);
    EXPECT_NEAR(bear.position().y, kRestY, kNear);
}

TEST_F(PhysicsTest, SwitchingOffEndsContacts) {
    struct Case {
        const char* name;
        std::function<void(Object& ball, bool on)> turn;
        bool ball_hears_end; // an inactive object hears nothing
        bool ball_falls;     // without its collider it drops through the floor
    };
    const Case cases[] = {
        {"object inactive", [](Object& b, bool on) { b.set_active(on); }, false, false},
        {"collider disabled", [](Object& b, bool on) { b.component<BoxCollider>().enabled = on; },
         true, true},
        {"body disabled", [](Object& b, bool on) { b.component<RigidBody>().enabled = on; }, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.ground();
        Object& b = s.ball();
        s.steps(100);
        // Drops the calls from the landing, so only what the switch causes is compared below.
        s.ears.clear();
        c.turn(b, false);
        s.steps(20);
        EXPECT_EQ(summary(s.ears["ground"]), "CE:ball");
        EXPECT_EQ(summary(s.ears["ball"]), c.ball_hears_end ? "CE:ground" : "");
        if (c.ball_falls) {
            // 20 steps of free fall are about 0.8 units, so the ball is already past this mark.
            EXPECT_LT(b.position().y, kRestY - 0.5f);
            // This ball is no longer resting on the floor, so switching its collider back on could
            // not give the fresh landing expected below.
            continue;
        }
        EXPECT_NEAR(b.position().y, kRestY, kNear) << "held still while off";
        s.ears.clear();
        c.turn(b, true);
        s.steps(5);
        // The old pair ended, so switching back on must start a new one with a begin of its own,
        // not go on with stays.
        EXPECT_EQ(summary(s.ears["ball"]), "CB:ground CS:ground") << "switched back on";
    }
}

TEST_F(PhysicsTest, BodyControls) {
    auto no_gravity = [](RigidBody& rb) { rb.set_gravity_scale(0); };
    struct Case {
        const char* name;
        // Runs after the components are added but before the first step, so the values have to be
        // kept and handed over when the body is made.
        std::function<void(RigidBody&)> before;    // before the Box2D body exists
        std::function<void(RigidBody&)> after_one; // after the first step
        Vec2 velocity;                             // after 50 steps (1 s)
        const char* log = nullptr;
    };
    const Case cases[] = {
        {"gravity scale 0 keeps still", no_gravity, {}, {0, 0}},
        {"gravity scale 2", [](RigidBody& rb) { rb.set_gravity_scale(2); }, {}, {0, -9.81f * 2}},
        {"velocity set before the body exists",
         [&](RigidBody& rb) {
             no_gravity(rb);
             rb.set_velocity({3, 0});
         },
         {},
         {3, 0}},
        {"impulse before the body exists",
         [&](RigidBody& rb) {
             no_gravity(rb);
             // The impulse is divided by the mass set just before it, 4 / 2 = 2, although no Box2D
             // body exists yet to do the sum.
             rb.mass = 2;
             rb.add_impulse({4, 0});
             EXPECT_EQ(rb.velocity(), Vec2(2, 0)) << "visible at once";
         },
         {},
         {2, 0}},
        {"impulse right after a mass change",
         no_gravity,
         [](RigidBody& rb) {
             // No step runs between these two lines, so the new mass must already count when the
             // impulse is applied: 4 / 4 = 1.
             rb.mass = 4;
             rb.add_impulse({4, 0});
             EXPECT_NEAR(rb.velocity().x, 1, 1e-5);
         },
         {1, 0}},
        {"force acts for one step",
         no_gravity,
         [](RigidBody& rb) {
             rb.mass = 2;
             // A force of 100 on 2 kg for one step of 0.02 s adds 1 unit per second. If it stayed
             // on for the remaining 49 steps, the velocity would reach 49.
             rb.add_force({100, 0});
         },
         {100.0f / 2 * 0.02f, 0}},
        {"linear damping",
         [&](RigidBody& rb) {
             no_gravity(rb);
             // Each step of 0.02 s divides the velocity by 1 + 0.02 x 1, so after 50 steps 10
             // becomes 10 / 1.02^50, about 3.72.
             rb.linear_damping = 1;
             rb.set_velocity({10, 0});
         },
         {},
         {10 * std::pow(1 / 1.02f, 50.0f), 0}},
        {"kinematic ignores gravity",
         [](RigidBody& rb) {
             rb.set_kinematic(true);
             rb.set_velocity({1, 0});
         },
         {},
         {1, 0}},
        {"bad mass is logged and 1 kg used",
         [&](RigidBody& rb) {
             no_gravity(rb);
             rb.mass = -3;
         },
         [](RigidBody& rb) {
             // The impulse shows which mass is really in use: 2 / 1 gives 2, while the refused -3
             // would give a negative velocity.
             rb.add_impulse({2, 0});
         },
         {2, 0},
         "mass must be positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_sink().clear();
        Scene s;
        Object& o = s.make("body", {0, 100});
        auto& rb = o.add<RigidBody>();
        o.add<BoxCollider>();
        if (c.before) c.before(rb);
        s.steps(1);
        if (c.after_one) c.after_one(rb);
        // Together with the single step above this makes the 50 steps, one second, that the
        // expected velocities assume.
        s.steps(49);
        EXPECT_NEAR(rb.velocity().x, c.velocity.x, 1e-3);
        EXPECT_NEAR(rb.velocity().y, c.velocity.y, 1e-3);
        // A body that has no velocity must not drift at all, so its position is compared exactly
        // and not within a tolerance.
        if (c.velocity == Vec2{}) {
            EXPECT_EQ(o.position(), Vec2(0, 100));
        }
        if (c.log) {
            EXPECT_TRUE(logged(c.log));
        }
    }
}

TEST_F(PhysicsTest, MovedObjectsMoveTheirBodies) {
    Scene s;
    Object& zone = s.w.create("zone");
    // The collider sits on a child of `zone` and is itself never moved, so the last part of the
    // test depends on the parent's movement reaching it.
    s.make("ground", {0, 0}, &zone).add<BoxCollider>(Vec2{20, 1});
    Object& b = s.ball();
    s.steps(100);

    // Game code teleports a dynamic body: it falls again from there.
    b.set_position({5, 3});
    s.steps(100);
    EXPECT_NEAR(b.position().x, 5, 1e-4);
    EXPECT_NEAR(b.position().y, kRestY, kNear);
    // The jump off the floor ends the first contact, and the second landing begins a new one.
    EXPECT_EQ(summary(s.ears["ball"]), "CB:ground CS:ground CE:ground CB:ground CS:ground");

    // Moving a parent moves the colliders below it.
    zone.translate({0, -2});
    // The floor's top is now at -1.5. The ball had been at rest for a while, so this also shows
    // that it does not stay hanging where the floor used to be.
    s.steps(100);
    EXPECT_NEAR(b.position().y, kRestY - 2, kNear);
}

TEST_F(PhysicsTest, ShapesScaleAndHoldABody) {
    auto box_floor = [](Object& f) { f.add<BoxCollider>(Vec2{20, 1}); };
    struct Case {
        const char* name;
        std::function<void(Object& floor)> build; // on an object at the origin
        bool round_ball;
        float rest_y;
    };
    const Case cases[] = {
        {"box", box_floor, false, kRestY},
        {"circle on a box", box_floor, true, kRestY},
        {"box with offset",
         [](Object& f) {
             // The offset lifts the floor's top from 0.5 to 1.5.
             f.add<BoxCollider>(Vec2{20, 1}, Vec2{0, 1});
         },
         false, kRestY + 1},
        {"polygon",
         [](Object& f) {
             // The same outline as the 20 x 1 box, given as corners, so the resting height is the
             // same.
             f.add<PolygonCollider>(
                 std::vector<Vec2>{{-10, -0.5f}, {10, -0.5f}, {10, 0.5f}, {-10, 0.5f}});
         },
         false, kRestY},
        {"edge",
         [](Object& f) {
             // The edge has no thickness and lies at the height of the box's top. Its middle point
             // is right under the ball, so the check on x below would show a sideways kick at the
             // joint.
             f.add<EdgeCollider>(std::vector<Vec2>{{-10, 0.5f}, {0, 0.5f}, {10, 0.5f}});
         },
         false, kRestY},
        {"scaled object",
         [](Object& f) {
             // The doubled height puts the top at 1 instead of 0.5.
             f.set_local_scale({1, 2});
             f.add<BoxCollider>(Vec2{20, 1});
         },
         false, kRestY + 0.5f},
        {"child of a scaled parent",
         [](Object& f) {
             f.set_local_scale({1, 2});
             Object& c = f.world().create("child", &f);
             // The parent's scale applies to the offset as well as the size: the centre goes to
             // 0.5 x 2 = 1 and half the height is 1, so the top is at 2 and the box rests at 2.5.
             c.set_local_position({0, 0.5f});
             c.add<BoxCollider>(Vec2{20, 1});
         },
         false, kRestY + 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        c.build(s.w.create("floor"));
        Object& b = s.w.create("ball");
        b.set_position({0, 4});
        b.add<RigidBody>();
        if (c.round_ball)
            b.add<CircleCollider>(0.5f);
        else
            b.add<BoxCollider>();
        s.steps(150);
        EXPECT_NEAR(b.position().x, 0, 0.01);
        EXPECT_NEAR(b.position().y, c.rest_y, kNear);
    }
}

// A floor's shape is checked on every step without being rebuilt: each field of each kind of
// collider still reaches Box2D at the next step, as does a floor moved while it was switched off.
TEST_F(PhysicsTest, FloorChangesReachTheNextStep) {
    using Points = std::vector<Vec2>;
    struct Case {
        const char* name;
        // `build` runs before the first steps and `change` after them, so the second one has to be
        // noticed on a collider the simulation has already seen.
        std::function<void(Object&floor)> build, change;
        float rest_y; // of a 1 x 1 box dropped on it, after the change
    };
    const Case cases[] = {
        {"box size",
         [](Object& f) {
             f.add<BoxCollider>(Vec2{20, 1});
         },
         [](Object& f) {
             // Half of the new height is 0.1, so the box comes to rest at 0.6.
             f.component<BoxCollider>().size = {20, 0.2f};
         },
         kRestY - 0.4f},
        {"box offset",
         [](Object& f) {
             f.add<BoxCollider>(Vec2{20, 1});
         },
         [](Object& f) {
             f.component<BoxCollider>().offset = {0, -1};
         },
         kRestY - 1},
        {"circle radius",
         [](Object& f) {
             // The circle's top is at -9.5 + 10 = 0.5, level with the box floors. A radius of 9
             // lowers it to -0.5, and the box then rests at 0.
             f.add<CircleCollider>(10.0f, Vec2{0, -9.5f});
         },
         [](Object& f) { f.component<CircleCollider>().radius = 9; }, kRestY - 1},
        {"polygon points",
         [](Object& f) {
             f.add<PolygonCollider>(Points{{-10, -0.5f}, {10, -0.5f}, {10, 0.5f}, {-10, 0.5f}});
         },
         [](Object& f) {
             // The same outline shifted down by 1, with the number of points unchanged, so
             // comparing counts alone would miss the change.
             f.component<PolygonCollider>().points = {
                 {-10, -1.5f}, {10, -1.5f}, {10, -0.5f}, {-10, -0.5f}};
         },
         kRestY - 1},
        {"edge points",
         [](Object& f) {
             f.add<EdgeCollider>(Points{{-10, 0.5f}, {10, 0.5f}});
         },
         [](Object& f) {
             f.component<EdgeCollider>().points = {{-10, -0.5f}, {10, -0.5f}};
         },
         kRestY - 1},
        {"moved while off",
         [](Object& f) {
             f.add<BoxCollider>(Vec2{20, 1});
             // Off from the start, so the five steps before the change run with the floor inactive
             // and the move happens before it is switched on.
             f.set_active(false);
         },
         [](Object& f) {
             f.set_position({0, -2});
             f.set_active(true);
         },
         kRestY - 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        Object& floor = s.w.create("floor");
        c.build(floor);
        s.steps(5);
        c.change(floor);
        // Dropped only after the change, so it can meet nothing but the new shape.
        Object& b = s.ball({0, 3});
        s.steps(150);
        EXPECT_NEAR(b.position().y, c.rest_y, kNear);
        EXPECT_NEAR(b.position().x, 0, 0.01);
    }
}

TEST_F(PhysicsTest, BadShapesAreLoggedAndTouchNothing) {
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        std::function<void(Object&)> build;
        const char* log;
    };
    const Case cases[] = {
        {"zero size box",
         [](Object& f) {
             f.add<BoxCollider>(Vec2{0, 1});
         },
         "size must be positive"},
        {"negative radius", [](Object& f) { f.add<CircleCollider>(-1.0f); },
         "radius must be positive"},
        {"nine polygon points",
         [](Object& f) {
             std::vector<Vec2> pts;
             // The nine angles run from 0 to 5.6 radians, less than a full turn, so the points
             // form a proper convex outline and only their number is wrong.
             for (int i = 0; i < 9; ++i)
                 pts.push_back({std::cos(i * 0.7f) * 5, std::sin(i * 0.7f) * 5});
             f.add<PolygonCollider>(pts);
         },
         "3 to 8 points"},
        {"concave polygon",
         [](Object& f) {
             // The point (0, 0) dents the top side, whose corners are at y = 1.
             f.add<PolygonCollider>(std::vector<Vec2>{{-5, -1}, {5, -1}, {5, 1}, {0, 0}, {-5, 1}});
         },
         "not convex"},
        {"star polygon", // a pentagon's corners taken every other one
         [](Object& f) {
             std::vector<Vec2> pts;
             for (int i = 0; i < 5; ++i) {
                 // The corners come in the order 0, 2, 4, 1, 3. Every turn goes the same way, so a
                 // check of turn directions alone would accept this shape although its sides
                 // cross.
                 const float a = 1.5708f + (i * 2 % 5) * 1.2566f;
                 pts.push_back({std::cos(a) * 5, std::sin(a) * 5});
             }
             f.add<PolygonCollider>(pts);
         },
         "not convex"},
        {"one edge point",
         [](Object& f) {
             f.add<EdgeCollider>(std::vector<Vec2>{{0, 0}});
         },
         "at least 2 points"},
        {"offset not a number",
         [nan](Object& f) {
             f.add<BoxCollider>(Vec2{20, 1}, Vec2{nan, 0});
         },
         "offset must be finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_sink().clear();
        Scene s;
        c.build(s.w.create("floor"));
        Object& b = s.ball();
        // 1.2 s of free fall take the ball from y = 3 to about -4, past a floor that must not
        // exist.
        s.steps(60);
        EXPECT_LT(b.position().y, -2) << "falls through";
        EXPECT_TRUE(logged(c.log));
        // The message has to name the object in quotes, so that the bad shape can be found in a
        // scene.
        EXPECT_TRUE(logged("'floor'"));
    }
}

TEST_F(PhysicsTest, ClonesGetBodiesOfTheirOwn) {
    Scene s;
    s.ground();
    Object& tmpl = s.w.create_template("ball");
    tmpl.add<RigidBody>();
    tmpl.add<BoxCollider>();
    tmpl.add<Probe>(&s.ears);
    Object& first = s.w.clone(tmpl, Vec2{-3, 3});
    s.steps(10); // falling, with a live body
    // Cloned from an object that is being simulated, not from the template, so the copy must get a
    // body of its own instead of sharing the live one.
    Object& second = s.w.clone(first, Vec2{3, 3});
    // Destroyed in mid-air after falling only about 0.2 units. The second clone must not lose its
    // body with it, and the ground must hear a single landing.
    s.w.destroy(first);
    s.steps(100);
    EXPECT_EQ(tmpl.position(), Vec2(0, 0)) << "a template is never simulated";
    EXPECT_NEAR(second.position().x, 3, 1e-4);
    EXPECT_NEAR(second.position().y, kRestY, kNear);
    EXPECT_EQ(count(s.ears["ground"], ContactCall::CollisionBegin, "ball"), 1);
}

// Which body a collider belongs to follows the scene as it changes: a body added to a resting
// object takes its collider (and falls with it), and a collider moved under a body or back out
// joins and leaves that body.
TEST_F(PhysicsTest, CollidersFollowBodiesAndParentsAsTheyChange) {
    Scene s;
    s.ground();
    Object& crate = s.make("crate", {-5, 3});
    // With no body the crate's collider is static, so it hangs at y = 3 until a body is added
    // below.
    crate.add<BoxCollider>();
    Object& bear = s.ball({5, 3});
    bear.set_name("bear");
    Object& sensor = s.make("sensor", {0, 8});
    sensor.add<BoxCollider>(Vec2{0.8f, 0.2f}).is_trigger = true;
    s.steps(60);
    EXPECT_NEAR(crate.position().y, 3, 1e-6) << "no body: it stays where it is";
    EXPECT_NEAR(bear.position().y, kRestY, kNear);

    // The collider is already in the simulation as a static one. It has to move over to the new
    // body, or the crate would fall without a shape to land on.
    crate.add<RigidBody>();
    s.steps(100);
    EXPECT_NEAR(crate.position().y, kRestY, kNear) << "it falls, and its collider holds it";

    sensor.set_parent(&bear, false);
    // With the bear resting at y = 1 this puts the sensor at 0.5, across the floor's top, so the
    // next step begins a contact.
    sensor.set_local_position({0, -0.5f});
    s.steps(3);
    EXPECT_EQ(count(s.ears["bear"], ContactCall::TriggerBegin, "ground"), 1)
        << "the sensor is the bear's now";
    // The contact is open while the sensor leaves. The end must still reach the bear, the body
    // that heard the begin.
    sensor.set_parent(nullptr);
    sensor.set_position({0, 8});
    s.steps(3);
    EXPECT_EQ(count(s.ears["bear"], ContactCall::TriggerEnd, "ground"), 1);
    // The three steps under the bear gave one begin and two stays; a third stay would mean that
    // the sensor still counted as the bear's after it had left.
    EXPECT_EQ(count(s.ears["bear"], ContactCall::TriggerStay, "ground"), 2);
}

// Box2D asserts (and aborts the process) on a non-finite position; the engine must not pass one.
TEST_F(PhysicsTest, NonFinitePositionsSwitchBodiesOffUntilTheyAreBack) {
    // Includes points where just one coordinate is bad, so a check of x alone or y alone would not
    // be enough.
    const Vec2 bad[] = {{NAN, NAN}, {INFINITY, -INFINITY}, {0, NAN}, {-INFINITY, 3}};
    for (const Vec2 p : bad) {
        SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
        log_sink().clear();
        Scene s;
        s.ground();
        // Born somewhere unreal: a body and a bare collider.
        Object& born = s.ball(p);
        born.component<RigidBody>().set_velocity({1, 1});
        Object& wall = s.make("wall", p); // a trigger: static pairs meet only through one
        wall.add<BoxCollider>().is_trigger = true;
        // Moved somewhere unreal after it was simulated.
        Object& moved = s.make("moved", {3, 3});
        moved.add<RigidBody>();
        moved.add<BoxCollider>();
        // These steps give `moved` a live body at a real place, so it takes another path than
        // `born` and `wall`, which start at the bad position.
        s.steps(2);
        moved.set_position(p);
        s.steps(5);
        EXPECT_TRUE(logged("position is not finite; body switched off"));
        EXPECT_TRUE(logged("position is not finite; collider switched off"));
        // `moved` fell for only two steps from y = 3, so it had not reached the ground either, and
        // all three records are empty.
        EXPECT_TRUE(s.ears["ball"].empty() && s.ears["wall"].empty() && s.ears["moved"].empty());

        // Back at real places they take part again.
        born.set_position({-5, 3});
        // The wall's 1 x 1 box reaches down to y = 0.5, the floor's top, and x = 8 is still over
        // the floor.
        wall.set_position({8, 1});
        moved.set_position({5, 3});
        s.steps(100);
        EXPECT_NEAR(born.position().y, kRestY, kNear);
        EXPECT_NEAR(moved.position().y, kRestY, kNear);
        // Nothing was heard before, so these summaries cover the whole history: a single begin
        // each, with no leftovers from the time switched off.
        EXPECT_EQ(summary(s.ears["ball"]), "CB:ground CS:ground");
        EXPECT_EQ(summary(s.ears["moved"]), "CB:ground CS:ground");
        EXPECT_EQ(summary(s.ears["wall"]), "TB:ground TS:ground");
    }
}

TEST_F(PhysicsTest, ImpulsesThatOverflowTheVelocityAreRefused) {
    Scene s;
    s.ground();
    Object& b = s.ball();
    auto& body = b.component<RigidBody>();
    // Divided by this mass, 3e38 becomes about 3e68, far over the largest float of about 3.4e38,
    // although the impulse itself is finite.
    body.mass = 1e-30f;
    body.add_impulse({3e38f, 0}); // before the body exists: summed into the starting velocity
    body.add_impulse({3e38f, 0});
    s.steps(2);
    body.add_impulse({3e38f, 3e38f}); // on the live body
    s.steps(5);
    EXPECT_TRUE(logged("velocity after an impulse ignored"));
    // Back to ordinary values, so the steps that follow show that the refused impulses left behind
    // no infinity that would spoil the position.
    body.mass = 1;
    b.set_position({0, 3});
    body.set_velocity({0, 0});
    s.steps(100);
    EXPECT_TRUE(std::isfinite(b.position().x));
}
