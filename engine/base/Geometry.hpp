#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A place or an offset in design points. The y axis points up.
struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }

    /// The point at the given fractions of the width and the height.
    constexpr Point at(Point fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Point centre() const { return at({0.5f, 0.5f}); }
};

struct Rect {
    Point origin;
    Size size;

    static Rect between(Point a, Point b) {
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(a.x - b.x), std::abs(a.y - b.y)}};
    }

    bool operator==(const Rect&) const = default;
    float left() const { return origin.x; }
    float right() const { return origin.x + size.width; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.height; }
    Point centre() const { return origin + size.centre(); }

    /// The edges count as inside.
    bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }

    bool overlaps(const Rect& other) const {
        return left() < other.right() && other.left() < right() && bottom() < other.top() &&
               other.bottom() < top();
    }

    /// What the two have in common; an empty rectangle when they are apart.
    Rect intersection(const Rect& other) const {
        if (!overlaps(other))
            return {};
        return between({std::max(left(), other.left()), std::max(bottom(), other.bottom())},
                       {std::min(right(), other.right()), std::min(top(), other.top())});
    }
};

template <class T>
constexpr T mix(T from, T to, float progress) {
    return from + (to - from) * progress;
}

}  // namespace engine
