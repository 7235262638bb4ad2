#pragma once

#include <cstdint>

#include "engine/input/Input.hpp"
#include "engine/scene/Node.hpp"

namespace engine {
class ProgressTimer;
}

namespace platform::desktop {

/// Covers the window, and keeps the mouse and the keyboard from the game, while it counts down.
class CountdownScreen final : public engine::Node, private engine::TextTarget {
public:
    explicit CountdownScreen(int seconds);

    /// Null when its layout cannot be read.
    static engine::Node* open(int seconds);

    /// A dialog that opens underneath must not stop it.
    void pause() override {}

private:
    void onAssignMember(engine::Members& members) override;
    void onEnter() override;
    void onExit() override;
    void update(float) override;

    engine::Claim onTouchBegan(const engine::Touch&) override { return engine::Claim::Swallow; }
    bool onWheel(engine::Point, float) override { return true; }
    void insertText(std::string_view) override {}
    void pressKey(engine::Key) override {}
    void endEditing() override {}

    int seconds_;
    std::int64_t start_;
    engine::Label* number_ = nullptr;
    engine::ProgressTimer* progress_ = nullptr;
};

}  // namespace platform::desktop
