#pragma once
// Timed sequences as C++20 coroutines:
//
//     engine::Sequence Player::Blink() {
//         spr->color = red;
//         co_await engine::wait(0.3f);   // seconds of game time; stands still at time scale 0
//         spr->color = white;
//     }
//     start_sequence(Blink());          // the first step runs at once
//
// The world resumes sequences once per frame, in start order, after the frame calls. A wait of 0
// or less lasts until the next frame. A sequence ends with the component that started it.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Sequence {
public:
    struct promise_type {
        float wait = 0;
        std::exception_ptr error;
        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : h_(h) {}
    Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = seconds; }
    void await_resume() const noexcept {}
};

inline Wait wait(float seconds) {
    return Wait{seconds};
}
inline Wait next_frame() {
    return Wait{0};
}

} // namespace engine
