#pragma once

#include "engine/render/Damage.hpp"

namespace engine {

/// Draws a canvas with OpenGL ES 2, in the context that is current.
class Renderer {
public:
    Renderer();

    /// Draws the frame over the last one, which differs from it only inside `damage`.
    void draw(const Canvas& canvas, const Damage& damage = Damage::everything());

    /// What was last drawn into `viewport`.
    static Image readPixels(const Rect& viewport);

private:
    static void bind(Texture& texture);
    static void upload(const Canvas& canvas);
    static void drawWithin(const Canvas& canvas, const PixelRect& rect);
    static void drawShapesWithin(const Canvas& canvas, const Canvas::Batch& batch, std::size_t first,
                                 const PixelRect& rect);

    int sizeUniform_ = 0;
};

}  // namespace engine
