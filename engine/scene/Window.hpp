#pragma once

#include <memory>
#include <string>

#include "engine/scene/Surface.hpp"
#include "engine/storage/Image.hpp"

struct SDL_Window;

namespace engine {

class Presentation;
class Renderer;

/// Bits to a pixel of the drawing surface.
struct SurfaceBits {
    int red;
    int green;
    int blue;
    int alpha;
    int depth;
    int stencil;
};

/// The desktop window and its GL context. A process opens one and keeps it.
class Window final : public Surface {
public:
    struct Options {
        std::string title;
        int width;
        int height;
        SurfaceBits bits;
        /// Draws with no display, for `capture`.
        bool offscreen = false;
    };

    /// Throws `std::runtime_error` when there is no display or no OpenGL ES 2.
    explicit Window(const Options& options);
    ~Window() override;

    Size pixelSize() const override;
    void show(const Canvas& canvas, const Damage& damage) override;

    /// Draws the frame over the last one and reads it back.
    Image capture(const Canvas& canvas, const Damage& damage = Damage::everything());

private:
    SDL_Window* window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Presentation> presentation_;
};

}  // namespace engine
