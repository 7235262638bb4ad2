/*
 * Draws one picture as a grid of three by three cells, with each axis cut separately on the node
 * and on the picture. The outer cells keep the inset as their length while the middle ones take up
 * the rest.
 */
#include "engine/render/NineSlice.hpp"

#include "engine/layout/Attributes.hpp"

namespace engine {
namespace {

/// Where one axis is cut: in points on the node, and in fractions of the picture.
struct Cuts {
    std::array<float, 4> onNode;
    std::array<float, 4> onPicture;

    Cuts(float nodeLength, float pictureLength, float inset) {
        // The limit of half keeps the inner cuts from crossing: an inset of 20 on a node 30 long
        // gives 0, 15, 15, 30, and the middle cell is empty.
        const float corner = std::min(inset, nodeLength / 2);
        const float fraction = std::min(inset / pictureLength, 0.5f);
        onNode = {0, corner, nodeLength - corner, nodeLength};
        onPicture = {0, fraction, 1 - fraction, 1};
    }
};

}  // namespace

void NineSlice::setFrame(SpriteFrame* frame) {
    const Size kept = size();
    // This call resizes the node to the picture, so the size is read before it and put back after.
    Sprite::setFrame(frame);
    if (kept != Size{})
        setSize(kept);
}

void NineSlice::draw(Canvas& canvas, const Transform& world, float opacity) {
    if (!frame())
        return;
    const Cuts x(size().width, frame()->size().width, insets_.width);
    const Cuts y(size().height, frame()->size().height, insets_.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [=](const auto& xs, const auto& ys) {
                return Rect::between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            };
            canvas.picture(world, cell(x.onNode, y.onNode), *frame(), Rgba::of(color(), opacity),
                           Blend::Normal, cell(x.onPicture, y.onPicture));
        }
    }
}

void NineSlice::readAttributes(const Attributes& attributes) {
    Sprite::readAttributes(attributes);
    insets_ = attributes.size("insets", insets_);
}

}  // namespace engine
