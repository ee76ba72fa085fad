#pragma once
// A small JSON value with ordered objects, enough for the scenario runner's output.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default; // null
    Json(std::nullptr_t) {}
    Json(bool b) : v_(b) {}
    Json(int i) : v_(static_cast<int64_t>(i)) {}
    Json(int64_t i) : v_(i) {}
    Json(uint64_t i) : v_(static_cast<int64_t>(i)) {}
    Json(float f) : v_(f) {}
    Json(double d) : v_(d) {}
    Json(const char* s) : v_(std::string(s)) {}
    Json(std::string s) : v_(std::move(s)) {}
    Json(Array a) : v_(std::make_shared<Array>(std::move(a))) {}
    Json(Object o) : v_(std::make_shared<Object>(std::move(o))) {}

    static Json object() { return Json(Object{}); }
    static Json array() { return Json(Array{}); }
    // Adds or replaces a member (objects only).
    Json& set(const std::string& key, Json value);
    Json& push(Json value);

    std::string dump() const;
    bool is_null() const { return v_.index() == 0; }
    bool is_bool() const { return v_.index() == 1; }
    bool is_number() const { return v_.index() >= 2 && v_.index() <= 4; }
    bool is_string() const { return v_.index() == 5; }
    double number() const; // 0 unless a number
    bool boolean() const { return is_bool() && std::get<bool>(v_); }
    const std::string& string() const; // empty unless a string

private:
    std::variant<std::monostate, bool, int64_t, float, double, std::string, std::shared_ptr<Array>,
                 std::shared_ptr<Object>>
        v_;
};

std::string json_quote(std::string_view s);
// Shortest text that reads back as the same float: 1.5 -> "1.5", 100 -> "100".
std::string json_number(float f);
std::string json_number(double d);

} // namespace engine
