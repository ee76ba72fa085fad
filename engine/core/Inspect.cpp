/*
 * Keeps one program-wide table of component classes and their named actions, and converts field
 * values to JSON and text back to values. A class is registered before its actions, because each
 * action points at its class entry. Lookups by name or by runtime type give null for anything not
 * registered. A parse_value overload that rejects its text throws before it touches the target.
 */
#include "engine/core/Inspect.h"

#include "engine/core/NumberText.h"
#include "engine/core/World.h"

#include <charconv>
#include <cmath>
#include <deque>
#include <map>
#include <type_traits>

namespace engine {
namespace {
// Deques keep addresses stable as classes register from static initialisers.
struct Registry {
    std::deque<ClassInfo> classes;
    // The maps point into the deques, so entries may be appended but not erased or copied
    // elsewhere. std::less<> allows lookup by string_view without building a string.
    std::map<std::string, ClassInfo*, std::less<>> by_name;
    std::map<std::type_index, ClassInfo*> by_type;
    std::deque<ActionInfo> actions;
    std::map<std::string, ActionInfo*, std::less<>> actions_by_name;
};
Registry& registry() {
    // Built on first use, so static initialisers in other source files can register in whatever
    // order they run.
    static Registry r;
    return r;
}
} // namespace

const FieldInfo* ClassInfo::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

ClassInfo& register_class(std::type_index type, std::string name) {
    auto& r = registry();
    // Registering a type again returns its first entry and ignores the new name.
    if (auto it = r.by_type.find(type); it != r.by_type.end()) return *it->second;
    r.classes.push_back(ClassInfo{name, type, {}});
    ClassInfo* ci = &r.classes.back();
    // When two types use one name, the later takes it over here, while both stay reachable by
    // type.
    r.by_name[name] = ci;
    r.by_type[type] = ci;
    return *ci;
}

const ClassInfo* find_class(std::string_view name) {
    auto& r = registry();
    auto it = r.by_name.find(name);
    return it == r.by_name.end() ? nullptr : it->second;
}

const ClassInfo* find_class(std::type_index type) {
    auto& r = registry();
    auto it = r.by_type.find(type);
    return it == r.by_type.end() ? nullptr : it->second;
}

void register_action(const ClassInfo& cls, std::string method, std::function<void(Component&)> fn) {
    auto& r = registry();
    std::string name = cls.name + "." + method;
    r.actions.push_back(ActionInfo{name, &cls, std::move(fn)});
    // Class "Door" and method "open" give "Door.open". Registering that again redirects the name
    // to the new entry, but actions_of() still lists both.
    r.actions_by_name[name] = &r.actions.back();
}

const ActionInfo* find_action(std::string_view name) {
    auto& r = registry();
    auto it = r.actions_by_name.find(name);
    return it == r.actions_by_name.end() ? nullptr : it->second;
}

std::vector<const ActionInfo*> actions_of(const ClassInfo& cls) {
    std::vector<const ActionInfo*> out;
    for (auto& a : registry().actions)
        if (a.cls == &cls) out.push_back(&a);
    return out;
}

Component* find_first_of_class(World& w, const ClassInfo& cls) {
    for (auto& o : w.objects()) {
        // Dead objects, templates and inactive objects are passed over, so null can also mean that
        // the class is present only on those.
        if (!o->alive() || o->is_template() || !o->active()) continue;
        for (auto& c : o->components())
            if (cls.matches(*c)) return c.get();
    }
    return nullptr;
}

std::string class_name_of(const Component& c) {
    if (auto* ci = find_class(std::type_index(typeid(c)))) return ci->name;
    return typeid(c).name();
}

std::string_view Component::type_name() const {
    // The view points at the registry's string or the type's static name, not at a temporary, so
    // it outlives this call.
    if (auto* ci = find_class(std::type_index(typeid(*this)))) return ci->name;
    return typeid(*this).name();
}

// ---- values out
Json inspect_value(bool v) {
    return Json(v);
}
Json inspect_value(int v) {
    return Json(v);
}
Json inspect_value(float v) {
    return Json(v);
}
Json inspect_value(double v) {
    return Json(v);
}
Json inspect_value(const std::string& v) {
    return Json(v);
}
Json inspect_value(Vec2 v) {
    return Json(Json::Array{Json(v.x), Json(v.y)});
}
Json inspect_value(const Color& c) {
    return Json(Json::Array{c.r, c.g, c.b, c.a});
}

Json inspect_value(const Ref<Object>& r) {
    Object* o = r.get();
    if (!o) return Json();
    return Json::object().set("name", o->name()).set("active", o->active());
}
Json inspect_component_ref(const Component* c, bool) {
    if (!c) return Json();
    return Json::object().set("name", c->object().name()).set("active", c->object().active());
}

// ---- values in
void parse_value(bool& v, std::string_view s) {
    if (s == "true" || s == "1")
        v = true;
    else if (s == "false" || s == "0")
        v = false;
    else
        throw std::invalid_argument("not a bool: '" + std::string(s) + "' (use true or false)");
}

template <class N> static N parse_number(std::string_view s, const char* what) {
    N out{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12px". A value too large for the type, such as 3000000000 for a 32-bit int, sets ec.
    if (ec != std::errc() || p != s.data() + s.size() || s.empty())
        throw std::invalid_argument(std::string("not ") + what + ": '" + std::string(s) + "'");
    // from_chars accepts "inf" and "nan" for floating types, so they are turned away here.
    if constexpr (std::is_floating_point_v<N>)
        if (!std::isfinite(out))
            throw std::invalid_argument(std::string("not a finite number: '") + std::string(s) +
                                        "'");
    return out;
}
void parse_value(int& v, std::string_view s) {
    v = parse_number<int>(s, "an int");
}
void parse_value(float& v, std::string_view s) {
    v = parse_number<float>(s, "a number");
}
void parse_value(double& v, std::string_view s) {
    v = parse_number<double>(s, "a number");
}
void parse_value(std::string& v, std::string_view s) {
    v = std::string(s);
}
void parse_value(Vec2& v, std::string_view s) {
    // Splits at the first comma: "3,-4" gives x = 3 and y = -4. "1,2,3" fails because "2,3" is not
    // one number, and "1, 2" fails because leading spaces are not skipped.
    auto comma = s.find(',');
    if (comma == std::string_view::npos)
        throw std::invalid_argument("not a vector X,Y: '" + std::string(s) + "'");
    v = {parse_number<float>(s.substr(0, comma), "a number"),
         parse_number<float>(s.substr(comma + 1), "a number")};
}
void parse_value(Ref<Object>& v, std::string_view s) {
    // The word is reserved for clearing the reference, so an object named "null" cannot be chosen
    // this way.
    if (s == "null") {
        v = {};
        return;
    }
    Object* o = World::current().find(s);
    if (!o) throw std::invalid_argument("no active object named '" + std::string(s) + "'");
    v = Ref<Object>(*o);
}

} // namespace engine
