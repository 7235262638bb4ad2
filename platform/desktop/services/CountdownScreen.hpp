#pragma once

#include <cstdint>

#include "engine/input/Input.hpp"
#include "engine/render/ColorLayer.hpp"
#include "engine/render/Label.hpp"

namespace platform::desktop {

/// Covers the window, and keeps every touch and key from the game, while it counts down.
class CountdownScreen : public engine::ColorLayer, private engine::TextTarget {
public:
    explicit CountdownScreen(int seconds);

    /// A dialog that opens underneath must not stop it.
    void pause() override {}

private:
    void onEnter() override;
    void onExit() override;
    void update(float) override;
    engine::Claim onTouchBegan(const engine::Touch&) override { return engine::Claim::Swallow; }
    void insertText(std::string_view) override {}
    void pressKey(engine::Key) override {}
    void endEditing() override {}

    engine::Label* addLabel(const char* text, const char* font, float fontSize, engine::Color color,
                            float rise);
    engine::Node* addBar(engine::Color color);

    int seconds_;
    std::int64_t start_;
    engine::Label* number_;
    engine::Node* progress_;
};

}  // namespace platform::desktop
