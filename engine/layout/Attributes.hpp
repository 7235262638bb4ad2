#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"

namespace engine {

struct Element;

/// Typed reads of one layout element. An absent attribute gives the fallback; so does a malformed one,
/// with a line in the log.
class Attributes {
public:
    /// Percentages are of `parentSize`.
    Attributes(const Element& element, Size parentSize);

    bool has(std::string_view name) const { return take(name) != nullptr; }
    std::string text(std::string_view name, const std::string& fallback) const;
    float number(std::string_view name, float fallback) const;
    int integer(std::string_view name, int fallback) const;
    bool flag(std::string_view name, bool fallback) const;
    /// "#rrggbb".
    Color color(std::string_view name, Color fallback) const;
    /// Two numbers, or one for both.
    Point pair(std::string_view name, Point fallback) const;
    /// Two lengths, each a sum of points and percentages such as "100%-20".
    Point place(std::string_view name, Point fallback) const;
    Size size(std::string_view name, Size fallback) const;
    float width(std::string_view name, float fallback) const;
    SpriteFrame* frame(std::string_view name) const;

    /// The enumerator whose number is the place of the value among `words`.
    template <class Enum>
    Enum choice(std::string_view name, std::initializer_list<std::string_view> words, Enum fallback) const {
        return static_cast<Enum>(indexAmong(name, words).value_or(static_cast<int>(fallback)));
    }

    /// Logs those that nobody asked for, which are misspelt or do not belong to the class.
    void reportUnread() const;

private:
    const std::string* take(std::string_view name) const;
    Point lengths(std::string_view name, Size whole, Point fallback) const;
    std::optional<int> indexAmong(std::string_view name, std::initializer_list<std::string_view> words) const;
    void report(std::string_view name, const char* problem) const;

    const Element& element_;
    Size parentSize_;
    mutable std::vector<bool> read_;
};

}  // namespace engine
