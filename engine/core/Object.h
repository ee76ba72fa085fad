#pragma once
// Scene objects, components and the handles that point at them.
//
// The world owns every object; game code holds handles (`Ref<T>`). A handle to an object that is
// empty or destroyed raises MissingObject when used, which is how "a missing reference skips the
// rest of the block" works everywhere. Destroyed objects stay in memory until the end of the
// frame, so raw pointers handed out during a frame stay valid for that frame.
#include "engine/core/Missing.h"
#include "engine/core/Vec2.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class Component;
class World;
class Sequence;

namespace detail {
// Shared between an object and every handle to it; outlives the object.
struct Life {
    Object* object = nullptr;
    bool alive = true;
};
using LifePtr = std::shared_ptr<Life>;

// While an object tree is being cloned, handles copied into the clone that point inside the
// template's subtree are redirected to the matching clone.
LifePtr remap_for_clone(const LifePtr& p);
Component* component_at(Object& o, int index);
std::string describe(const Life* life);
} // namespace detail

// T may be incomplete where a Ref is declared (two components that refer to each other); it
// must be complete where the handle is used.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target);
    Ref(T* target) {
        if (target) *this = Ref(*target);
    }
    Ref(const Ref& o) : life_(detail::remap_for_clone(o.life_)), index_(o.index_) {}
    Ref(Ref&&) noexcept = default;
    // Assigned like copied: inside a clone's copy, a handle into the cloned tree is redirected.
    Ref& operator=(const Ref& o) {
        life_ = detail::remap_for_clone(o.life_);
        index_ = o.index_;
        return *this;
    }
    Ref& operator=(Ref&&) noexcept = default;

    // True when the handle points at a live object (not: its object is active).
    bool valid() const { return life_ && life_->alive && life_->object; }
    explicit operator bool() const { return valid(); }
    bool empty() const { return !life_; }

    // nullptr when empty or dead; never throws.
    T* get() const {
        static_assert(std::is_same_v<T, Object> || std::is_base_of_v<Component, T>);
        if (!valid()) return nullptr;
        if constexpr (std::is_same_v<T, Object>) {
            return life_->object;
        } else {
            return static_cast<T*>(detail::component_at(*life_->object, index_));
        }
    }
    // Throws MissingObject when empty or dead.
    T& operator*() const {
        T* p = get();
        if (!p) throw MissingObject("missing object: " + describe());
        return *p;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    std::string describe() const {
        return detail::describe(life_.get()) + (empty() ? " (reference not set)" : "");
    }

private:
    detail::LifePtr life_;
    int index_ = -1;
};

// Base of every component. The engine calls the hooks; the game overrides the ones it needs.
class Component {
public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    // Life of a component, in order: on_create (early creation call), on_start (just before its
    // first frame), then on_physics / on_frame and the contact calls.
    virtual void on_create() {}
    virtual void on_start() {}
    virtual void on_frame() {}
    virtual void on_physics() {}
    virtual void on_collision_begin(Object&) {}
    virtual void on_collision_stay(Object&) {}
    virtual void on_collision_end(Object&) {}
    virtual void on_trigger_begin(Object&) {}
    virtual void on_trigger_stay(Object&) {}
    virtual void on_trigger_end(Object&) {}
    virtual void on_invisible() {} // its object's sprite left the camera's view
    virtual void on_focus(bool /*has_focus*/) {}

    virtual std::unique_ptr<Component> clone() const = 0;

    Object& object() const { return *owner_; }
    std::string_view type_name() const;
    bool enabled = true;

    // Timed sequences run on the owner's behalf and end with it.
    void start_sequence(Sequence seq);
    // Delayed calls by name, in game time.
    void invoke(std::string name, float delay, std::function<void()> fn);
    void cancel_invoke(std::string_view name);
    void cancel_invokes();
    bool is_invoking(std::string_view name) const;
    void stop_sequences();

protected:
    Component() = default;
    Component(const Component& o) : enabled(o.enabled) {}

private:
    friend class Object;
    friend class World;
    friend Component* detail::component_at(Object&, int);
    Object* owner_ = nullptr;
    int index_ = -1;
    uint64_t order_ = 0; // creation order, for ties within one priority
    int priority_ = 0;
    bool created_ = false;
    bool started_ = false;
};

// CRTP helper so every component clones by its copy constructor.
template <class T, class Base = Component> class Behaviour : public Base {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string n);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    bool compare_tag(std::string_view t) const { return tag_ == t; }

    bool active_self() const { return active_; }
    bool active() const; // in hierarchy: itself and every parent active
    void set_active(bool on);

    bool alive() const { return life_->alive; }
    bool is_template() const { return template_; }
    uint64_t id() const { return id_; }
    World& world() const { return *world_; }

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Keeps the world position unless `keep_world` is false.
    void set_parent(Object* p, bool keep_world = true);
    Object* child(std::string_view name) const; // direct child with that name, or nullptr
    Object* find_descendant(std::string_view name) const;

    Vec2 local_position() const { return local_; }
    void set_local_position(Vec2 p) { local_ = p; }
    Vec2 position() const; // world
    void set_position(Vec2 world_pos);
    void translate(Vec2 d) { local_ += d; }
    Vec2 local_scale() const { return scale_; }
    void set_local_scale(Vec2 s) { scale_ = s; }
    Vec2 world_scale() const;
    float rotation = 0; // degrees, drawing only

    template <class T, class... A> T& add(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T> T* find_component() const {
        for (auto& c : components_)
            if (auto p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    // Throws MissingObject when the object has no such component.
    template <class T> T& component() const {
        if (auto p = find_component<T>()) return *p;
        throw MissingObject("object '" + name_ + "' has no such component");
    }
    template <class T> T* find_in_children() const; // itself first, then descendants
    template <class T> T* find_in_parents() const;  // itself first, then ancestors
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Ref<Object> ref() { return Ref<Object>(*this); }
    const detail::LifePtr& life() const { return life_; }

private:
    friend class World;
    template <class T> friend class Ref;
    friend Component* detail::component_at(Object&, int);
    void attach(std::unique_ptr<Component> c);

    World* world_;
    detail::LifePtr life_;
    uint64_t id_ = 0;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool template_ = false;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    Vec2 local_;
    Vec2 scale_{1, 1};
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> Ref<T>::Ref(T& target) {
    if constexpr (std::is_same_v<T, Object>) {
        life_ = target.life();
    } else {
        const Component& c = target;
        life_ = c.object().life();
        index_ = -2; // resolved below
        const auto& list = c.object().components();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == &c) index_ = static_cast<int>(i);
    }
}

template <class T> T* Object::find_in_children() const {
    if (auto p = find_component<T>()) return p;
    for (Object* c : children_)
        if (auto p = c->find_in_children<T>()) return p;
    return nullptr;
}

template <class T> T* Object::find_in_parents() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto p = o->find_component<T>()) return p;
    return nullptr;
}

} // namespace engine
