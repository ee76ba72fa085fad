#include "engine/render/Animator.h"

namespace engine {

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

} // namespace engine
