/*
 * Holds colours in two forms, bytes without opacity and floats with it, and blends either kind.
 * `Rgba::of` leads from the first to the second; nothing here leads back.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

constexpr int Opaque = 255;

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    bool operator==(const Color&) const = default;
};

// `progress` must stay within 0 and 1, or a channel could leave the range of a byte. Halves round
// away from zero: 255 to 0 at 0.5 gives 128.
inline Color mix(Color from, Color to, float progress) {
    const auto channel = [progress](int a, int b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * progress));
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

/// A colour with its opacity, each channel from 0 to 1.
struct Rgba {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    // Only the colour is divided by 255; `alpha` must already be a fraction.
    static Rgba of(Color color, float alpha = 1) {
        return {color.red / 255.0f, color.green / 255.0f, color.blue / 255.0f, alpha};
    }

    bool operator==(const Rgba&) const = default;
};

// `std::lerp` gives exactly `from` at 0 and `to` at 1.
inline Rgba mix(Rgba from, Rgba to, float progress) {
    return {std::lerp(from.red, to.red, progress), std::lerp(from.green, to.green, progress),
            std::lerp(from.blue, to.blue, progress), std::lerp(from.alpha, to.alpha, progress)};
}

namespace colors {

constexpr Color White{255, 255, 255};
constexpr Color Black{0, 0, 0};
constexpr Color Grey{166, 166, 166};
constexpr Color Red{255, 0, 0};
constexpr Color Yellow{255, 255, 0};
constexpr Color Green{0, 255, 0};

}  // namespace colors
}  // namespace engine
