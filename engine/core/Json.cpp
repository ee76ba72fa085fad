/*
 * Builds JSON values and turns them into compact text. Objects are kept as lists of pairs, so
 * members print in the order they were first set. Arrays and objects sit behind shared pointers,
 * so a copied value shares its container, and a later set or push through one shows in the other.
 */
#include "engine/core/Json.h"

#include <charconv>
#include <cmath>

namespace engine {

Json& Json::set(const std::string& key, Json value) {
    // std::get throws std::bad_variant_access unless this value holds an object; a null value is
    // not turned into one.
    auto& obj = *std::get<std::shared_ptr<Object>>(v_);
    for (auto& [k, v] : obj)
        if (k == key) {
            // Replacing in place keeps the member's position and adds no second key: setting a, b,
            // then a again still prints a first.
            v = std::move(value);
            return *this;
        }
    obj.emplace_back(key, std::move(value));
    return *this;
}

Json& Json::push(Json value) {
    std::get<std::shared_ptr<Array>>(v_)->push_back(std::move(value));
    return *this;
}

double Json::number() const {
    // The cases are positions in the variant declared in Json.h, so reordering its types means
    // changing these and the is_ checks too.
    switch (v_.index()) {
    case 2:
        return static_cast<double>(std::get<int64_t>(v_));
    case 3:
        return std::get<float>(v_);
    case 4:
        return std::get<double>(v_);
    default:
        return 0;
    }
}

const std::string& Json::string() const {
    static const std::string empty;
    return is_string() ? std::get<std::string>(v_) : empty;
}

std::string json_quote(std::string_view s) {
    std::string out = "\"";
    // Unsigned, so bytes from 0x80 up don't compare as below 0x20, and UTF-8 text passes through
    // unchanged.
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// A template so that a float keeps its own shortest form: 0.1f gives 0.1, where widening to double
// first would give 0.10000000149011612.
template <class F> static std::string number_text(F f) {
    if (!std::isfinite(f)) return "null"; // JSON has no NaN or infinity
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}
std::string json_number(float f) {
    return number_text(f);
}
std::string json_number(double d) {
    return number_text(d);
}

std::string Json::dump() const {
    struct V {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return json_number(f); }
        std::string operator()(double d) const { return json_number(d); }
        std::string operator()(const std::string& s) const { return json_quote(s); }
        std::string operator()(const std::shared_ptr<Array>& a) const {
            std::string out = "[";
            for (size_t i = 0; i < a->size(); ++i)
                out += (i ? "," : "") + (*a)[i].dump();
            return out + "]";
        }
        std::string operator()(const std::shared_ptr<Object>& o) const {
            std::string out = "{";
            bool first = true;
            for (auto& [k, v] : *o) {
                out += (first ? "" : ",") + json_quote(k) + ":" + v.dump();
                first = false;
            }
            return out + "}";
        }
    };
    return std::visit(V{}, v_);
}

} // namespace engine
