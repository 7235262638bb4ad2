#pragma once

#include "engine/render/Sprite.hpp"

namespace engine {

/// A picture whose corners keep their size while its edges and its middle stretch.
class NineSlice : public Sprite {
public:
    using Sprite::setFrame;
    using Sprite::Sprite;

    /// Keeps the node's size, once it has one.
    void setFrame(SpriteFrame* frame) override;

    /// The width and the height of a corner. With none the picture stretches as a whole.
    void setInsets(Size insets) { insets_ = insets; }

protected:
    void draw(Canvas& canvas, const Transform& world, float opacity) override;
    void readAttributes(const Attributes& attributes) override;

private:
    Size insets_;
};

}  // namespace engine
