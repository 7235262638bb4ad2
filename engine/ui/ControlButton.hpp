#pragma once

#include <array>
#include <functional>

#include "engine/scene/Node.hpp"

namespace engine {

enum class ControlState { Normal = 1, Highlighted = 2, Disabled = 4 };

constexpr std::array ControlStates{ControlState::Normal, ControlState::Highlighted, ControlState::Disabled};

enum class ControlEvent {
    TouchDown = 1,
    DragEnter = 8,
    DragExit = 16,
    TouchUpInside = 32,
    TouchUpOutside = 64,
    TouchCancel = 128,
};

/// A push button with one background for each state, and a caption and an icon on top. It has one click
/// handler and one event handler, so binding again never makes a press count twice.
class ControlButton : public Node {
public:
    ControlButton();

    ControlState state() const { return state_; }
    bool isEnabled() const { return state_ != ControlState::Disabled; }
    void setEnabled(bool enabled);

    NineSlice* background(ControlState state) const;
    /// One picture for every state, darkened when pressed and dimmed when disabled. A button that has no
    /// size yet takes the picture's.
    void setFrame(SpriteFrame* frame);
    /// A picture of the state's own, shown as it is.
    void setFrame(SpriteFrame* frame, ControlState state);

    /// Made on first use.
    Label* caption();

    void setOnClick(std::function<void(ControlButton*)> handler) { onClick_ = std::move(handler); }
    /// Hears every event, after the click handler.
    void setOnEvent(std::function<void(ControlButton*, ControlEvent)> handler) {
        onEvent_ = std::move(handler);
    }

protected:
    void onResized() override;
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void readAttributes(const Attributes& attributes) override;

private:
    void setState(ControlState state);
    void change(ControlState state, ControlEvent event);
    void readFace(const Attributes& attributes);

    ControlState state_ = ControlState::Normal;
    std::array<NineSlice*, ControlStates.size()> backgrounds_{};
    /// Holds the caption and the icon, with its origin at the button's centre.
    Node* face_;
    Label* caption_ = nullptr;
    std::function<void(ControlButton*)> onClick_;
    std::function<void(ControlButton*, ControlEvent)> onEvent_;
};

}  // namespace engine
