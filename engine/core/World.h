#pragma once
// The world: every object of the loaded scene, game time, and the fixed order of one frame.
//
// One frame, in this order (World::frame):
//   1. input is sampled (the front end or the scenario runner fills the input state first)
//   2. pending creation calls: on_create of new components (priority, then creation order), then
//      on_start of components before their first frame
//   3. 0..n physics steps of 0.02 s of game time: on_physics calls, the physics step, contacts
//   4. on_frame calls
//   5. timed sequences, delayed calls and delayed destroys, in start order; advert rewards
//   6. leaves-view calls for sprites that left the camera's view
//   7. end-of-frame destroys
//   8. a pending scene change (the old scene's objects are all destroyed)
//   9. preferences commit
//  10. drawing (the front end, after frame() returns)
// Frame time = real frame time (capped at 0.1 s) x time scale.
#include "engine/core/Object.h"
#include "engine/time/Sequence.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Input;
class Physics;
class Prefs;
class Camera;
class Sprite;
struct Settings;
class AudioBackend;
namespace ads {
class Network;
}
namespace net {
class Connectivity;
}

enum class ContactCall {
    CollisionBegin,
    CollisionStay,
    CollisionEnd,
    TriggerBegin,
    TriggerStay,
    TriggerEnd
};

using SceneBuilder = std::function<void(World&)>;

// The game's call-order table: lower numbers are called first within each kind of call; classes
// not listed are 0; ties keep creation order. Registered once at start-up (static initialisers).
void register_call_priority(std::string type_name, int priority);
// The class names the table lists, each once.
std::vector<std::string> call_priority_names();

// Scene builders by name; a builder makes the scene's objects and templates.
void register_scene(std::string name, SceneBuilder builder);
bool scene_exists(std::string_view name);
std::vector<std::string> scene_names();

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code talks to (set by whoever runs the loop; one at a time).
    static World& current();
    static World* current_or_null();
    void make_current();

    // ---- objects
    Object& create(std::string name, Object* parent = nullptr);
    // A template lives outside the scene: never found, called, simulated or drawn; it is cloned.
    Object& create_template(std::string name);
    // Clones a template or a scene object with its children and components. Handles inside the
    // cloned tree point into the clone; handles outside it are kept.
    Object& clone(const Object& original, std::optional<Vec2> world_pos = {},
                  Object* parent = nullptr);
    // Marks the object and its children dead at once; they are removed at the end of the frame.
    void destroy(Object& o);
    void destroy(Object& o, float delay);              // after `delay` seconds of game time
    Object* find(std::string_view name) const;         // an active object with that name
    Object* find_with_tag(std::string_view tag) const; // the first active one, creation order
    std::vector<Object*> find_all_with_tag(std::string_view tag) const;
    Object* find_template(std::string_view name) const;
    template <class T> T* find_component() const {
        for (auto& o : objects_)
            if (o->alive() && !o->is_template() && o->active())
                if (auto c = o->find_component<T>()) return c;
        return nullptr;
    }
    // Every live object, scene objects and templates, in creation order.
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    size_t object_count() const;

    // ---- time
    float delta_time() const { return in_physics_ ? fixed_delta_ : delta_; } // game time
    float unscaled_delta_time() const { return unscaled_delta_; }
    float fixed_delta_time() const { return fixed_delta_; }
    float time_scale() const { return time_scale_; }
    void set_time_scale(float s) { time_scale_ = s < 0 ? 0 : s; }
    double time() const { return game_time_; } // seconds of game time since the scene loaded
    uint64_t frame_count() const { return frame_; }
    bool in_physics_step() const { return in_physics_; }

    // ---- the frame
    void frame(double real_dt);
    void focus(bool has_focus); // application focus lost / gained
    void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }

    // ---- scenes
    void load_scene(std::string name);            // takes effect at the end of the frame
    void load_scene_now(const std::string& name); // outside a frame: for start-up and tests
    const std::string& scene_name() const { return scene_name_; }
    std::optional<std::string> pending_scene() const { return pending_scene_; }
    // Named things a scene registers for the runner's `spawn` (usually templates).
    void register_spawn(std::string name, Object& tmpl);
    Object* spawn_template(std::string_view name) const;

    // ---- services (owned by the world)
    Input& input() { return *input_; }
    Physics& physics() { return *physics_; }
    Prefs& prefs() { return *prefs_; }
    void set_prefs(std::unique_ptr<Prefs> p);
    ads::Network& ads() { return *ads_; }
    void set_ads(std::unique_ptr<ads::Network> n);
    const Settings& settings() const { return *settings_; }
    void set_settings(const Settings& s);
    AudioBackend& audio() { return *audio_; }
    void set_audio(std::unique_ptr<AudioBackend> a);
    // The probe asked in the background; null (reads as offline) unless the program sets one.
    net::Connectivity* connectivity() const { return connectivity_.get(); }
    void set_connectivity(std::unique_ptr<net::Connectivity> c);
    Camera* camera() const; // the active camera of the scene, if any
    Vec2 screen_size() const { return screen_size_; }

    // ---- for the engine's own parts
    void deliver_contact(ContactCall call, Object& receiver, Object& other);
    void run_sequence(Component& owner, Sequence seq);
    void add_timer(Component& owner, std::string name, float delay, std::function<void()> fn);
    void cancel_timers(const Component& owner, std::string_view name, bool all);
    bool has_timer(const Component& owner, std::string_view name) const;
    void stop_sequences(const Component& owner);
    void on_activated(Object& o); // an object became active in the hierarchy
    void on_attached(Component& c);
    void on_renamed(Object& o, const std::string& old_name);
    void on_reparented(Object& o, bool was_top_level);
    uint64_t parent_changes() const {
        return parent_changes_;
    } // existing objects moved in the tree
    // Objects marked dead so far: the physics looks for dead colliders only when this moved.
    uint64_t deaths() const { return deaths_; }
    // Calls `fn` on a component, with the missing-object rule: one log line, the rest skipped.
    void call_guarded(Component& c, const char* what, const std::function<void()>& fn);

private:
    struct Task;
    static bool by_priority(const Component* a, const Component* b);
    static bool has_frame_calls(const Component& c);
    void create_component(Component& c);
    void flush_creates();
    void flush_starts();
    void run_physics_steps();
    void call_all(const char* what, void (Component::*hook)());
    void run_tasks();
    void check_visibility();
    void remove_dead();
    void switch_scene();
    void clear_scene();
    void mark_dead(Object& o);
    Object& clone_tree(const Object& src, Object* parent,
                       std::unordered_map<const detail::Life*, detail::LifePtr>& map);
    bool callable(const Component& c) const;
    Object& make_object(std::string name, Object* parent, bool is_template);
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Objects by name, each list in creation order, so a lookup meets only its own name.
    using NameIndex =
        std::unordered_map<std::string, std::vector<Object*>, NameHash, std::equal_to<>>;
    NameIndex* index_of(const Object& o);
    void index(Object& o);
    static void unindex(const Object& o, NameIndex& ix, const std::string& name);

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_; // sorted by (priority, creation order)
    // The started ones among them that may have frame calls, in the same order.
    std::vector<Component*> running_;
    std::vector<Component*> pending_create_;
    std::vector<Component*> pending_start_;
    std::vector<std::unique_ptr<Task>> tasks_;
    NameIndex names_;     // scene objects
    NameIndex templates_; // top-level templates (their children are never looked up by name)
    std::unordered_map<std::string, Object*> spawns_;
    // The first sprite of each scene object (only it counts for the leaves-view calls; components
    // are only ever appended, so it stays the first), and whether it was in view last frame.
    struct Watched {
        Sprite* sprite;
        bool was_visible = false;
    };
    std::vector<Watched> sprites_;
    std::vector<Camera*> cameras_; // scene cameras, for camera()
    size_t dead_waiting_ = 0;      // objects marked dead since the last removal
    uint64_t next_id_ = 1;
    uint64_t next_order_ = 1;
    uint64_t next_task_order_ = 1;
    bool loading_ = false;
    int suspend_creation_ = 0;
    uint64_t parent_changes_ = 0;
    uint64_t deaths_ = 0;

    float delta_ = 0;
    float unscaled_delta_ = 0;
    float fixed_delta_ = 0.02f;
    float time_scale_ = 1;
    double game_time_ = 0;
    double physics_accumulator_ = 0;
    uint64_t frame_ = 0;
    bool in_physics_ = false;
    bool quit_requested_ = false;

    std::string scene_name_;
    std::optional<std::string> pending_scene_;
    Vec2 screen_size_{1280, 720};

    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<ads::Network> ads_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<net::Connectivity> connectivity_;
};

// Short forms for game code: the current world's services.
inline World& world() {
    return World::current();
}
inline Object* find(std::string_view name) {
    return world().find(name);
}
inline float delta_time() {
    return world().delta_time();
}
Input& input();
Prefs& prefs();
void destroy(Object& o);
void destroy(Object& o, float delay);
Object& clone(const Object& original, std::optional<Vec2> world_pos = {}, Object* parent = nullptr);
// Looks up an active object by name and throws MissingObject when there is none.
Object& find_required(std::string_view name);

} // namespace engine
