/*
 * Looks parameters up by name for typed reads and dumps them all, with the triggers, into a JSON
 * object for inspection.
 */
#include "engine/render/Animator.h"

namespace engine {

// A name that was not set, or was last set as another type, reads as the default. Nothing is
// converted: after set_int("n", 3), get_float("n") gives 0.
bool Animator::get_bool(const std::string& name) const {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    if (auto p = std::get_if<bool>(&it->second)) return *p;
    return false;
}
int Animator::get_int(const std::string& name) const {
    auto it = params_.find(name);
    if (it == params_.end()) return 0;
    if (auto p = std::get_if<int>(&it->second)) return *p;
    return 0;
}
float Animator::get_float(const std::string& name) const {
    auto it = params_.find(name);
    if (it == params_.end()) return 0;
    if (auto p = std::get_if<float>(&it->second)) return *p;
    return 0;
}

Json inspect_ref(const Animator& a) {
    Json out = Json::object();
    for (auto& param : a.params()) { // a structured binding cannot be captured before clang 16
        const std::string& k = param.first;
        std::visit([&](auto x) { out.set(k, Json(x)); }, param.second);
    }
    for (auto& [k, v] : a.triggers())
        out.set(k, Json(v));
    return out;
}

} // namespace engine
