/*
 * Draws a radio button and moves its group's selection when a touch ends on it. The selected flag
 * lives in each button, and the group reads and changes it by walking its list.
 */
#include "engine/ui/RadioButton.hpp"

#include "engine/render/Canvas.hpp"
#include "engine/ui/TouchTarget.hpp"

namespace engine {

RadioButton::RadioButton(Frames frames) : frames_(std::move(frames)) {
    setAnchor({0.5f, 0.5f});
    setTouchable(true);
}

Claim RadioButton::onTouchBegan(const Touch& touch) {
    pressed_ = hitsControl(*this, touch.location);
    return pressed_ ? Claim::Swallow : Claim::None;
}

void RadioButton::onTouchMoved(const Touch& touch) {
    pressed_ = hitsControl(*this, touch.location);
}

void RadioButton::onTouchEnded(const Touch& touch) {
    pressed_ = false;
    // Tapping the selected button does not clear it, and a button without a group does not react.
    if (selected_ || !group_ || !hitsControl(*this, touch.location))
        return;
    // Read before `select` clears the old flag. Both flags have changed by the time either handler
    // runs.
    RadioButton* before = group_->selected();
    group_->select(this);
    if (before)
        before->report(RadioEvent::Unselected);
    report(RadioEvent::Selected);
}

void RadioButton::report(RadioEvent event) {
    if (onChange_)
        onChange_(this, event);
}

void RadioButton::draw(Canvas& canvas, const Transform& world, float opacity) {
    SpriteFrame* background = pressed_ ? frames_.pressed : frames_.normal;
    // The mark comes second so that it lies over the background.
    for (const SpriteFrame* frame : {background, selected_ ? frames_.mark.get() : nullptr}) {
        if (frame)
            canvas.picture(world, {{}, size()}, *frame, Rgba::of(color(), opacity));
    }
}

RadioGroup::~RadioGroup() {
    // Buttons can outlive the group, and must not keep a pointer to it.
    for (RadioButton* button : buttons_)
        button->group_ = nullptr;
}

void RadioGroup::addButton(RadioButton* button) {
    buttons_.emplace_back(button);
    button->group_ = this;
}

RadioButton* RadioGroup::selected() const {
    const auto found = std::ranges::find_if(buttons_, [](RadioButton* button) { return button->selected_; });
    return found == buttons_.end() ? nullptr : found->get();
}

void RadioGroup::select(const RadioButton* button) {
    if (!button)
        return;
    // A button from outside the group would leave none selected.
    for (RadioButton* each : buttons_)
        each->selected_ = each == button;
}

}  // namespace engine
