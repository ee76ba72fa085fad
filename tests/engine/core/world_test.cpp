// The object/component runtime: creation order, priorities, clones, destroy, missing objects.
#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks World through small components that record what happens to them. Tracer and Early write
// to this one shared list, so the order of calls across objects can be compared as a single
// vector, while Thrower keeps counters and Holder carries handles for the clone tests. WorldTest
// empties the list and makes its World current before each test. The tests then build objects,
// step frames of 1/60 s and compare; since removal and queued scene changes happen at the end of a
// frame, the place of each frame() call matters.
std::vector<std::string> g_calls;

// The label is copied with the component, so a clone of a tracer labelled "t" logs "t.create" too.
struct Tracer : Behaviour<Tracer> {
    std::string label;
    void on_create() override { g_calls.push_back(label + ".create"); }
    void on_start() override { g_calls.push_back(label + ".start"); }
    void on_frame() override { g_calls.push_back(label + ".frame"); }
};

struct Early : Behaviour<Early> {
    void on_create() override { g_calls.push_back("early.create"); }
    void on_start() override { g_calls.push_back("early.start"); }
};

// Has no copy constructor of its own, so a clone copies it member by member; hits shows that plain
// data comes along with the handles.
struct Holder : Behaviour<Holder> {
    Ref<Object> inside;
    Ref<Object> outside;
    Ref<Tracer> tracer;
    int hits = 0;
};

// The reference is never set, so each on_frame stops at the use of it: before rises and after
// stays 0.
struct Thrower : Behaviour<Thrower> {
    Ref<Object> missing;
    int before = 0, after = 0;
    void on_frame() override {
        ++before;
        missing->set_name("never");
        ++after;
    }
};

ENGINE_INSPECT(Tracer, label);
ENGINE_INSPECT(Early);
ENGINE_INSPECT(Holder, hits);

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        w.make_current();
        // Only the echo is switched off; lines are still stored, and the missing object test reads
        // them back.
        log_sink().set_echo(false);
    }
    // The sink is reached through a function and is not part of the fixture, so its echo setting
    // would last beyond this test.
    void TearDown() override { log_sink().set_echo(true); }
    World w;
};

} // namespace

TEST_F(WorldTest, SceneLoadCreatesAllThenStartsAllWithPrioritiesBeforeFirstFrame) {
    // The lower number runs first: Early is created second but is called before both tracers,
    // which keep their creation order.
    register_call_priority("Early", -10);
    register_scene("order_scene", [](World& w) {
        // The label is set after add() returns, which is early enough because creation calls wait
        // for the frame.
        w.create("a").add<Tracer>().label = "a";
        w.create("e").add<Early>();
        w.create("b").add<Tracer>().label = "b";
        Object& hidden = w.create("hidden");
        hidden.add<Tracer>().label = "hidden";
        // Inactive before the first frame, so this tracer gets no creation call until it is
        // activated.
        hidden.set_active(false);
    });
    w.load_scene_now("order_scene");
    EXPECT_TRUE(g_calls.empty()) << "creation calls wait for the next frame";
    w.frame(1.0 / 60);
    const std::vector<std::string> want{"early.create", "a.create", "b.create", "early.start",
                                        "a.start",      "b.start",  "a.frame",  "b.frame"};
    EXPECT_EQ(g_calls, want);

    g_calls.clear();
    w.find_template("x"); // no templates: harmless
    for (auto& o : w.objects())
        if (o->name() == "hidden") o->set_active(true);
    EXPECT_EQ(g_calls, std::vector<std::string>{"hidden.create"}) << "created on activation";
    // The start call comes ahead of all frame calls, but the frame call comes last because hidden
    // was created after a and b.
    w.frame(1.0 / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"hidden.create", "hidden.start", "a.frame",
                                                 "b.frame", "hidden.frame"}));
}

TEST_F(WorldTest, CloneRemapsReferencesInsideTheTreeAndKeepsOutsideOnes) {
    Object& outside = w.create("outside");
    Object& tmpl = w.create_template("tmpl");
    Object& child = w.create("child", &tmpl);
    auto& tracer = child.add<Tracer>();
    tracer.label = "t";
    auto& h = tmpl.add<Holder>();
    // One handle for each case: an object inside the tree, an object outside it, and a component
    // inside it.
    h.inside = child.ref();
    h.outside = outside.ref();
    h.tracer = Ref<Tracer>(tracer);
    h.hits = 7;

    EXPECT_EQ(w.find("tmpl"), nullptr) << "templates are not part of the scene";
    Object& copy = w.clone(tmpl, Vec2{3, 4});
    auto* hc = copy.find_component<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(hc->hits, 7);
    // The handle must lead to the copy's own child; if it still led to the template's child, using
    // the clone would change the template.
    EXPECT_EQ(hc->inside.get(), copy.child("child"));
    EXPECT_EQ(hc->outside.get(), &outside);
    EXPECT_EQ(hc->tracer.get(), copy.child("child")->find_component<Tracer>());
    EXPECT_NE(hc->tracer.get(), &tracer);
    EXPECT_EQ(copy.position(), (Vec2{3, 4}));
    EXPECT_EQ(g_calls, std::vector<std::string>{"t.create"}) << "a clone is created at once";
    // The copy keeps the template's name, and the search that found nothing before now finds it.
    EXPECT_EQ(w.find("tmpl"), &copy);

    tmpl.set_active(false);
    Object& inactive = w.clone(tmpl);
    EXPECT_FALSE(inactive.active()) << "a clone of an inactive template starts inactive";
}

TEST_F(WorldTest, DestroyMarksDeadAtOnceRemovesAtFrameEndAndIsIdempotent) {
    Object& parent = w.create("parent");
    Object& child = w.create("child", &parent);
    child.add<Tracer>().label = "c";
    w.frame(1.0 / 60);
    // Taken while the child is alive, so that it can be questioned after the destroy.
    Ref<Object> ref = child.ref();
    w.destroy(parent);
    // The second call on the same object must change nothing. The child goes with its parent
    // without being named.
    w.destroy(parent);
    EXPECT_FALSE(ref.valid());
    EXPECT_EQ(w.find("child"), nullptr);
    EXPECT_THROW(ref->name(), MissingObject);
    g_calls.clear();
    w.frame(1.0 / 60);
    EXPECT_TRUE(g_calls.empty()) << "no calls after destroy";
    EXPECT_EQ(w.object_count(), 0u);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(WorldTest, DelayedDestroyCountsGameTime) {
    Object& o = w.create("o");
    w.destroy(o, 0.5f);
    // 29 frames are about 0.483 s, so the 0.5 s are not yet up.
    for (int i = 0; i < 29; ++i)
        w.frame(1.0 / 60);
    EXPECT_TRUE(o.alive());
    w.set_time_scale(0);
    // At time scale 0 these 100 frames add no game time, so the delay still has about one frame
    // left.
    for (int i = 0; i < 100; ++i)
        w.frame(1.0 / 60);
    EXPECT_NE(w.find("o"), nullptr) << "stands still while paused";
    w.set_time_scale(1);
    // The 30th counted frame reaches 0.5 s and one more absorbs rounding. From here the object is
    // looked up by name, as the reference o may no longer lead to a live object.
    w.frame(1.0 / 60);
    w.frame(1.0 / 60);
    EXPECT_EQ(w.find("o"), nullptr);
}

TEST_F(WorldTest, MissingObjectSkipsTheRestOfTheCallAndLogsOneLine) {
    auto& t = w.create("t").add<Thrower>();
    w.frame(1.0 / 60);
    // A second frame shows that the failure ends one call only: on_frame is entered again, so
    // before reaches 2.
    w.frame(1.0 / 60);
    EXPECT_EQ(t.before, 2);
    EXPECT_EQ(t.after, 0);
    ASSERT_FALSE(log_sink().lines().empty());
    EXPECT_NE(log_sink().lines().back().find("on_frame of"), std::string::npos);
    // guarded() reports false when a missing object cut the call short, hence the negation.
    bool skipped = !guarded([&] { t.missing->name(); });
    EXPECT_TRUE(skipped);
}

TEST_F(WorldTest, LookupsByNameAndTagSkipInactiveAndDead) {
    Object& a = w.create("a");
    a.set_tag("Zona");
    Object& b = w.create("b");
    b.set_tag("Zona");
    Object& c = w.create("c");
    c.set_tag("Zona");
    c.set_active(false);
    EXPECT_EQ(w.find_with_tag("Zona"), &a);
    EXPECT_EQ(w.find_all_with_tag("Zona"), (std::vector<Object*>{&a, &b}));
    // No frame follows before the next lookup, so a must be skipped as soon as it is marked dead.
    w.destroy(a);
    EXPECT_EQ(w.find_with_tag("Zona"), &b);
    EXPECT_EQ(w.find("c"), nullptr);
    b.set_name("renamed");
    EXPECT_EQ(w.find("renamed"), &b);
}

TEST_F(WorldTest, WorldPositionFollowsParentsAndReparentingKeepsIt) {
    Object& p = w.create("p");
    p.set_local_position({10, 0});
    p.set_local_scale({2, 2});
    Object& c = w.create("c", &p);
    c.set_local_position({1, 1});
    // Parent position plus parent scale times local position: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
    EXPECT_EQ(c.position(), (Vec2{12, 2}));
    p.translate({-5, 0});
    EXPECT_EQ(c.position(), (Vec2{7, 2}));
    // The local position has to be recomputed on detaching; left at (1, 1) it would make the
    // object jump away from (7, 2).
    c.set_parent(nullptr);
    EXPECT_EQ(c.position(), (Vec2{7, 2}));
    EXPECT_TRUE(p.children().empty());
}

TEST_F(WorldTest, SceneChangeDestroysEveryObjectOfTheOldScene) {
    register_scene("one", [](World& w) { w.create("from_one"); });
    register_scene("two", [](World& w) { w.create("from_two"); });
    w.load_scene_now("one");
    Ref<Object> old = w.find("from_one")->ref();
    // Only queues the change, unlike load_scene_now, so the old object is still valid on the next
    // line.
    w.load_scene("two");
    EXPECT_TRUE(old.valid()) << "takes effect at the end of the frame";
    w.frame(1.0 / 60);
    EXPECT_FALSE(old.valid());
    EXPECT_NE(w.find("from_two"), nullptr);
    EXPECT_EQ(w.scene_name(), "two");
}

// The lookup by name finds the oldest live top-level template of that name, whatever happened to
// the templates since: clones (scene objects), renames both ways, destroys, children, scene change.
TEST_F(WorldTest, TemplateLookupFollowsClonesRenamesDestroysAndSceneChanges) {
    Object& first = w.create_template("t");
    Object& second = w.create_template("t");
    // Keeps the life record rather than the object, because it is read after the frame that
    // removes the child.
    const auto child = w.create("t", &second).life(); // same name, not top-level
    Object& other = w.create_template("u");
    EXPECT_EQ(w.find_template("t"), &first);
    EXPECT_EQ(w.find_template("nothing"), nullptr);

    Object& copy = w.clone(first);
    EXPECT_EQ(w.find_template("t"), &first) << "a clone is a scene object";
    // If clones counted as templates, this one would now compete with other for the name "u".
    copy.set_name("u");
    EXPECT_EQ(w.find_template("u"), &other);

    first.set_name("renamed");
    EXPECT_EQ(w.find_template("t"), &second);
    EXPECT_EQ(w.find_template("renamed"), &first);
    other.set_name("t"); // younger than `second`
    EXPECT_EQ(w.find_template("t"), &second);
    EXPECT_EQ(w.find_template("u"), nullptr);
    first.set_name("t"); // back, and the oldest again
    EXPECT_EQ(w.find_template("t"), &first);

    w.destroy(first);
    EXPECT_EQ(w.find_template("t"), &second) << "dead at once, before the end of the frame";
    w.destroy(second);
    EXPECT_EQ(w.find_template("t"), &other) << "its child of that name is not top-level";
    w.frame(1.0 / 60);
    EXPECT_FALSE(child->alive);
    EXPECT_EQ(w.find_template("t"), &other);
    // Younger than other, so it becomes the match only once other is destroyed.
    Object& late = w.create_template("t");
    EXPECT_EQ(w.find_template("t"), &other);
    w.destroy(other);
    w.frame(1.0 / 60);
    EXPECT_EQ(w.find_template("t"), &late);

    register_scene("template_scene", [](World& w) { w.create_template("fresh"); });
    // A scene change drops the templates of the old scene as well as its objects.
    w.load_scene_now("template_scene");
    EXPECT_EQ(w.find_template("t"), nullptr);
    EXPECT_NE(w.find_template("fresh"), nullptr);
}

namespace {
// A component whose copy is written as assignments: the handles must follow the clone all the same.
struct AssignedHolder : Behaviour<AssignedHolder> {
    Ref<Object> inside;
    Ref<Object> outside;
    // Has to be spelled out: declaring a copy constructor removes the implicit default one, which
    // add() without arguments needs.
    AssignedHolder() = default;
    // The base is copied explicitly, as it would otherwise be default constructed. Both handles
    // start empty and are filled by assignment, so remapping in Ref's copy constructor alone would
    // not reach them.
    AssignedHolder(const AssignedHolder& o) : Behaviour<AssignedHolder>(o) {
        inside = o.inside;
        outside = o.outside;
    }
};
ENGINE_INSPECT(AssignedHolder);
} // namespace

TEST_F(WorldTest, RefAssignmentInACloneRemapsLikeTheCopy) {
    Object& outside = w.create("outside");
    Object& tmpl = w.create_template("tmpl");
    Object& child = w.create("child", &tmpl);
    auto& h = tmpl.add<AssignedHolder>();
    h.inside = child.ref();
    h.outside = outside.ref();
    Object& copy = w.clone(tmpl);
    auto* hc = copy.find_component<AssignedHolder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(hc->inside.get(), copy.child("child"));
    EXPECT_EQ(hc->outside.get(), &outside);

    // Outside a clone, assignment is a plain copy.
    Ref<Object> r;
    // The clone is finished by now, so the handle must lead to the template's child and not to the
    // copy's.
    r = h.inside;
    EXPECT_EQ(r.get(), &child);
}

// Lookups by name give the oldest match, however names, parents and lives changed since; a
// template's child is looked up by name only once it is made top-level.
TEST_F(WorldTest, LookupsByNameFollowRenamesParentsAndClones) {
    // Creation order decides the rest of the test: old comes before young, and the clone's child
    // made later is younger than both.
    Object& old = w.create("x");
    Object& parent = w.create("p");
    Object& young = w.create("x", &parent);
    Object& tmpl = w.create_template("t");
    Object& inner = w.create("x", &tmpl);
    EXPECT_EQ(w.find("x"), &old);
    old.set_name("y");
    EXPECT_EQ(w.find("x"), &young) << "a template's child is not a scene object";
    EXPECT_EQ(w.find("y"), &old);
    // young is hidden through its parent and old is called "y" at this point, so no active "x" is
    // left.
    parent.set_active(false);
    EXPECT_EQ(w.find("x"), nullptr);
    old.set_name("x");
    EXPECT_EQ(w.find("x"), &old);
    young.set_parent(nullptr);
    parent.set_active(true);
    EXPECT_EQ(w.find("x"), &old) << "still the oldest";

    EXPECT_EQ(w.find_template("x"), nullptr);
    // Detached, the child becomes a top-level template, not a scene object; putting it back under
    // tmpl hides it from the lookup again.
    inner.set_parent(nullptr);
    EXPECT_EQ(w.find_template("x"), &inner);
    inner.set_parent(&tmpl);
    EXPECT_EQ(w.find_template("x"), nullptr);

    Object& copy = w.clone(tmpl);
    EXPECT_EQ(w.find("t"), &copy);
    w.destroy(old);
    EXPECT_EQ(w.find("x"), &young);
    // Repeats the lookup once old has really been removed, not just marked dead.
    w.frame(1.0 / 60);
    EXPECT_EQ(w.find("x"), &young);
    EXPECT_EQ(copy.child("x")->name(), "x");
    w.destroy(young);
    EXPECT_EQ(w.find("x"), copy.child("x")) << "the clone's child is a scene object";
}

// A component that cannot start yet (disabled, or its object inactive) waits as long as it takes
// and starts just before its first frame; the others run meanwhile.
TEST_F(WorldTest, WaitingStartsHappenWhenTheComponentFirstRuns) {
    auto& off = w.create("off").add<Tracer>();
    off.label = "off";
    off.enabled = false;
    Object& hidden = w.create("hidden");
    auto& late = w.create("late", &hidden).add<Tracer>();
    late.label = "late";
    hidden.set_active(false); // created, not started
    w.create("on").add<Tracer>().label = "on";
    // Several frames, so that a waiting component must stay remembered beyond the first. The
    // tracer "on" starts in here, which is why its start is missing from the lists below.
    for (int i = 0; i < 5; ++i)
        w.frame(1.0 / 60);
    g_calls.clear();
    off.enabled = true;
    w.frame(1.0 / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"off.start", "off.frame", "on.frame"}));
    g_calls.clear();
    hidden.set_active(true);
    // Although late starts last, its frame call falls between off and on, following creation
    // order.
    w.frame(1.0 / 60);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"late.start", "off.frame", "late.frame", "on.frame"}));
}
