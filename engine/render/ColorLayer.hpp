#pragma once

#include "engine/render/Canvas.hpp"
#include "engine/scene/Node.hpp"

namespace engine {

/// A rectangle of the node's colour.
class ColorLayer : public Node {
protected:
    void draw(Canvas& canvas, const Transform& world, float opacity) override {
        canvas.fill(world, {{}, size()}, Rgba::of(color(), opacity));
    }
};

}  // namespace engine
