#include "engine/render/Canvas.hpp"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int StencilValues = 255;

/// With premultiplied colours, light that hides nothing is simply added: both blends share a batch.
std::array<std::uint8_t, 4> premultiplied(Rgba color, Blend blend) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return {byte(color.red * color.alpha), byte(color.green * color.alpha), byte(color.blue * color.alpha),
            byte(blend == Blend::Additive ? 0 : color.alpha)};
}

Rect areaOf(std::span<const Canvas::Vertex> corners) {
    Point low = corners.front().position;
    Point high = low;
    for (const auto& [position, coordinates, color] : corners) {
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    return Rect::between(low, high);
}

}  // namespace

void Canvas::begin(Size size, Rect viewport) {
    size_ = size;
    viewport_ = viewport;
    clips_ = {{{}, size}};
    mask_ = masksMade_ = 0;
    for (Batch& batch : batches_) {
        batch.state = {};
        batch.vertices.clear();
        batch.shapes.clear();
    }
    used_ = 0;
}

bool Canvas::looksLike(const Canvas& other) const {
    const float density = pixelsPerPoint();
    // A shape that moves by less than a pixel covers the same pixels, so a timer bar that grows by a
    // fraction of one each frame is drawn only when it reaches the next.
    const auto samePixel = [density](Point a, Point b) {
        return std::lround(a.x * density) == std::lround(b.x * density) &&
               std::lround(a.y * density) == std::lround(b.y * density);
    };
    const auto sameVertex = [&samePixel](const Vertex& a, const Vertex& b) {
        return samePixel(a.position, b.position) && a.coordinates == b.coordinates && a.color == b.color;
    };
    // Most batches are the same to the byte, which is quicker to see.
    const auto sameBytes = [](const Batch& a, const Batch& b) {
        return a.vertices.size() == b.vertices.size() &&
               std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0;
    };
    return viewport_ == other.viewport_ && size_ == other.size_ &&
           std::ranges::equal(batches(), other.batches(), [&](const Batch& a, const Batch& b) {
               return a.state == b.state &&
                      (sameBytes(a, b) || std::ranges::equal(a.vertices, b.vertices, sameVertex));
           });
}

void Canvas::fill(const Transform& world, const Rect& rect, Rgba color) {
    picture(world, rect, SpriteFrame(Texture::white(), 1), color);
}

void Canvas::picture(const Transform& world, const Rect& rect, const SpriteFrame& frame, Rgba tint,
                     Blend blend, const Rect& part) {
    const auto color = premultiplied(tint, blend);
    const auto corner = [&](Point fraction) {
        return Vertex{world(rect.origin + rect.size.at(fraction)),
                      frame.coordinatesAt(part.origin + part.size.at(fraction)), color};
    };
    addFan(frame.texture(), std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Canvas::fan(const Transform& world, Size size, const SpriteFrame& frame, Rgba tint,
                 std::span<const Point> points) {
    std::vector<Vertex> corners;
    for (const Point point : points)
        corners.push_back(
            {world(size.at(point)), frame.coordinatesAt(point), premultiplied(tint, Blend::Normal)});
    addFan(frame.texture(), corners);
}

void Canvas::pushClip(const Rect& world) {
    clips_.push_back(clips_.back().intersection(world));
}

void Canvas::beginMask(const Transform& world, std::span<const Point> outline) {
    // Each mask has a value of its own, so the stencil needs no clearing between them.
    mask_ = masksMade_++ % StencilValues + 1;
    std::vector<Vertex> corners;
    corners.reserve(outline.size());
    for (const Point point : outline)
        corners.push_back({world(point), {}, {}});
    addFan(Texture::white(), corners, true);
}

void Canvas::addFan(Texture* texture, std::span<const Vertex> corners, bool writesMask) {
    if (corners.size() < 3)
        return;
    const Rect area = areaOf(corners).intersection(clips_.back());
    if (area.size.width <= 0 || area.size.height <= 0)
        return;

    Batch& batch = batchFor({texture, clips_.back(), mask_, writesMask}, area);
    for (std::size_t index = 2; index < corners.size(); ++index)
        batch.vertices.insert(batch.vertices.end(), {corners[0], corners[index - 1], corners[index]});
    batch.shapes.push_back({area, batch.vertices.size()});
}

/// A shape may join an earlier batch as long as it touches nothing that was drawn since.
Canvas::Batch& Canvas::batchFor(const State& state, const Rect& area) {
    for (std::size_t index = used_; index-- > 0;) {
        Batch& batch = batches_[index];
        if (batch.state == state)
            return batch;
        if (std::ranges::any_of(batch.shapes,
                                [&area](const Shape& drawn) { return drawn.area.overlaps(area); }))
            break;
    }
    if (used_ == batches_.size())
        batches_.emplace_back();
    batches_[used_].state = state;
    return batches_[used_++];
}

}  // namespace engine
