#pragma once

#include "engine/Forward.hpp"
#include "engine/base/Geometry.hpp"

namespace engine {

/// Where frames end up: a window, or something of a test's own.
class Surface {
public:
    virtual ~Surface() = default;

    virtual Size pixelSize() const = 0;
    virtual void show(const Canvas& canvas) = 0;
};

/// The largest rectangle of whole pixels with the shape of `points` in the middle of `pixels`. A window
/// that is resized keeps the shape that the screens were laid out for.
inline Rect viewportIn(Size pixels, Size points) {
    const Size fitted = points * std::min(pixels.width / points.width, pixels.height / points.height);
    const Size whole{std::round(fitted.width), std::round(fitted.height)};
    return {{std::floor((pixels.width - whole.width) / 2), std::floor((pixels.height - whole.height) / 2)},
            whole};
}

}  // namespace engine
