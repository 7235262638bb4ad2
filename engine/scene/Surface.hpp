#pragma once

#include "engine/Forward.hpp"
#include "engine/base/Geometry.hpp"
#include "engine/render/Damage.hpp"

namespace engine {

/// Where frames end up: a window, or something of a test's own.
class Surface {
public:
    virtual ~Surface() = default;

    virtual Size pixelSize() const = 0;
    /// Shows `canvas`, which differs from the frame shown before only inside `damage`.
    virtual void show(const Canvas& canvas, const Damage& damage) = 0;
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
