/*
 * Shows a picture over the whole area of its node. Setting a frame also sets the node's size, and
 * setting one by name goes through the virtual overload, so subclasses that treat the size
 * differently are respected.
 */
#include "engine/render/Sprite.hpp"

#include "engine/layout/Attributes.hpp"
#include "engine/render/FrameCache.hpp"

namespace engine {

Sprite::Sprite(SpriteFrame* frame) {
    setAnchor({0.5f, 0.5f});
    Sprite::setFrame(frame);
}

Sprite::Sprite(const std::string& frameName) : Sprite(frames::get(frameName)) {}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    // Null takes the picture away but leaves the size as it was.
    if (frame)
        setSize(frame->size());
}

void Sprite::setFrame(const std::string& frameName) {
    setFrame(frames::get(frameName));
}

void Sprite::draw(Canvas& canvas, const Transform& world, float opacity) {
    if (frame_)
        canvas.picture(world, {{}, size()}, *frame_, Rgba::of(color(), opacity), blend_);
}

void Sprite::readAttributes(const Attributes& attributes) {
    // Comes before the node's own attributes, which are thus applied after the size of the
    // picture.
    if (SpriteFrame* frame = attributes.frame("frame"))
        setFrame(frame);
    if (attributes.flag("additive", false))
        blend_ = Blend::Additive;
    Node::readAttributes(attributes);
}

}  // namespace engine
