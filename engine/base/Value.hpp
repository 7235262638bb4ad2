#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;
using ValueIntMap = std::map<int, Value>;

/// A value of any of the kinds that a request can carry. Bytes, whole numbers of every width and
/// enumerators are all held as `long long`, and floats as `double`.
class Value {
public:
    using Content = std::variant<std::monostate, bool, long long, double, std::string, ValueVector, ValueMap,
                                 ValueIntMap>;

    Value();
    Value(bool flag);
    Value(long long number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(ValueVector elements);
    Value(ValueMap members);
    Value(ValueIntMap members);

    template <class Whole>
    requires std::is_integral_v<Whole> || std::is_enum_v<Whole> Value(Whole number)
        : Value(static_cast<long long>(number)) {}

    template <class Element>
    Value(const std::vector<Element>& elements) : Value(ValueVector(elements.begin(), elements.end())) {}

    // Out of line, so that the variant's machinery is compiled once.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();
    bool operator==(const Value&) const;

    /// What is held when it is of kind `T`, else null.
    template <class T>
    const T* getIf() const {
        return std::get_if<T>(&content_);
    }

    const Content& content() const { return content_; }

private:
    Content content_;
};

}  // namespace engine
