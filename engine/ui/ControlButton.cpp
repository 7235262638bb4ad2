/*
 * Runs a push button as a small state machine: touches and `setEnabled` choose one of three
 * states, and `setState` turns that state into what is seen, showing one background and scaling or
 * fading the face above it. The touch handlers go through `change`, which sets the state before it
 * calls the bound handlers, so a handler already reads the new one. Reading attributes goes from
 * the pictures to the enabled flag and last to the face, whose caption is fitted to the button's
 * width.
 */
#include "engine/ui/ControlButton.hpp"

#include <bit>

#include "engine/layout/Attributes.hpp"
#include "engine/render/Label.hpp"
#include "engine/render/NineSlice.hpp"
#include "engine/ui/TouchTarget.hpp"

namespace engine {
namespace {

constexpr Point Centre{0.5f, 0.5f};
constexpr Color PressedTint{205, 205, 205};
constexpr Color DisabledTint{135, 135, 135};
constexpr float PressedScale = 0.96f;
constexpr int DisabledFaceOpacity = 170;
constexpr float CaptionMargin = 9;
constexpr float IconGap = 4;

}  // namespace

ControlButton::ControlButton() : face_(make<Node>()) {
    setAnchor(Centre);
    setTouchable(true);
    setFadesChildren(true);
    for (NineSlice*& background : backgrounds_) {
        background = make<NineSlice>();
        background->setRelativePosition(Centre);
        addChild(background, -2);
    }
    // This background is seen only while pressed, so its scale is set once here; the face is
    // shared by the states and has to be rescaled in `setState`.
    background(ControlState::Highlighted)->setScale(PressedScale);
    face_->setFadesChildren(true);
    face_->setRelativePosition(Centre);
    addChild(face_, -1);
    setState(ControlState::Normal);
}

void ControlButton::setEnabled(bool enabled) {
    // Does nothing when the flag already holds, so enabling a button that is held down leaves it
    // Highlighted. No event is reported.
    if (enabled != isEnabled())
        setState(enabled ? ControlState::Normal : ControlState::Disabled);
}

NineSlice* ControlButton::background(ControlState state) const {
    // Each state is a single bit, and its count of trailing zeros is the slot: 1 gives 0, 2 gives
    // 1, 4 gives 2. A further state would have to be 8 and stand in `ControlStates`, which sizes
    // the array.
    return backgrounds_[std::countr_zero(static_cast<unsigned>(state))];
}

void ControlButton::setFrame(SpriteFrame* frame) {
    for (const ControlState state : ControlStates)
        setFrame(frame, state);
    // The tints must follow the loop, because the overload for one state resets the colour to
    // white.
    background(ControlState::Highlighted)->setColor(PressedTint);
    background(ControlState::Disabled)->setColor(DisabledTint);
}

void ControlButton::setFrame(SpriteFrame* frame, ControlState state) {
    if (frame && size() == Size{})
        setSize(frame->size());
    background(state)->setFrame(frame);
    background(state)->setColor(colors::White);
}

Label* ControlButton::caption() {
    if (!caption_) {
        caption_ = make<Label>("", "black");
        face_->addChild(caption_);
    }
    return caption_;
}

void ControlButton::onResized() {
    for (NineSlice* background : backgrounds_)
        background->setSize(size());
}

void ControlButton::setState(ControlState state) {
    state_ = state;
    for (const ControlState each : ControlStates)
        background(each)->setVisible(each == state);
    // Both values are written on every call, so entering one state also undoes the look of the
    // last.
    face_->setScale(state == ControlState::Highlighted ? PressedScale : 1);
    face_->setOpacity(state == ControlState::Disabled ? DisabledFaceOpacity : Opaque);
}

void ControlButton::change(ControlState state, ControlEvent event) {
    // If the button is disabled during a touch, the rest of that touch must not set it back to
    // Normal, which would enable it again.
    if (!isEnabled())
        return;
    setState(state);
    // Copies, since a handler may bind another in its place.
    if (const auto handler = onClick_; handler && event == ControlEvent::TouchUpInside)
        handler(this);
    if (const auto handler = onEvent_)
        handler(this, event);
}

Claim ControlButton::onTouchBegan(const Touch& touch) {
    if (!isEnabled() || !hitsControl(*this, touch.location))
        return Claim::None;
    change(ControlState::Highlighted, ControlEvent::TouchDown);
    return Claim::Swallow;
}

void ControlButton::onTouchMoved(const Touch& touch) {
    const bool inside = hitsControl(*this, touch.location);
    // Testing the state as well as the place reports each crossing of the edge once, not on every
    // move.
    if (inside && state_ == ControlState::Normal)
        change(ControlState::Highlighted, ControlEvent::DragEnter);
    else if (!inside && state_ == ControlState::Highlighted)
        change(ControlState::Normal, ControlEvent::DragExit);
}

void ControlButton::onTouchEnded(const Touch& touch) {
    // A button that is no longer shown reports TouchUpOutside, so the release is not a click.
    const bool inside = isShown() && hitsControl(*this, touch.location);
    change(ControlState::Normal, inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::onTouchCancelled(const Touch&) {
    change(ControlState::Normal, ControlEvent::TouchCancel);
}

void ControlButton::readAttributes(const Attributes& attributes) {
    // The shared picture fills all three states, so it comes first and the states' own pictures
    // then replace it, tint included.
    if (SpriteFrame* frame = attributes.frame("frame"))
        setFrame(frame);
    if (SpriteFrame* frame = attributes.frame("pressedFrame"))
        setFrame(frame, ControlState::Highlighted);
    if (SpriteFrame* frame = attributes.frame("disabledFrame"))
        setFrame(frame, ControlState::Disabled);
    for (NineSlice* background : backgrounds_)
        background->setInsets(attributes.size("insets", {}));
    Node::readAttributes(attributes);
    setEnabled(attributes.flag("enabled", true));
    readFace(attributes);
}

/// The icon stands left of the caption, and the two are centred together.
void ControlButton::readFace(const Attributes& attributes) {
    SpriteFrame* iconFrame = attributes.frame("icon");
    const Color iconColor = attributes.color("iconColor", colors::White);
    const float iconRoom = iconFrame ? iconFrame->size().width + IconGap : 0;
    const std::string font = attributes.text("font", "black");
    const float fontSize = attributes.number("fontSize", 12);
    const Color textColor = attributes.color("textColor", colors::White);

    if (const std::string text = attributes.text("text", ""); !text.empty()) {
        caption()->setFont(font, fontSize);
        caption()->setColor(textColor);
        caption()->setMaxWidth(size().width - 2 * CaptionMargin - iconRoom);
        caption()->setText(text);
        // With an icon 20 wide and a caption 60 wide, `iconRoom` is 24 and the caption's centre
        // goes to 12, covering -18 to 42. The icon's centre goes to -32, covering -42 to -22: a
        // gap of 4, and the pair is centred on 0.
        caption()->setX(iconRoom / 2);
    }
    if (iconFrame) {
        auto* icon = make<Sprite>(iconFrame);
        icon->setColor(iconColor);
        // Needs the caption's final width, so it runs after `setText`. Without a caption the icon
        // stands in the middle.
        icon->setX(caption_ ? -(caption_->size().width + IconGap) / 2 : 0);
        face_->addChild(icon);
    }
}

}  // namespace engine
