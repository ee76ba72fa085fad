/*
 * Keeps the tree, components and positions of scene objects, with the shared life record that
 * handles check before use. Renames, activations, new parents and attached components are applied
 * here first and then reported to the world, which so sees the new state. Positions and scales are
 * stored relative to the parent and worked out on demand by walking up the tree.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace engine {
namespace detail {

namespace {
// The clone in progress, if any: references into the copied tree are remapped to the copies.
// Set and read only here, through functions: a thread_local shared across files is misread by
// some compilers' sanitizer builds.
thread_local const std::unordered_map<const Life*, LifePtr>* g_clone_map = nullptr;
} // namespace

void set_clone_map(const std::unordered_map<const Life*, LifePtr>* map) {
    g_clone_map = map;
}

// Handles to objects outside the copied tree come back unchanged. Ref keeps its component index
// across the remap, so a copy must hold its components in the template's order.
LifePtr remap_for_clone(const LifePtr& p) {
    if (!g_clone_map || !p) return p;
    auto it = g_clone_map->find(p.get());
    return it == g_clone_map->end() ? p : it->second;
}

Component* component_at(Object& o, int index) {
    if (index < 0 || static_cast<size_t>(index) >= o.components_.size()) return nullptr;
    return o.components_[static_cast<size_t>(index)].get();
}

std::string describe(const Life* life) {
    if (!life) return "(empty reference)";
    if (!life->object) return "(gone)";
    return "'" + life->object->name() + "'" + (life->alive ? "" : " (destroyed)");
}

} // namespace detail

Object::Object(World& world, std::string name)
    : world_(&world), life_(std::make_shared<detail::Life>()), name_(std::move(name)) {
    life_->object = this;
}

Object::~Object() {
    // Handles share this record and may outlive the object, so clearing it makes them report
    // missing instead of following a dangling pointer.
    life_->alive = false;
    life_->object = nullptr;
}

void Object::set_name(std::string n) {
    if (n == name_) return;
    std::string old = std::exchange(name_, std::move(n));
    world_->on_renamed(*this, old);
}

bool Object::active() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::set_active(bool on) {
    if (active_ == on) return;
    active_ = on;
    // Switching on below an inactive parent changes only the flag: the world is told when the
    // whole chain is active.
    if (on && active() && alive()) world_->on_activated(*this);
}

void Object::set_parent(Object* p, bool keep_world) {
    if (p == parent_ || p == this) return;
    // Read before the parent changes, because position() depends on it.
    const Vec2 world_pos = position();
    const bool was_top_level = !parent_;
    if (parent_) std::erase(parent_->children_, this);
    parent_ = p;
    if (p) p->children_.push_back(this);
    world_->on_reparented(*this, was_top_level);
    if (keep_world) set_position(world_pos);
}

Object* Object::child(std::string_view name) const {
    for (Object* c : children_)
        if (c->alive() && c->name() == name) return c;
    return nullptr;
}

Object* Object::find_descendant(std::string_view name) const {
    for (Object* c : children_) {
        // A dead child hides its whole subtree from the search.
        if (!c->alive()) continue;
        if (c->name() == name) return c;
        if (auto d = c->find_descendant(name)) return d;
    }
    return nullptr;
}

Vec2 Object::world_scale() const {
    Vec2 s = scale_;
    for (const Object* o = parent_; o; o = o->parent_)
        s = {s.x * o->scale_.x, s.y * o->scale_.y};
    return s;
}

Vec2 Object::position() const {
    if (!parent_) return local_;
    const Vec2 ps = parent_->world_scale();
    const Vec2 pp = parent_->position();
    // With the parent at x 10 and world scale 2, local x 3 gives 10 + 3 * 2 = 16.
    return {pp.x + local_.x * ps.x, pp.y + local_.y * ps.y};
}

void Object::set_position(Vec2 p) {
    if (!parent_) {
        local_ = p;
        return;
    }
    const Vec2 ps = parent_->world_scale();
    const Vec2 pp = parent_->position();
    // The inverse of position(): (16 - 10) / 2 = 3. An axis scaled to 0 has no inverse, so its
    // local value becomes 0.
    local_ = {ps.x != 0 ? (p.x - pp.x) / ps.x : 0, ps.y != 0 ? (p.y - pp.y) / ps.y : 0};
}

void Object::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    // The size before the push is the slot the component will take, which component_at() looks up.
    c->index_ = static_cast<int>(components_.size());
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_->on_attached(ref);
}

// ---- component conveniences that need the world
void Component::start_sequence(Sequence seq) {
    // The owner is null until attach() sets it, so a component's constructor must not call this or
    // the timer functions below.
    owner_->world().run_sequence(*this, std::move(seq));
}
void Component::invoke(std::string name, float delay, std::function<void()> fn) {
    owner_->world().add_timer(*this, std::move(name), delay, std::move(fn));
}
void Component::cancel_invoke(std::string_view name) {
    owner_->world().cancel_timers(*this, name, false);
}
void Component::cancel_invokes() {
    owner_->world().cancel_timers(*this, {}, true);
}
bool Component::is_invoking(std::string_view name) const {
    return owner_->world().has_timer(*this, name);
}
void Component::stop_sequences() {
    owner_->world().stop_sequences(*this);
}

} // namespace engine
