#pragma once

#include "engine/render/Canvas.hpp"
#include "engine/scene/Node.hpp"

namespace engine {

/// A picture, stretched over the node's size and anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame* frame = nullptr);
    explicit Sprite(const std::string& frameName);

    SpriteFrame* frame() const { return frame_; }
    /// The node takes the size of the picture.
    virtual void setFrame(SpriteFrame* frame);
    void setFrame(const std::string& frameName);

protected:
    void draw(Canvas& canvas, const Transform& world, float opacity) override;
    void readAttributes(const Attributes& attributes) override;

private:
    Ptr<SpriteFrame> frame_;
    Blend blend_ = Blend::Normal;
};

}  // namespace engine
