#pragma once

#include "engine/render/Canvas.hpp"

namespace engine {

/// Draws a canvas with OpenGL ES 2, in the context that is current.
class Renderer {
public:
    Renderer();

    void draw(const Canvas& canvas);

    /// What was last drawn into `viewport`.
    static Image readPixels(const Rect& viewport);

private:
    static void bind(Texture& texture);

    int sizeUniform_ = 0;
};

}  // namespace engine
