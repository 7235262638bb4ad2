/*
 * Gives `Value` its constructors, copies and comparison, all of which act on the one variant it
 * holds.
 */
#include "engine/base/Value.hpp"

namespace engine {

Value::Value() = default;
Value::Value(bool flag) : content_(flag) {}
Value::Value(long long number) : content_(number) {}
Value::Value(double number) : content_(number) {}
// Without this overload a literal would turn into a `bool`. `text` must not be null.
Value::Value(const char* text) : content_(std::string(text)) {}
Value::Value(std::string text) : content_(std::move(text)) {}
Value::Value(ValueVector elements) : content_(std::move(elements)) {}
Value::Value(ValueMap members) : content_(std::move(members)) {}
Value::Value(ValueIntMap members) : content_(std::move(members)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// Spelt out, because clang 16 crashes on the defaulted comparison of a recursive variant.
bool Value::operator==(const Value& other) const {
    // The kinds must match too: a whole 1 differs from 1.0 and from `true`.
    return content_ == other.content_;
}

}  // namespace engine
