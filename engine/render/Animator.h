#pragma once
// An animator is a store of named parameters (bool, int, float, trigger) that game code writes and
// the look of the object reads when it is drawn. Parameters can be set and read while inactive.
#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <map>
#include <string>
#include <variant>

namespace engine {

class Animator final : public Behaviour<Animator> {
public:
    using Value = std::variant<bool, int, float>;

    void set_bool(const std::string& name, bool v) { params_[name] = v; }
    void set_int(const std::string& name, int v) { params_[name] = v; }
    void set_float(const std::string& name, float v) { params_[name] = v; }
    void set_trigger(const std::string& name) { triggers_[name] = true; }
    void reset_trigger(const std::string& name) { triggers_.erase(name); }

    bool get_bool(const std::string& name) const;
    int get_int(const std::string& name) const;
    float get_float(const std::string& name) const;
    bool trigger_set(const std::string& name) const { return triggers_.contains(name); }
    // Reads a trigger and clears it, as a state machine consumes it.
    bool consume_trigger(const std::string& name) { return triggers_.erase(name) > 0; }

    const std::map<std::string, Value>& params() const { return params_; }
    const std::map<std::string, bool>& triggers() const { return triggers_; }

    float speed = 1;
    double started_at = 0; // game time the current look began, for looks that animate

private:
    std::map<std::string, Value> params_;
    std::map<std::string, bool> triggers_;
};

// How the inspector prints a field that refers to an animator: its parameters and triggers.
Json inspect_ref(const Animator& a);

} // namespace engine
