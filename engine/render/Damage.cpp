#include "engine/render/Damage.hpp"

#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <tuple>

namespace engine {
namespace {

/// Past this many rectangles, drawing them one by one costs more than the pixels they spare.
constexpr std::size_t MostRects = 16;
/// What drawing one more rectangle costs, counted in pixels.
constexpr long CostOfARect = 32 * 32;
/// Past this share of the viewport the whole window is redrawn.
constexpr double LargestShare = 0.5;

/// One shape of a canvas, in the order in which it is drawn.
struct ShapeView {
    const Canvas::State* state;
    std::span<const Canvas::Vertex> vertices;
    Rect area;

    bool operator==(const ShapeView& other) const {
        return vertices.size() == other.vertices.size() && *state == *other.state &&
               std::memcmp(vertices.data(), other.vertices.data(), vertices.size_bytes()) == 0;
    }
};

std::vector<ShapeView> shapesOf(const Canvas& canvas) {
    std::vector<ShapeView> shapes;
    for (const Canvas::Batch& batch : canvas.batches()) {
        std::size_t start = 0;
        for (const Canvas::Shape& shape : batch.shapes) {
            shapes.push_back(
                {&batch.state, std::span(batch.vertices).subspan(start, shape.end - start), shape.area});
            start = shape.end;
        }
    }
    return shapes;
}

/// How many shapes, after a difference, are searched for the next pair that is alike.
constexpr std::size_t Lookahead = 16;
/// Past this many changed shapes, finding their places costs more than a full redraw.
constexpr std::size_t MostChangedShapes = 400;

/// How many shapes to skip in each list, from `old` and `now`, to reach two that are alike: the fewest in
/// all. When none are near, both shapes in place have changed.
std::pair<std::size_t, std::size_t> nextPair(const std::vector<ShapeView>& before, std::size_t old,
                                             const std::vector<ShapeView>& after, std::size_t now) {
    for (std::size_t skipped = 1; skipped <= 2 * Lookahead; ++skipped) {
        for (std::size_t skippedOld = std::min(skipped, Lookahead);; --skippedOld) {
            const std::size_t skippedNew = skipped - skippedOld;
            if (skippedNew > Lookahead)
                break;
            if (old + skippedOld < before.size() && now + skippedNew < after.size() &&
                before[old + skippedOld] == after[now + skippedNew])
                return {skippedOld, skippedNew};
            if (skippedOld == 0)
                break;
        }
    }
    return {1, 1};
}

long costApart(const PixelRect& a, const PixelRect& b) {
    return a.area() + b.area() + CostOfARect;
}

/// Adds `rect`, taking in every rectangle that is cheaper to draw together with it.
void addMerged(std::vector<PixelRect>& rects, PixelRect rect) {
    for (auto joined = rects.begin(); joined != rects.end();) {
        if (rect.hull(*joined).area() <= costApart(rect, *joined)) {
            rect = rect.hull(*joined);
            rects.erase(joined);
            joined = rects.begin();
        } else {
            ++joined;
        }
    }
    rects.push_back(rect);
}

/// Joins the pair that costs least to join until few are left.
void reduce(std::vector<PixelRect>& rects) {
    while (rects.size() > MostRects) {
        std::size_t first = 0;
        std::size_t second = 1;
        long cheapest = std::numeric_limits<long>::max();
        for (std::size_t a = 0; a < rects.size(); ++a) {
            for (std::size_t b = a + 1; b < rects.size(); ++b) {
                const long extra = rects[a].hull(rects[b]).area() - rects[a].area() - rects[b].area();
                if (extra < cheapest)
                    std::tie(first, second, cheapest) = std::tuple(a, b, extra);
            }
        }
        const PixelRect joined = rects[first].hull(rects[second]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(first));
        addMerged(rects, joined);
    }
}

class DamageCollector {
public:
    explicit DamageCollector(const Canvas& canvas) : canvas_(canvas) {}

    bool isTooLarge() const { return added_ > MostChangedShapes; }

    void add(const ShapeView& shape) {
        ++added_;
        if (const PixelRect pixels = pixelsOf(canvas_, shape.area); !pixels.isEmpty())
            addMerged(rects_, pixels);
    }

    Damage finish() {
        reduce(rects_);
        long damaged = 0;
        for (const PixelRect& rect : rects_)
            damaged += rect.area();
        const Size viewport = canvas_.viewport().size;
        if (static_cast<double>(damaged) > LargestShare * viewport.width * viewport.height)
            return Damage::everything();
        return {false, std::move(rects_)};
    }

private:
    const Canvas& canvas_;
    std::vector<PixelRect> rects_;
    std::size_t added_ = 0;
};

}  // namespace

PixelRect PixelRect::intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int bottom = std::max(y, other.y);
    const PixelRect common{left, bottom, std::min(right(), other.right()) - left,
                           std::min(top(), other.top()) - bottom};
    return common.isEmpty() ? PixelRect{} : common;
}

PixelRect PixelRect::hull(const PixelRect& other) const {
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    const int left = std::min(x, other.x);
    const int bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

PixelRect pixelsOf(const Canvas& canvas, const Rect& world) {
    const Rect viewport = canvas.viewport();
    const float density = canvas.pixelsPerPoint();
    const auto low = [&](float origin, float points) {
        return static_cast<int>(std::floor(origin + points * density)) - 1;
    };
    const auto high = [&](float origin, float points) {
        return static_cast<int>(std::ceil(origin + points * density)) + 1;
    };
    const int left = low(viewport.left(), world.left());
    const int bottom = low(viewport.bottom(), world.bottom());
    const PixelRect pixels{left, bottom, high(viewport.left(), world.right()) - left,
                           high(viewport.bottom(), world.top()) - bottom};
    const PixelRect inside{static_cast<int>(viewport.left()), static_cast<int>(viewport.bottom()),
                           static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height)};
    return pixels.intersection(inside);
}

Damage damageBetween(const Canvas& shown, const Canvas& next) {
    if (shown.viewport() != next.viewport() || shown.size() != next.size())
        return Damage::everything();
    const std::vector<ShapeView> before = shapesOf(shown);
    const std::vector<ShapeView> after = shapesOf(next);
    DamageCollector damage(next);
    const auto damageAll = [&damage](std::span<const ShapeView> shapes) {
        for (const ShapeView& shape : shapes)
            damage.add(shape);
    };

    // The two lists are paired in order, skipping what came or went. A pixel outside every damaged area
    // then lies under the same shapes in the same order in both frames, so it stays as it was.
    std::size_t old = 0;
    std::size_t now = 0;
    while (old < before.size() && now < after.size() && !damage.isTooLarge()) {
        if (before[old] == after[now]) {
            ++old;
            ++now;
            continue;
        }
        const auto [skippedOld, skippedNew] = nextPair(before, old, after, now);
        damageAll(std::span(before).subspan(old, skippedOld));
        damageAll(std::span(after).subspan(now, skippedNew));
        old += skippedOld;
        now += skippedNew;
    }
    if (damage.isTooLarge())
        return Damage::everything();
    damageAll(std::span(before).subspan(std::min(old, before.size())));
    damageAll(std::span(after).subspan(std::min(now, after.size())));
    return damage.finish();
}

}  // namespace engine
