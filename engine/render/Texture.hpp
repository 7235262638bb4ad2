#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Geometry.hpp"
#include "engine/base/Object.hpp"
#include "engine/storage/Image.hpp"

namespace engine {

/// Pixels for drawing. They go to the graphics card when first drawn, so a texture needs no window.
class Texture : public Object {
public:
    /// Gives the whole picture again, on the main thread; nothing after a failure that it has reported.
    using Source = std::function<std::optional<Image>()>;

    /// Undefined until written.
    Texture(int width, int height) : width_(width), height_(height) {}
    explicit Texture(Image image);
    /// One that can give back its pixels, and read them again from `source` when it is next drawn.
    Texture(Image image, Source source);
    ~Texture() override;

    /// One white pixel, for plain colours.
    static Texture* white();

    int width() const { return width_; }
    int height() const { return height_; }

    /// Puts `image` with its top left corner at (x, y), in pixels that nothing on screen shows yet: a
    /// frame is redrawn only where its shapes change, not where their pictures do.
    void write(int x, int y, Image image);

    /// Gives back the pixels of a texture that has a source, on the graphics card or still on their way
    /// there.
    void release();

private:
    friend class Renderer;

    struct Patch {
        int x;
        int y;
        Image image;
    };

    /// The handles of freed textures, which the renderer gives back at its next frame.
    static std::vector<unsigned>& freedHandles();

    /// What is still to go to the graphics card, the picture of the source first after a release.
    std::vector<Patch> takePending();

    int width_;
    int height_;
    unsigned handle_ = 0;
    std::vector<Patch> pending_;
    Source source_;
    bool unread_ = false;
};

/// One picture: a rectangle of a texture, with its size in points.
class SpriteFrame : public Object {
public:
    /// `pixels` counts from the top left of the texture.
    SpriteFrame(Texture* texture, Rect pixels, float pixelsPerPoint);
    /// The whole of a texture.
    SpriteFrame(Texture* texture, float pixelsPerPoint);

    Texture* texture() const { return texture_; }
    Size size() const { return size_; }

    /// The texture coordinates at these fractions of the picture, counted from its bottom left.
    Point coordinatesAt(Point fraction) const {
        return area_.origin + area_.size.at({fraction.x, 1 - fraction.y});
    }

private:
    Ptr<Texture> texture_;
    Rect area_;
    Size size_;
};

}  // namespace engine
