/*
 * Draws part of a picture, either as a strip from the left or as a fan of points around the
 * centre. Both work in fractions of the picture, so the visible part is cropped and not squeezed.
 */
#include "engine/render/ProgressTimer.hpp"

#include "engine/layout/Attributes.hpp"

namespace engine {
namespace {

constexpr Point Centre{0.5f, 0.5f};

/// Where a clock hand at this angle leaves the unit square.
Point edgeAt(float degrees) {
    const Point direction{std::sin(radians(degrees)), std::cos(radians(degrees))};
    // Dividing by the larger component stretches the direction until it meets a side: 45 degrees
    // gives (1, 1) and 90 gives (1, 0.5).
    return Centre + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

std::vector<Point> sector(float degrees) {
    std::vector<Point> points{Centre, edgeAt(0)};
    // Corners already passed are added so that the outline follows the square. At 180 degrees the
    // points are the centre, (0.5, 1), (1, 1), (1, 0) and (0.5, 0).
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        if (corner < degrees)
            points.push_back(edgeAt(corner));
    }
    points.push_back(edgeAt(degrees));
    return points;
}

}  // namespace

ProgressTimer::ProgressTimer(const Sprite* sprite) : Sprite(sprite->frame()) {
    setColor(sprite->color());
    setOpacity(sprite->opacity());
}

void ProgressTimer::draw(Canvas& canvas, const Transform& world, float opacity) {
    if (!frame())
        return;
    const float shown = percentage_ / 100;
    const Rgba tint = Rgba::of(color(), opacity);
    if (kind_ == Kind::Radial) {
        canvas.fan(world, size(), *frame(), tint, sector(360 * shown));
    } else {
        canvas.picture(world, {{}, {size().width * shown, size().height}}, *frame(), tint, Blend::Normal,
                       {{}, {shown, 1}});
    }
}

void ProgressTimer::readAttributes(const Attributes& attributes) {
    Sprite::readAttributes(attributes);
    kind_ = attributes.choice("kind", {"bar", "radial"}, kind_);
    setPercentage(attributes.number("percentage", percentage_));
}

}  // namespace engine
