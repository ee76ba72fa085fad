/*
 * Turns floats into text and ints, with fixed results for NaN, infinities and negative zero.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

std::string float_text(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Seven digits hide float noise: 523.9f is really about 523.900024 and prints as 523.9.
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
    std::string out(buf, res.ptr);
    for (char& c : out)
        if (c == 'e') c = 'E';
    if (out == "-0") out = "0";
    return out;
}

std::string float_text_plain(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string out(buf, res.ptr);
    if (out == "-0") out = "0";
    return out;
}

int to_int(float v) {
    if (std::isnan(v)) return 0;
    // As a float this limit is 2147483648, so each value too large for int stops here before the
    // cast.
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace engine
