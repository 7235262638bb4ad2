#include "engine/scene/Presentation.hpp"

#include <cstring>
#include <utility>

#include <GL/glx.h>
#include <SDL.h>

#include "engine/base/Log.hpp"

namespace engine {
namespace {

/// Swapping hands the whole window to the window system, and leaves a back buffer of undefined content.
class Swap final : public Presentation {
public:
    explicit Swap(SDL_Window* window) : window_(window) {}

    bool keepsPicture() const override { return false; }
    bool present(const Damage&) override {
        SDL_GL_SwapWindow(window_);
        return true;
    }

private:
    SDL_Window* window_;
};

/// Copies only the damaged rectangles from the back buffer to the window. The back buffer is never swapped,
/// so it keeps the picture between frames, and the X server sees only the pixels that changed.
class SubBufferCopy final : public Presentation {
public:
    using Copy = void (*)(Display*, GLXDrawable, int x, int y, int width, int height);

    SubBufferCopy(SDL_Window* window, Copy copy)
        : window_(window),
          display_(glXGetCurrentDisplay()),
          drawable_(glXGetCurrentDrawable()),
          copy_(copy) {}

    bool keepsPicture() const override { return true; }

    bool present(const Damage& damage) override {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window_, &width, &height);
        // The back buffer takes the window's new size only at a swap, and a copy beyond it is refused.
        if (std::pair(width, height) != std::exchange(size_, {width, height})) {
            SDL_GL_SwapWindow(window_);
            return false;
        }
        if (damage.whole)
            copy_(display_, drawable_, 0, 0, width, height);
        for (const PixelRect& rect : damage.rects)
            copy_(display_, drawable_, rect.x, rect.y, rect.width, rect.height);
        return true;
    }

private:
    SDL_Window* window_;
    Display* display_;
    GLXDrawable drawable_;
    Copy copy_;
    std::pair<int, int> size_;
};

SubBufferCopy::Copy findSubBufferCopy() {
    Display* display = glXGetCurrentContext() != nullptr ? glXGetCurrentDisplay() : nullptr;
    if (display == nullptr)
        return nullptr;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (extensions == nullptr || std::strstr(extensions, "GLX_MESA_copy_sub_buffer") == nullptr)
        return nullptr;
    return reinterpret_cast<SubBufferCopy::Copy>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
}

}  // namespace

std::unique_ptr<Presentation> Presentation::choose(SDL_Window* window) {
    if (const auto copy = findSubBufferCopy()) {
        log::debug("window: presents only what changed");
        return std::make_unique<SubBufferCopy>(window, copy);
    }
    log::debug("window: presents the whole window");
    return std::make_unique<Swap>(window);
}

}  // namespace engine
