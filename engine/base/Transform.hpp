#pragma once

#include <numbers>

#include "engine/base/Geometry.hpp"

namespace engine {

constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// Takes points from one space to another: the images of the two axes and of the origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    /// Scales, turns clockwise by `degrees`, then moves the point `pivot` to `position`.
    static Transform placing(Point pivot, Point position, Point scale, float degrees) {
        const float cos = degrees == 0 ? 1 : std::cos(radians(degrees));
        const float sin = degrees == 0 ? 0 : std::sin(radians(degrees));
        Transform placed{Point{cos, -sin} * scale.x, Point{sin, cos} * scale.y, {}};
        placed.origin = position - placed(pivot);
        return placed;
    }

    Point operator()(Point p) const { return origin + direction(p); }
    Point direction(Point p) const { return xAxis * p.x + yAxis * p.y; }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }

    /// The way back. A transform that scales to nothing has none and sends every point far away.
    Transform inverse() const {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0)
            return {{}, {}, {-1e6f, -1e6f}};
        Transform back{Point{yAxis.y, -xAxis.y} * (1 / area), Point{-yAxis.x, xAxis.x} * (1 / area), {}};
        back.origin = back.direction(origin) * -1;
        return back;
    }

    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const {
        const Point extent{std::abs(xAxis.x) * rect.size.width + std::abs(yAxis.x) * rect.size.height,
                           std::abs(xAxis.y) * rect.size.width + std::abs(yAxis.y) * rect.size.height};
        return {(*this)(rect.centre()) - extent * 0.5f, {extent.x, extent.y}};
    }
};

}  // namespace engine
