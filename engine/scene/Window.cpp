/*
 * Opens an SDL window with an OpenGL ES 2 context and draws canvases into it. The constructor
 * depends on its order: hints come before the video subsystem, attributes before the window, and
 * the context before the renderer and the presentation. A shown frame passes through the renderer
 * and then the presentation, which also settles how much of it must be redrawn.
 */
#include "engine/scene/Window.hpp"

#include <stdexcept>

#include <SDL.h>

#include "engine/render/Renderer.hpp"
#include "engine/scene/Presentation.hpp"

namespace engine {
namespace {

constexpr int SmallestWidth = 480;
constexpr int SmallestHeight = 270;

void require(bool succeeded, const char* what) {
    if (!succeeded)
        throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

void askFor(const SurfaceBits& bits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

}  // namespace

Window::Window(const Options& options) {
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "cannot reach the display");

    askFor(options.bits);
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    require(window_ != nullptr, "cannot open a window");
    // Options below 480 by 270 lower the minimum with them: a window opened at 320 by 200 may
    // shrink to 320 by 200.
    SDL_SetWindowMinimumSize(window_, std::min(options.width, SmallestWidth),
                             std::min(options.height, SmallestHeight));
    // SDL makes a new context current, so no handle is kept and the destructor asks for the
    // current one.
    require(SDL_GL_CreateContext(window_) != nullptr, "cannot start OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
    renderer_ = std::make_unique<Renderer>();
    presentation_ = Presentation::choose(window_);
}

Window::~Window() {
    SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
    SDL_DestroyWindow(window_);
}

Size Window::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // A drawable of 0 by 0 is reported as 1 by 1, so that scales computed from it stay above zero.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

void Window::show(const Canvas& canvas, const Damage& damage) {
    // Where the picture is not kept, even a small damage costs a whole redraw.
    const Damage drawn = presentation_->keepsPicture() ? damage : Damage::everything();
    renderer_->draw(canvas, drawn);
    if (!presentation_->present(drawn)) {
        renderer_->draw(canvas, Damage::everything());
        presentation_->present(Damage::everything());
    }
}

Image Window::capture(const Canvas& canvas, const Damage& damage) {
    renderer_->draw(canvas, damage);
    return Renderer::readPixels(canvas.viewport());
}

}  // namespace engine
