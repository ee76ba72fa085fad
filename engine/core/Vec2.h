/*
 * Provides small value types for positions and colours, and helpers that move a value one step per
 * call. The helpers keep nothing themselves: smooth_damp() stores its state in the velocity the
 * caller passes, so every moving value needs its own, kept from one call to the next.
 */
#pragma once
// 2D vector and the few vector helpers game code leans on (move towards, smooth damp, clamp).
#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

// Moves `current` towards `target` by at most `max_step`, never overshooting.
inline Vec2 move_towards(Vec2 current, Vec2 target, float max_step) {
    const Vec2 d = target - current;
    const float len = d.length();
    // The test for 0 keeps the division below from running on a zero length when max_step is
    // negative. From (0, 0) to (3, 4) with a step of 2, len is 5 and the result (1.2, 1.6).
    if (len <= max_step || len == 0.0f) return target;
    return current + d / len * max_step;
}

inline float move_towards(float current, float target, float max_step) {
    if (std::fabs(target - current) <= max_step) return target;
    return current + (target > current ? max_step : -max_step);
}

// Critically damped spring towards `target`; `velocity` carries state between calls.
inline float smooth_damp(float current, float target, float& velocity, float smooth_time,
                         float dt) {
    // The floor keeps omega finite when smooth_time is 0 or negative.
    smooth_time = std::max(0.0001f, smooth_time);
    const float omega = 2.0f / smooth_time;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        // out equals target by now, so the velocity becomes 0 and the next call starts from rest;
        // the test on dt avoids 0 / 0.
        velocity = dt > 0 ? (out - target) / dt : 0.0f;
    }
    return out;
}

// Each axis is damped on its own with its own part of velocity.
inline Vec2 smooth_damp(Vec2 current, Vec2 target, Vec2& velocity, float smooth_time, float dt) {
    return {smooth_damp(current.x, target.x, velocity.x, smooth_time, dt),
            smooth_damp(current.y, target.y, velocity.y, smooth_time, dt)};
}

inline float clamp(float v, float lo, float hi) {
    // The upper bound is applied last, so hi wins if the bounds are crossed.
    return std::min(std::max(v, lo), hi);
}

inline float lerp(float a, float b, float t) {
    return a + (b - a) * clamp(t, 0.0f, 1.0f);
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

} // namespace engine
