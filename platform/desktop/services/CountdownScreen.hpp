#pragma once

#include <cstdint>

#include "engine/render/ColorLayer.hpp"
#include "engine/render/Label.hpp"

namespace platform::desktop {

/// Covers the window, and keeps every touch from the game, while it counts down.
class CountdownScreen : public engine::ColorLayer {
public:
    explicit CountdownScreen(int seconds);

    /// A dialog that opens underneath must not stop it.
    void pause() override {}

private:
    void update(float) override;
    engine::Claim onTouchBegan(const engine::Touch&) override { return engine::Claim::Swallow; }

    engine::Label* addLabel(const char* text, const char* font, float fontSize, engine::Color color,
                            float rise);
    engine::Node* addBar(engine::Color color);

    int seconds_;
    std::int64_t start_;
    engine::Label* number_;
    engine::Node* progress_;
};

}  // namespace platform::desktop
