#pragma once

#include <memory>

#include "engine/render/Damage.hpp"

struct SDL_Window;

namespace engine {

/// How a drawn frame reaches the screen.
class Presentation {
public:
    /// The cheapest way that the GL context current in `window` offers.
    static std::unique_ptr<Presentation> choose(SDL_Window* window);

    virtual ~Presentation() = default;

    /// Whether the picture stays as drawn after `present`, so that the next frame may redraw only what
    /// changed in it.
    virtual bool keepsPicture() const = 0;
    /// False when the picture was lost instead, as when the window has changed its size: the frame is then
    /// to be drawn whole and presented again.
    virtual bool present(const Damage& damage) = 0;
};

}  // namespace engine
