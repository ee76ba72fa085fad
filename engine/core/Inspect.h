#pragma once
// The inspector: each component class lists its fields worth seeing and its button actions, once,
// next to the class:
//
//     ENGINE_INSPECT(Player, jump_force, score, game_over, score_label);
//     ENGINE_ACTIONS(Player, Revive_button, Revive);
//
// The scenario runner and the debug overlay print and set fields by name, and buttons run
// actions by their "Class.Method" names. Registrations of one class may be split over several
// ENGINE_INSPECT lines.
//
// A field that refers to a component prints null when empty; otherwise what the component's own
// header says through `Json inspect_ref(const Class&)` (the widgets print their text, state or
// value, the animator its parameters), else its object's name and active flag.
#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

struct FieldInfo {
    std::string name;
    std::function<Json(const Component&)> get;
    // Throws std::invalid_argument with a message when the text is not a value of the field.
    std::function<void(Component&, std::string_view)> set;
};

struct ClassInfo {
    std::string name;
    std::type_index type;
    std::vector<FieldInfo> fields;
    bool matches(const Component& c) const { return std::type_index(typeid(c)) == type; }
    const FieldInfo* field(std::string_view n) const;
};

struct ActionInfo {
    std::string name; // "Class.Method"
    const ClassInfo* cls;
    std::function<void(Component&)> run;
};

ClassInfo& register_class(std::type_index type, std::string name);
const ClassInfo* find_class(std::string_view name);
const ClassInfo* find_class(std::type_index type);
void register_action(const ClassInfo& cls, std::string method, std::function<void(Component&)> fn);
const ActionInfo* find_action(std::string_view name);
std::vector<const ActionInfo*> actions_of(const ClassInfo& cls);
Component* find_first_of_class(World& w, const ClassInfo& cls); // active scene objects only
std::string class_name_of(const Component& c);

// ---- value conversions used by the registrations
Json inspect_value(bool v);
Json inspect_value(int v);
Json inspect_value(float v);
Json inspect_value(double v);
Json inspect_value(const std::string& v);
Json inspect_value(Vec2 v);
Json inspect_value(const Color& v);
Json inspect_value(const Ref<Object>& r);
Json inspect_component_ref(const Component* c, bool set);
template <class T> Json inspect_value(const Ref<T>& r) {
    const T* c = r.get();
    if constexpr (requires(const T& t) { inspect_ref(t); })
        return c ? inspect_ref(*c) : Json();
    else
        return inspect_component_ref(c, !r.empty());
}
template <class T> Json inspect_value(const std::vector<T>& v) {
    Json a = Json::array();
    for (const auto& e : v)
        a.push(inspect_value(e));
    return a;
}
template <class T>
requires std::is_enum_v<T> Json inspect_value(T v) {
    return Json(static_cast<int>(v));
}
template <class T> Json inspect_value(const T&) {
    return Json("<value>");
}

void parse_value(bool& v, std::string_view s);
void parse_value(int& v, std::string_view s);
void parse_value(float& v, std::string_view s);
void parse_value(double& v, std::string_view s);
void parse_value(std::string& v, std::string_view s);
void parse_value(Vec2& v, std::string_view s);
void parse_value(Ref<Object>& v, std::string_view s); // an active object's name; "null" empties it
template <class T> void parse_value(T&, std::string_view) {
    throw std::invalid_argument("this field cannot be set from a script");
}

template <class C, class T> void add_field(ClassInfo& ci, std::string name, T C::*member) {
    ci.fields.push_back(FieldInfo{
        std::move(name),
        [member](const Component& c) { return inspect_value(static_cast<const C&>(c).*member); },
        [member](Component& c, std::string_view s) {
            parse_value(static_cast<C&>(c).*member, s);
        }});
}

} // namespace engine

// ---- registration macros (a for-each over up to 256 names)
#define ENGINE_PARENS ()
#define ENGINE_EXPAND(...)                                                                         \
    ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(__VA_ARGS__))))
#define ENGINE_EXPAND4(...)                                                                        \
    ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(__VA_ARGS__))))
#define ENGINE_EXPAND3(...)                                                                        \
    ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(__VA_ARGS__))))
#define ENGINE_EXPAND2(...)                                                                        \
    ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(__VA_ARGS__))))
#define ENGINE_EXPAND1(...) __VA_ARGS__
#define ENGINE_FOR_EACH(macro, ...)                                                                \
    __VA_OPT__(ENGINE_EXPAND(ENGINE_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define ENGINE_FOR_EACH_HELPER(macro, a1, ...)                                                     \
    macro(a1) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_HELPER
#define ENGINE_CAT_(a, b) a##b
#define ENGINE_CAT(a, b) ENGINE_CAT_(a, b)

#define ENGINE_FIELD_(f) ::engine::add_field(ci_, #f, &Self_::f);
#define ENGINE_ACTION_(m)                                                                          \
    ::engine::register_action(ci_, #m, [](::engine::Component& c) { static_cast<Self_&>(c).m(); });

#define ENGINE_INSPECT(Class, ...)                                                                 \
    [[maybe_unused]] static const bool ENGINE_CAT(engine_inspect_, __COUNTER__) = [] {             \
        using Self_ [[maybe_unused]] = Class;                                                      \
        auto& ci_ = ::engine::register_class(typeid(Class), #Class);                               \
        (void)ci_;                                                                                 \
        ENGINE_FOR_EACH(ENGINE_FIELD_, __VA_ARGS__)                                                \
        return true;                                                                               \
    }()

#define ENGINE_ACTIONS(Class, ...)                                                                 \
    [[maybe_unused]] static const bool ENGINE_CAT(engine_actions_, __COUNTER__) = [] {             \
        using Self_ [[maybe_unused]] = Class;                                                      \
        auto& ci_ = ::engine::register_class(typeid(Class), #Class);                               \
        ENGINE_FOR_EACH(ENGINE_ACTION_, __VA_ARGS__)                                               \
        return true;                                                                               \
    }()
