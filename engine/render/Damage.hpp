#pragma once

#include <vector>

#include "engine/render/Canvas.hpp"

namespace engine {

/// A rectangle of whole device pixels, counted from the bottom left as GL counts them.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    long area() const { return isEmpty() ? 0 : long{width} * height; }
    int right() const { return x + width; }
    int top() const { return y + height; }

    PixelRect intersection(const PixelRect& other) const;
    /// The smallest rectangle that holds both.
    PixelRect hull(const PixelRect& other) const;
};

/// The pixels of `world` once drawn in the window of `canvas`, with a pixel to spare on each side.
PixelRect pixelsOf(const Canvas& canvas, const Rect& world);

/// Where the window must be redrawn for a new frame.
struct Damage {
    /// All of it, the bars beside the viewport included.
    bool whole = false;
    /// Apart from each other, or nearly so.
    std::vector<PixelRect> rects;

    static Damage everything() { return {true, {}}; }
    bool isEmpty() const { return !whole && rects.empty(); }
};

/// What differs between the frame on screen and the next one: the old and the new places of every shape
/// that moved, appeared, vanished or changed. Beyond a share of the window it is the whole window.
Damage damageBetween(const Canvas& shown, const Canvas& next);

}  // namespace engine
