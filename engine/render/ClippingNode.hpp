#pragma once

#include "engine/scene/Node.hpp"

namespace engine {

/// Shows its children only inside a circle: at first the largest that fits its size.
class ClippingNode : public Node {
public:
    /// The circle is drawn into the stencil as a polygon of `segments` sides.
    void setCircle(Point centre, float radius, int segments);

protected:
    void onResized() override;
    void drawTree(Canvas& canvas, const Transform& world, float opacity) override;

private:
    std::vector<Point> outline_;
};

}  // namespace engine
