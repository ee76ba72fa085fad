#pragma once
// The missing-object failure: raised when an empty or dead handle is used. The engine catches it
// around every call it makes into a component; game code catches it with `guarded`.
#include <stdexcept>
#include <string>

namespace engine {

struct MissingObject : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs `body`; a missing object skips the rest of it. Returns false when it was skipped.
template <class F> bool guarded(F&& body) {
    try {
        body();
        return true;
    } catch (const MissingObject&) {
        return false;
    }
}

// For the few blocks that skip on any failure, not only on a missing object.
template <class F> bool guarded_any(F&& body) {
    try {
        body();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace engine
