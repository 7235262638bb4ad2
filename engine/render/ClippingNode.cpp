/*
 * Approximates the circle by a polygon and has the canvas mask the whole subtree with it. A
 * ClippingNode inside another would end the outer mask at its own endMask. A resize replaces any
 * circle given to setCircle.
 */
#include "engine/render/ClippingNode.hpp"

#include "engine/render/Canvas.hpp"

namespace engine {

void ClippingNode::setCircle(Point centre, float radius, int segments) {
    outline_.clear();
    for (int index = 0; index < segments; ++index) {
        const float angle = radians(360) * index / segments;
        outline_.push_back(centre + Point{std::cos(angle), std::sin(angle)} * radius);
    }
}

void ClippingNode::onResized() {
    constexpr int Segments = 64;
    setCircle(size().centre(), std::min(size().width, size().height) / 2, Segments);
}

void ClippingNode::drawTree(Canvas& canvas, const Transform& world, float opacity) {
    canvas.beginMask(world, outline_);
    Node::drawTree(canvas, world, opacity);
    canvas.endMask();
}

}  // namespace engine
