/*
 * Runs a scene's objects and components through creation, start, physics, frame calls, timed tasks
 * and removal, one frame at a time. Newly attached components are queued in pending lists, and
 * once started they join a list ordered by priority that the per-frame calls walk. Destroying only
 * marks objects dead: their memory stays until the end of the frame, so raw pointers held in the
 * lists and in running handlers stay valid until remove_dead purges the lists and then frees the
 * objects. Scene builders and call priorities live in tables shared by every world, while
 * g_current names the world that the free functions act on. frame() fixes the order of all this,
 * and a scene change waits until its end.
 */
#include "engine/core/World.h"

#include "engine/ads/Ads.h"
#include "engine/audio/Audio.h"
#include "engine/core/Inspect.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/net/Connectivity.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace engine {

namespace detail {
// clone() installs its map of source lives to cloned lives here while it copies components, and
// sets it back to null afterwards.
void set_clone_map(const std::unordered_map<const Life*, LifePtr>* map);
}

// ---- scene registry
namespace {
// A function-local static is built on first use, so static initialisers elsewhere can register
// scenes whatever the initialisation order. std::less<> lets scene_exists look up a string_view
// without building a string.
std::map<std::string, SceneBuilder, std::less<>>& scene_table() {
    static std::map<std::string, SceneBuilder, std::less<>> t;
    return t;
}
World* g_current = nullptr;
// Game time and the physics accumulator are sums of rounded steps, so a moment that falls short by
// less than this still counts as reached.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

namespace {
std::unordered_map<std::string, int>& call_priorities() {
    static std::unordered_map<std::string, int> t;
    return t;
}
// The same, by class, as components meet it: looking up a class's name costs more than this.
std::unordered_map<std::type_index, int>& priority_by_type() {
    static std::unordered_map<std::type_index, int> t;
    return t;
}
// The result is cached per class, including 0 for a class the table does not list, so the name
// lookup runs once per class until the table changes.
int call_priority_of(const Component& c) {
    auto [it, fresh] = priority_by_type().try_emplace(std::type_index(typeid(c)), 0);
    if (fresh) {
        const auto g = call_priorities().find(std::string(c.type_name()));
        it->second = g != call_priorities().end() ? g->second : 0;
    }
    return it->second;
}
} // namespace
void register_call_priority(std::string type_name, int priority) {
    call_priorities()[std::move(type_name)] = priority;
    // Cached numbers may now be out of date. Components already attached keep the priority they
    // were given, because on_attached reads it once.
    priority_by_type().clear();
}
std::vector<std::string> call_priority_names() {
    std::vector<std::string> out;
    for (const auto& [name, priority] : call_priorities())
        out.push_back(name);
    return out;
}

void register_scene(std::string name, SceneBuilder builder) {
    scene_table()[std::move(name)] = std::move(builder);
}
bool scene_exists(std::string_view name) {
    return scene_table().contains(name);
}
std::vector<std::string> scene_names() {
    std::vector<std::string> out;
    for (auto& [k, v] : scene_table())
        out.push_back(k);
    return out;
}

// A timed sequence, a delayed call or a delayed destroy.
struct World::Task {
    // The kind decides which fields count: a Destroy task has no owner, so cancel_timers and
    // stop_sequences, which match on owner, never touch it.
    enum Kind { Seq, Timer, Destroy } kind;
    Component* owner = nullptr;    // sequences and timers
    detail::LifePtr owner_life;    // liveness of the owner's object, or of the object to destroy
    Sequence::Handle handle;       // sequences
    std::string name;              // timers
    std::function<void()> fn;      // timers
    double resume_at = 0;          // game time
    uint64_t not_before_frame = 0; // a wait of 0 lasts until the next frame
    // Finished or cancelled tasks are flagged, not erased, because run_tasks may be walking the
    // list by index at that moment.
    bool done = false;

    // run_sequence released the coroutine from its Sequence, so the task owns it; destroying it
    // while suspended also destroys the locals held in its frame.
    ~Task() {
        if (handle) handle.destroy();
    }
};

World::World()
    : input_(std::make_unique<Input>()), physics_(std::make_unique<Physics>(*this)),
      prefs_(Prefs::in_memory()), settings_(std::make_unique<Settings>()),
      audio_(std::make_unique<NullAudio>()) {
    // Built in the body because ads_ is declared before settings_: in the initialiser list it
    // would be constructed first and read settings that do not exist yet.
    ads_ = std::make_unique<ads::Network>(ads::NetworkSettings::from(*settings_), 1);
    if (!g_current) g_current = this;
}

World::~World() {
    // Members are destroyed in reverse order of declaration and objects_ is declared first, so
    // without this the objects would outlive the physics, preferences and audio. Clearing here
    // lets component destructors run while the services still exist.
    clear_scene();
    if (g_current == this) g_current = nullptr;
}

World& World::current() {
    // This is a logic_error and not a MissingObject, so call_guarded does not absorb it.
    if (!g_current) throw std::logic_error("no world is running");
    return *g_current;
}
World* World::current_or_null() {
    return g_current;
}
void World::make_current() {
    g_current = this;
}

void World::set_prefs(std::unique_ptr<Prefs> p) {
    prefs_ = std::move(p);
}
void World::set_ads(std::unique_ptr<ads::Network> n) {
    ads_ = std::move(n);
}
void World::set_settings(const Settings& s) {
    // The old settings object is freed, so a reference taken earlier from settings() must not be
    // kept across this call. The advert network is not rebuilt here.
    settings_ = std::make_unique<Settings>(s);
}
void World::set_audio(std::unique_ptr<AudioBackend> a) {
    audio_ = std::move(a);
}
void World::set_connectivity(std::unique_ptr<net::Connectivity> c) {
    connectivity_ = std::move(c);
}

// The first camera of the oldest active object that has one.
Camera* World::camera() const {
    const Object* oldest = nullptr;
    // cameras_ is in order of attachment, which can differ from the age of the objects, so the
    // lowest id is searched for.
    for (const Camera* c : cameras_) {
        const Object& o = c->object();
        if (o.alive() && o.active() && (!oldest || o.id_ < oldest->id_)) oldest = &o;
    }
    return oldest ? oldest->find_component<Camera>() : nullptr;
}

// ---- objects

Object& World::make_object(std::string name, Object* parent, bool is_template) {
    auto o = std::make_unique<Object>(*this, std::move(name));
    o->id_ = next_id_++;
    Object& ref = *o;
    objects_.push_back(std::move(o));
    // The template flag, the parent and the id must all be set before index() runs: the first two
    // choose the index and the id gives the place in its list.
    ref.template_ = is_template;
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(&ref);
    }
    index(ref);
    return ref;
}

Object& World::create(std::string name, Object* parent) {
    // A child of a template is itself a template, so a whole template tree stays out of the scene.
    return make_object(std::move(name), parent, parent && parent->template_);
}

Object& World::create_template(std::string name) {
    return make_object(std::move(name), nullptr, true);
}

World::NameIndex* World::index_of(const Object& o) {
    // Scene objects are indexed at any depth, templates only at top level; null means the object
    // is in no index.
    if (!o.template_) return &names_;
    return o.parent_ ? nullptr : &templates_;
}

// Kept in creation order (ids grow with it), so the first match is the oldest, as a scan finds.
void World::index(Object& o) {
    NameIndex* ix = index_of(o);
    if (!ix) return;
    auto& list = (*ix)[o.name_];
    // Sorting by id matters when an older object is renamed or moved into a list: object 5
    // entering a list of 3 and 9 lands between them, not at the end.
    list.insert(std::upper_bound(list.begin(), list.end(), &o,
                                 [](const Object* a, const Object* b) { return a->id_ < b->id_; }),
                &o);
}

void World::unindex(const Object& o, NameIndex& ix, const std::string& name) {
    auto it = ix.find(name);
    if (it == ix.end()) return;
    std::erase(it->second, &o);
    // Empty lists are dropped so that names no longer in use do not pile up in the index.
    if (it->second.empty()) ix.erase(it);
}

void World::on_renamed(Object& o, const std::string& old_name) {
    // Expects the object to carry its new name already: the old name is needed to find the entry
    // to remove, and index() files it under the current one.
    if (NameIndex* ix = index_of(o)) unindex(o, *ix, old_name);
    index(o);
}

void World::on_reparented(Object& o, bool was_top_level) {
    // Runs after parent_ has changed, so was_top_level is the only record of the former state. A
    // template moved from one parent to another was in no index before and is in none after.
    ++parent_changes_;
    // A template's child is not looked up by name; one made top-level is, and the reverse.
    if (!o.template_ || was_top_level == !o.parent_) return;
    if (o.parent_)
        unindex(o, templates_, o.name_);
    else
        index(o);
}

// The creation call of a component that is due for one, then its start before its first frame.
void World::create_component(Component& c) {
    // Set before the call, so an on_create that activates its own object again does not get a
    // second call. One cut short by a MissingObject still counts as created and goes on to its
    // start.
    c.created_ = true;
    call_guarded(c, "on_create", [&] { c.on_create(); });
    pending_start_.push_back(&c);
}

void World::on_attached(Component& c) {
    // Order and priority must be set before the sorted insert below, since by_priority compares
    // both.
    c.order_ = next_order_++;
    c.priority_ = call_priority_of(c);
    // Templates get no calls, so the per-frame lists never carry them.
    if (c.object().template_) return;
    if (auto* sprite = dynamic_cast<Sprite*>(&c);
        sprite && c.object().find_component<Sprite>() == sprite)
        sprites_.push_back({sprite});
    if (auto* cam = dynamic_cast<Camera*>(&c)) cameras_.push_back(cam);
    physics_->attached(c);
    components_.insert(std::upper_bound(components_.begin(), components_.end(), &c, by_priority),
                       &c);
    // clone() is attaching components to a tree that is not finished; it makes the creation calls
    // itself once every copy is in place.
    if (suspend_creation_) return;
    // While a scene builder runs, creation is queued so that on_create first runs in the next
    // frame, when all the builder's objects exist. A component on an inactive object is not
    // created here at all; on_activated finds it later by its created_ flag.
    if (loading_)
        pending_create_.push_back(&c);
    else if (c.object().active())
        create_component(c);
}

void World::on_activated(Object& root) {
    if (root.template_) return;
    // Components are collected before any is created, because an on_create may add children or
    // components to the lists being walked. The walk stops at an inactive child, whose components
    // wait for its own activation.
    std::vector<Component*> fresh;
    std::function<void(Object&)> walk = [&](Object& o) {
        if (!o.active_ || !o.alive()) return;
        for (auto& c : o.components_)
            if (!c->created_) fresh.push_back(c.get());
        for (Object* ch : o.children_)
            walk(*ch);
    };
    walk(root);
    if (loading_) {
        pending_create_.insert(pending_create_.end(), fresh.begin(), fresh.end());
        return;
    }
    for (Component* c : fresh)
        if (!c->created_) create_component(*c);
}

Object& World::clone_tree(const Object& src, Object* parent,
                          std::unordered_map<const detail::Life*, detail::LifePtr>& map) {
    // The copy is never a template, even when the source is: this is how a template becomes a
    // scene object.
    Object& dst = make_object(src.name_, parent, false);
    dst.tag_ = src.tag_;
    dst.active_ = src.active_;
    dst.local_ = src.local_;
    dst.scale_ = src.scale_;
    dst.rotation = src.rotation;
    // Records which new object stands for which old one, so that handles inside the tree can be
    // redirected to the clone.
    map[src.life_.get()] = dst.life_;
    for (const Object* c : src.children_)
        if (c->alive()) clone_tree(*c, &dst, map);
    return dst;
}

Object& World::clone(const Object& original, std::optional<Vec2> world_pos, Object* parent) {
    if (!original.alive())
        throw MissingObject("cannot clone a destroyed object '" + original.name() + "'");
    const Vec2 pos = world_pos.value_or(original.position());
    std::unordered_map<const detail::Life*, detail::LifePtr> map;
    Object& root = clone_tree(original, parent, map);
    // Only the root is moved; the children keep the local placement copied from the source and
    // follow it.
    root.set_position(pos);

    // Copy the components with handle remapping on; creation waits until the whole tree exists.
    std::vector<Component*> made;
    std::function<void(const Object&, Object&)> copy = [&](const Object& s, Object& d) {
        for (auto& c : s.components_) {
            auto copy_of = c->clone();
            Component& ref = *copy_of;
            d.attach(std::move(copy_of));
            made.push_back(&ref);
        }
        // clone_tree left dead children out, so the two child lists can differ in length. With a
        // dead child at 0 and a live one at 1, source index 1 pairs with clone index 0.
        for (size_t i = 0, j = 0; i < s.children_.size(); ++i) {
            if (!s.children_[i]->alive()) continue;
            copy(*s.children_[i], *d.children_[j++]);
        }
    };
    {
        ++suspend_creation_;
        detail::set_clone_map(&map);
        // The destructor undoes both settings even when copying a component throws; otherwise
        // later components would never be created and the map pointer would outlive the map.
        struct Reset {
            World& w;
            ~Reset() {
                detail::set_clone_map(nullptr);
                --w.suspend_creation_;
            }
        } reset{*this};
        copy(original, root);
    }

    if (loading_) {
        for (Component* c : made)
            if (c->object().active()) pending_create_.push_back(c);
        return root;
    }
    // Conditions are tested again just before each call, since an earlier on_create may have
    // deactivated, destroyed or already created a later component of the tree.
    for (Component* c : made)
        if (c->object().active() && c->object().alive() && !c->created_) create_component(*c);
    return root;
}

void World::mark_dead(Object& o) {
    // Stopping at a dead object makes repeated destroys harmless and counts each object once in
    // both counters.
    if (!o.alive()) return;
    o.life_->alive = false;
    ++dead_waiting_;
    ++deaths_;
    for (Object* c : o.children_)
        mark_dead(*c);
}

void World::destroy(Object& o) {
    mark_dead(o);
}

void World::destroy(Object& o, float delay) {
    if (delay <= 0) {
        destroy(o);
        return;
    }
    auto t = std::make_unique<Task>();
    t->kind = Task::Destroy;
    // If the object dies earlier by another route, run_tasks or remove_dead sees the dead life and
    // drops the task.
    t->owner_life = o.life_;
    t->resume_at = game_time_ + delay;
    // Even a tiny delay lasts at least until the next frame.
    t->not_before_frame = frame_ + 1;
    tasks_.push_back(std::move(t));
}

Object* World::find(std::string_view name) const {
    const auto it = names_.find(name);
    if (it == names_.end()) return nullptr;
    // The list can still hold inactive objects and ones that died this frame, so the first entry
    // is not always the answer.
    for (Object* o : it->second)
        if (o->alive() && o->active()) return o;
    return nullptr;
}

Object* World::find_with_tag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->alive() && !o->template_ && o->tag_ == tag && o->active()) return o.get();
    return nullptr;
}

std::vector<Object*> World::find_all_with_tag(std::string_view tag) const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (o->alive() && !o->template_ && o->tag_ == tag && o->active()) out.push_back(o.get());
    return out;
}

// Unlike find(), this does not ask whether the object is active.
Object* World::find_template(std::string_view name) const {
    const auto it = templates_.find(name);
    if (it == templates_.end()) return nullptr;
    for (Object* o : it->second)
        if (o->alive() && !o->parent_) return o;
    return nullptr;
}

size_t World::object_count() const {
    // Inactive scene objects are counted; objects destroyed this frame are not, though they are
    // still stored.
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                             [](auto& o) { return o->alive() && !o->template_; }));
}

void World::register_spawn(std::string name, Object& tmpl) {
    // The pointer does not own the template; remove_dead and clear_scene drop the entry before the
    // object is freed. Registering a name again replaces the earlier object.
    spawns_[std::move(name)] = &tmpl;
}

Object* World::spawn_template(std::string_view name) const {
    auto it = spawns_.find(std::string(name));
    if (it == spawns_.end() || !it->second->alive()) return nullptr;
    return it->second;
}

// ---- calls

void World::call_guarded(Component& c, const char* what, const std::function<void()>& fn) {
    // Only MissingObject is absorbed; any other exception passes on to the caller.
    try {
        fn();
    } catch (const MissingObject& e) {
        log(std::string(what) + " of " + std::string(c.type_name()) + " on '" + c.object().name() +
            "' skipped: " + e.what());
    }
}

bool World::callable(const Component& c) const {
    const Object& o = *c.owner_;
    return c.created_ && c.started_ && c.enabled && o.alive() && !o.template_ && o.active();
}

void World::call_all(const char* what, void (Component::*hook)()) {
    // Only started components can be called, and none starts during the calls.
    const std::vector<Component*> snapshot = running_;
    // callable() is asked right before each call, so a component that an earlier handler disabled
    // or destroyed is skipped in the same walk.
    for (Component* c : snapshot)
        if (callable(*c)) call_guarded(*c, what, [&] { (c->*hook)(); });
}

// Colliders and bodies are placed by the physics step; their frame calls are final and empty, so
// leaving them out of the per-frame walks changes nothing but the cost of a large zone.
bool World::has_frame_calls(const Component& c) {
    return !dynamic_cast<const ColliderBase*>(&c) && !dynamic_cast<const RigidBody*>(&c);
}

bool World::by_priority(const Component* a, const Component* b) {
    // order_ is unique, so no two components tie: priority -5 with order 7 comes before priority 0
    // with order 3, and that before priority 0 with order 9.
    return a->priority_ != b->priority_ ? a->priority_ < b->priority_ : a->order_ < b->order_;
}

void World::flush_creates() {
    while (!pending_create_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pending_create_);
        // Sorting the whole batch applies priorities across all objects of a new scene; components
        // created at once in on_attached simply follow the order of attachment.
        std::stable_sort(batch.begin(), batch.end(), by_priority);
        for (Component* c : batch) {
            const Object& o = c->object();
            if (c->created_ || !o.alive() || !o.active())
                continue; // inactive: created on activation
            create_component(*c);
        }
    }
}

void World::flush_starts() {
    // Components waiting on an inactive object or a disabled flag stay listed, often for a
    // whole run: when none of them can start, a round would only sort them again.
    const bool any_ready =
        std::any_of(pending_start_.begin(), pending_start_.end(), [](const Component* c) {
            const Object& o = c->object();
            return !c->started_ && c->enabled && o.alive() && o.active();
        });
    if (!any_ready) {
        // Started and dead entries are still dropped here, so the waiting list does not grow with
        // leftovers.
        std::erase_if(pending_start_,
                      [](const Component* c) { return c->started_ || !c->object().alive(); });
        return;
    }
    // An on_start may create objects whose components need starting too, and the next round picks
    // those up. The limit ends a chain that keeps creating more; what is left waits for the next
    // flush.
    for (int round = 0; round < 16 && !pending_start_.empty(); ++round) {
        std::vector<Component*> batch;
        batch.swap(pending_start_);
        std::stable_sort(batch.begin(), batch.end(), by_priority);
        std::vector<Component*> later;
        bool progress = false;
        for (Component* c : batch) {
            const Object& o = c->object();
            if (c->started_ || !o.alive()) continue;
            if (!o.active() || !c->enabled) {
                later.push_back(c); // starts when it first runs
                continue;
            }
            // Set before the call, so an on_start cut short by a MissingObject is not tried again.
            c->started_ = true;
            if (has_frame_calls(*c))
                running_.insert(std::upper_bound(running_.begin(), running_.end(), c, by_priority),
                                c);
            progress = true;
            call_guarded(*c, "on_start", [&] { c->on_start(); });
        }
        pending_start_.insert(pending_start_.end(), later.begin(), later.end());
        // Nothing started in this round, so only components that must wait remain and another
        // round would find the same.
        if (!progress) break;
    }
}

void World::deliver_contact(ContactCall call, Object& receiver, Object& other) {
    if (!receiver.alive() || !other.alive() || receiver.template_ || !receiver.active()) return;
    // Indexed by the numeric value of ContactCall, so the order must match that enum.
    static const char* names[] = {"on_collision_begin", "on_collision_stay", "on_collision_end",
                                  "on_trigger_begin",   "on_trigger_stay",   "on_trigger_end"};
    const size_t n = receiver.components_.size(); // components added by a handler wait
    for (size_t i = 0; i < n; ++i) {
        Component* c = receiver.components_[i].get();
        // Asks for created_ but not started_, so a component can receive a contact before its
        // on_start. Both objects are checked again each time because a handler may destroy either.
        if (!c->created_ || !c->enabled || !receiver.alive() || !other.alive()) continue;
        call_guarded(*c, names[static_cast<int>(call)], [&] {
            switch (call) {
            case ContactCall::CollisionBegin:
                c->on_collision_begin(other);
                break;
            case ContactCall::CollisionStay:
                c->on_collision_stay(other);
                break;
            case ContactCall::CollisionEnd:
                c->on_collision_end(other);
                break;
            case ContactCall::TriggerBegin:
                c->on_trigger_begin(other);
                break;
            case ContactCall::TriggerStay:
                c->on_trigger_stay(other);
                break;
            case ContactCall::TriggerEnd:
                c->on_trigger_end(other);
                break;
            }
        });
    }
}

void World::focus(bool has_focus) {
    // Saves what is already there before any handler runs; the second commit below stores what the
    // handlers themselves wrote.
    if (!has_focus) prefs_->commit();
    const std::vector<Component*> snapshot = components_;
    for (Component* c : snapshot)
        if (callable(*c)) call_guarded(*c, "on_focus", [&] { c->on_focus(has_focus); });
    if (!has_focus) prefs_->commit();
}

// ---- sequences and timers

void World::run_sequence(Component& owner, Sequence seq) {
    auto t = std::make_unique<Task>();
    t->kind = Task::Seq;
    t->owner = &owner;
    t->owner_life = owner.object().life_;
    t->handle = seq.release();
    if (!t->handle) return;
    // The first step runs now.
    Task& task = *t;
    // Listed before its first step, so a stop_sequences called from within that step finds it. The
    // reference stays valid when the vector grows, because the vector holds pointers.
    tasks_.push_back(std::move(t));
    auto resume = [&] {
        task.handle.resume();
        auto& p = task.handle.promise();
        if (p.error) {
            auto err = p.error;
            p.error = nullptr;
            // A sequence that threw cannot be resumed, so it is marked finished before the error
            // travels on. The catch below logs a MissingObject; other errors reach the caller.
            task.done = true;
            std::rethrow_exception(err);
        }
        if (task.handle.done()) task.done = true;
        task.resume_at = game_time_ + task.handle.promise().wait;
        task.not_before_frame = frame_ + 1;
    };
    try {
        resume();
    } catch (const MissingObject& e) {
        log("sequence of " + std::string(owner.type_name()) + " on '" + owner.object().name() +
            "' stopped: " + e.what());
    }
}

void World::add_timer(Component& owner, std::string name, float delay, std::function<void()> fn) {
    auto t = std::make_unique<Task>();
    t->kind = Task::Timer;
    t->owner = &owner;
    t->owner_life = owner.object().life_;
    t->name = std::move(name);
    t->fn = std::move(fn);
    t->resume_at = game_time_ + delay;
    // A delay of 0 or less therefore fires in the next frame, never in the current one.
    t->not_before_frame = frame_ + 1;
    tasks_.push_back(std::move(t));
}

void World::cancel_timers(const Component& owner, std::string_view name, bool all) {
    for (auto& t : tasks_)
        if (t->kind == Task::Timer && t->owner == &owner && (all || t->name == name))
            t->done = true;
}

bool World::has_timer(const Component& owner, std::string_view name) const {
    // A timer whose function is running is already marked done and is not reported, so the
    // function can check for its own name and add itself again.
    for (auto& t : tasks_)
        if (t->kind == Task::Timer && !t->done && t->owner == &owner && t->name == name)
            return true;
    return false;
}

void World::stop_sequences(const Component& owner) {
    // A sequence may stop itself this way: the flag takes effect only after it next suspends,
    // since its frame is destroyed when the task is erased.
    for (auto& t : tasks_)
        if (t->kind == Task::Seq && t->owner == &owner) t->done = true;
}

void World::run_tasks() {
    // Tasks started while this runs wait at least until the next frame.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        Task* t = tasks_[i].get();
        if (t->done) continue;
        // Checked before the owner is touched, and it also catches owners destroyed by an earlier
        // task in this same pass.
        if (!t->owner_life->alive) {
            t->done = true;
            continue;
        }
        if (frame_ < t->not_before_frame) continue;
        const bool zero_wait = t->kind == Task::Seq && t->handle.promise().wait <= 0;
        // A wait of 0.5 begun at 10.0 is due at 10.5, and still runs on time if the summed frames
        // reach only 10.4999999. With a time scale of 0 game time stands still, so only sequences
        // with a zero wait go on.
        if (!zero_wait && game_time_ + kTimeEpsilon < t->resume_at) continue;
        switch (t->kind) {
        case Task::Destroy:
            t->done = true;
            if (Object* o = t->owner_life->object) mark_dead(*o);
            break;
        case Task::Timer: {
            t->done = true;
            auto fn = std::move(t->fn);
            call_guarded(*t->owner, t->name.c_str(), fn);
            break;
        }
        case Task::Seq: {
            Component& owner = *t->owner;
            auto h = t->handle;
            h.resume();
            auto& p = h.promise();
            if (p.error) {
                auto err = p.error;
                p.error = nullptr;
                tasks_[i]->done = true;
                try {
                    std::rethrow_exception(err);
                } catch (const MissingObject& e) {
                    log("sequence of " + std::string(owner.type_name()) + " on '" +
                        owner.object().name() + "' stopped: " + e.what());
                }
                break;
            }
            Task* again = tasks_[i].get(); // the vector may have grown
            if (h.done()) again->done = true;
            // The next wait counts from the current game time, not from when this one was due, so
            // lateness adds up: with frames of 0.03 a repeated wait of 0.1 resumes at 0.12 and
            // then at 0.24.
            again->resume_at = game_time_ + p.wait;
            again->not_before_frame = frame_ + 1;
            break;
        }
        }
    }
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->done; });
}

// ---- the frame

void World::run_physics_steps() {
    physics_accumulator_ += delta_;
    int steps = 0;
    // Time that does not fill a step is carried over: a frame of 0.05 runs two steps and leaves
    // 0.01, and the next such frame runs three. The limit of 8 bounds the work of one frame; any
    // excess stays in the accumulator for later frames.
    while (physics_accumulator_ + kTimeEpsilon >= fixed_delta_ && steps < 8) {
        physics_accumulator_ -= fixed_delta_;
        ++steps;
        // Objects created in the previous step get their on_start before their first on_physics.
        flush_starts();
        // While this is set, delta_time() returns the fixed step, so the same component code works
        // in physics and frame calls.
        in_physics_ = true;
        call_all("on_physics", &Component::on_physics);
        physics_->step(fixed_delta_);
        in_physics_ = false;
    }
    // The tolerance can let a step run slightly early and leave a tiny negative remainder.
    if (physics_accumulator_ < 0) physics_accumulator_ = 0;
}

void World::check_visibility() {
    Camera* cam = camera();
    if (!cam) return;
    const Rect view = cam->view();
    // A leaves-view call may add sprites (at the end: they wait for the next frame); removal
    // waits for the end of the frame.
    for (size_t k = 0, n = sprites_.size(); k < n && k < sprites_.size(); ++k) {
        Sprite* s = sprites_[k].sprite;
        Object* o = &s->object();
        if (!o->alive() || !o->active()) continue;
        // Disabling or hiding a sprite counts as leaving the view too. Inactive objects were
        // skipped above with was_visible unchanged, so one that returns outside the view still
        // gets its call.
        const bool visible = s->enabled && s->visible && s->bounds().overlaps(view);
        // Only the change from seen to unseen triggers the call; a sprite that starts outside the
        // view gets none until it has been in view once.
        if (sprites_[k].was_visible && !visible) {
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                if (c->created_ && c->enabled && o->alive())
                    call_guarded(*c, "on_invisible", [&] { c->on_invisible(); });
            }
        }
        // Written through the index, not a saved reference, because a handler may have added
        // sprites and moved the array.
        sprites_[k].was_visible = visible;
    }
}

void World::remove_dead() {
    if (dead_waiting_ == 0) return;
    dead_waiting_ = 0;
    for (auto& o : objects_) {
        if (o->alive()) continue;
        physics_->forget(*o);
        if (NameIndex* ix = index_of(*o)) unindex(*o, *ix, o->name_);
        // A dead parent is skipped because it is freed in this same pass along with its child
        // list.
        if (o->parent_ && o->parent_->alive()) std::erase(o->parent_->children_, o.get());
    }
    // These lists hold raw pointers and the tests read each component's object, so they must all
    // be purged before objects_ is.
    auto dead_component = [](Component* c) { return !c->object().alive(); };
    std::erase_if(components_, dead_component);
    std::erase_if(running_, dead_component);
    std::erase_if(sprites_, [](const Watched& w) { return !w.sprite->object().alive(); });
    std::erase_if(cameras_, [](Camera* cam) { return !cam->object().alive(); });
    std::erase_if(pending_create_, dead_component);
    std::erase_if(pending_start_, dead_component);
    for (auto& t : tasks_)
        if (!t->owner_life->alive) t->done = true;
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->done; });
    for (auto it = spawns_.begin(); it != spawns_.end();)
        it = it->second->alive() ? std::next(it) : spawns_.erase(it);
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return !o->alive(); });
}

void World::clear_scene() {
    // Goes first, so that suspended sequences release their locals while the objects they refer to
    // still exist.
    tasks_.clear();
    for (auto& o : objects_)
        mark_dead(*o);
    if (physics_) physics_->clear();
    components_.clear();
    running_.clear();
    sprites_.clear();
    cameras_.clear();
    // mark_dead has just raised this count, but everything it stands for is freed here, leaving
    // remove_dead nothing to do.
    dead_waiting_ = 0;
    pending_create_.clear();
    pending_start_.clear();
    spawns_.clear();
    names_.clear();
    templates_.clear();
    objects_.clear();
}

void World::load_scene(std::string name) {
    if (!scene_exists(name)) {
        log("no scene named '" + name + "'");
        return;
    }
    // A second request in the same frame replaces the first.
    pending_scene_ = std::move(name);
}

void World::load_scene_now(const std::string& name) {
    auto it = scene_table().find(name);
    if (it == scene_table().end()) {
        log("no scene named '" + name + "'");
        return;
    }
    pending_scene_.reset();
    clear_scene();
    prefs_->commit();
    prefs_->keep_last_good_copy(); // between scenes: a calm moment
    World* previous = g_current;
    // The builder may use the short forms such as world() and clone(), which must reach this
    // world. After a successful load it stays current; after a failed one the previous world is
    // restored.
    g_current = this;
    scene_name_ = name;
    physics_accumulator_ = 0;
    loading_ = true;
    try {
        it->second(*this);
    } catch (...) {
        loading_ = false;
        g_current = previous;
        throw;
    }
    loading_ = false;
}

void World::switch_scene() {
    // Copied because load_scene_now resets pending_scene_ before it has finished with the name.
    const std::string name = *pending_scene_;
    load_scene_now(name);
}

void World::frame(double real_dt) {
    World* previous = g_current;
    g_current = this;
    ++frame_;
    // A negative time counts as 0 and a long hitch is cut: 0.25 s becomes 0.1 s, which at a time
    // scale of 0.5 moves the game on by 0.05 s.
    unscaled_delta_ = static_cast<float>(std::min(std::max(real_dt, 0.0), 0.1));
    delta_ = unscaled_delta_ * time_scale_;
    game_time_ += delta_;
    advance_audio_clock(unscaled_delta_);

    input_->sample();
    flush_creates();
    flush_starts();
    run_physics_steps();
    // Starts what the physics calls created, so that on_start comes before the first on_frame.
    flush_starts();
    call_all("on_frame", &Component::on_frame);
    run_tasks();
    ads_->update(unscaled_delta_);
    audio_->update(unscaled_delta_);
    check_visibility();
    remove_dead();
    // Comes after the calls, tasks and removal above, so no handler is still running on the old
    // scene's objects when they are freed.
    if (pending_scene_) switch_scene();
    if (prefs_->dirty()) prefs_->commit();
    // With no world current beforehand, this one stays current between frames.
    g_current = previous ? previous : this;
}

// ---- short forms
Input& input() {
    return world().input();
}
Prefs& prefs() {
    return world().prefs();
}
void destroy(Object& o) {
    world().destroy(o);
}
void destroy(Object& o, float delay) {
    world().destroy(o, delay);
}
Object& clone(const Object& original, std::optional<Vec2> world_pos, Object* parent) {
    return world().clone(original, world_pos, parent);
}
Object& find_required(std::string_view name) {
    if (Object* o = world().find(name)) return *o;
    // Throwing MissingObject lets a component call this without a check: under call_guarded an
    // absent object costs one log line and the rest of that call.
    throw MissingObject("no active object named '" + std::string(name) + "'");
}

} // namespace engine
