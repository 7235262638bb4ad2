/*
 * Queues pixels on the main side until the renderer takes them, and hands unused texture handles
 * back through a shared list, so nothing here calls OpenGL.
 */
#include "engine/render/Texture.hpp"

namespace engine {

Texture::Texture(Image image) : Texture(image.width, image.height) {
    write(0, 0, std::move(image));
}

Texture::Texture(Image image, Source source) : Texture(std::move(image)) {
    source_ = std::move(source);
}

Texture::~Texture() {
    if (handle_ != 0)
        freedHandles().push_back(handle_);
}

Texture* Texture::white() {
    static const Ptr<Texture> texture = make<Texture>(Image{1, 1, {255, 255, 255, 255}});
    return texture;
}

void Texture::write(int x, int y, Image image) {
    pending_.push_back({x, y, std::move(image)});
}

void Texture::release() {
    if (!source_ || unread_)
        return;
    // The zero makes the renderer create a new texture at the next draw and keeps the destructor
    // from listing the old handle again.
    if (handle_ != 0)
        freedHandles().push_back(std::exchange(handle_, 0));
    pending_.clear();
    unread_ = true;
}

std::vector<Texture::Patch> Texture::takePending() {
    if (std::exchange(unread_, false)) {
        // Goes to the front so that patches written since the release land on top of it.
        if (auto image = source_())
            pending_.insert(pending_.begin(), {0, 0, std::move(*image)});
    }
    return std::exchange(pending_, {});
}

std::vector<unsigned>& Texture::freedHandles() {
    // Never destroyed: other statics free their textures while the process ends.
    static auto& handles = *new std::vector<unsigned>;
    return handles;
}

// With 2 pixels to a point, a picture 128 pixels wide at x = 64 in a texture 256 wide starts at
// 0.25, spans 0.5 and measures 64 points.
SpriteFrame::SpriteFrame(Texture* texture, Rect pixels, float pixelsPerPoint)
    : texture_(texture),
      area_{{pixels.left() / texture->width(), pixels.bottom() / texture->height()},
            {pixels.size.width / texture->width(), pixels.size.height / texture->height()}},
      size_(pixels.size * (1 / pixelsPerPoint)) {}

SpriteFrame::SpriteFrame(Texture* texture, float pixelsPerPoint)
    : texture_(texture),
      area_{{}, {1, 1}},
      size_{texture->width() / pixelsPerPoint, texture->height() / pixelsPerPoint} {}

}  // namespace engine
