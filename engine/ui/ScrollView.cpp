/*
 * Slides a content node along one axis and clips it to the view. Drags, coasting and glides all
 * move `offset_` through `setOffset`, and `placeContent` turns it into a position. While a finger
 * is down, `update` measures its speed; after it lifts, `coast` carries that speed on, slows it
 * and draws any overshoot back. The wheel works by short glides.
 */
#include "engine/ui/ScrollView.hpp"

#include "engine/action/Actions.hpp"
#include "engine/input/Input.hpp"
#include "engine/layout/Attributes.hpp"
#include "engine/render/Canvas.hpp"

namespace engine {
namespace {

/// A finger that moves fewer points than this is tapping.
constexpr float DragThreshold = 6;
/// Points a second: content that moves faster is caught by a touch, not tapped.
constexpr float CatchSpeed = 120;
constexpr float RestSpeed = 4;
/// The rates, per second, at which speed and overshoot die away.
constexpr float Friction = 3;
constexpr float EdgeFriction = 28;
constexpr float SpringRate = 12;
// The rate at which older finger speed is forgotten: after 0.05 seconds it still counts for about
// 37%.
constexpr float VelocityMemory = 20;
constexpr float PullResistance = 0.4f;
constexpr float WheelStep = 44;
constexpr float WheelSeconds = 0.12f;
constexpr float BarSeconds = 0.9f;
constexpr float BarThickness = 2.5f;
constexpr float ShortestBar = 14;

}  // namespace

class ScrollView::Content final : public Node {
    void onResized() override {
        // The position is worked out from the content's height, so a new height needs a new
        // position even at the same offset.
        if (parent())
            static_cast<ScrollView*>(parent())->placeContent();
    }

    void drawTree(Canvas& canvas, const Transform& world, float opacity) override {
        for (Node* child : childList()) {
            // A child without a size is visited regardless, as its empty bounds do not tell where
            // its own children are.
            if (child->size() == Size{} || canvas.shows(world.bounds(child->bounds())))
                child->visit(canvas, world, opacity);
        }
    }
};

ScrollView::ScrollView() : content_(make<Content>()) {
    addChild(content_);
    setTouchable(true);
    startUpdates();
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    placeContent();
}

void ScrollView::setScrollBar(Color color, Point inset) {
    barColor_ = color;
    barInset_ = inset;
}

float ScrollView::maxOffset() const {
    return std::max(lengthOf(content_->size()) - lengthOf(size()), 0.0f);
}

void ScrollView::jumpTo(float offset) {
    if (glide_)
        glide_->end();
    velocity_ = 0;
    offset_ = std::clamp(offset, 0.0f, maxOffset());
    placeContent();
}

void ScrollView::scrollTo(float offset, float seconds) {
    // Stops a running glide and any coasting, and brings the offset into range, before `from` is
    // read below.
    jumpTo(offset_);
    wheelTarget_.reset();
    const float to = std::clamp(offset, 0.0f, maxOffset());
    // The distance left shrinks with the fourth power: going from 0 to 160, half the time leaves a
    // sixteenth, so the offset is then 150.
    glide_ = run(act::tween(seconds, [this, to, from = offset_](Node&) {
        return [this, to, from](float t) { setOffset(mix(to, from, std::pow(1 - t, 4.0f))); };
    }));
}

void ScrollView::setOffset(float offset) {
    // `coast` calls this every frame even at rest, so only a changed offset may restart the timer,
    // or the bar would never fade.
    if (offset != offset_)
        barTime_ = BarSeconds;
    offset_ = bounces_ ? offset : std::clamp(offset, 0.0f, maxOffset());
    placeContent();
}

void ScrollView::placeContent() {
    // For a view 100 high and content 300 high, `top` is -200, which lines up their upper edges;
    // an offset of 50 raises the content to -150.
    const float top = size().height - content_->size().height;
    content_->setPosition(direction_ == Direction::Vertical ? Point{0, top + offset_} : Point{-offset_, top});
}

float ScrollView::distanceAlong(Point from, Point to) const {
    const Point moved = toLocal(to) - toLocal(from);
    return direction_ == Direction::Vertical ? moved.y : -moved.x;
}

void ScrollView::update(float seconds) {
    barTime_ = std::max(barTime_ - seconds, 0.0f);
    // Taking the dragged distance resets it, so a finger that holds still lets the speed die away
    // before release.
    if (!touched_)
        coast(seconds);
    else if (seconds > 0)
        velocity_ = mix(std::exchange(draggedThisFrame_, 0) / seconds, velocity_,
                        std::exp(-VelocityMemory * seconds));
}

void ScrollView::coast(float seconds) {
    const float beyond = overshoot();
    if (std::abs(velocity_) < RestSpeed && std::abs(beyond) < 0.1f) {
        velocity_ = 0;
        return setOffset(offset_ - beyond);
    }
    // Exponential decay keeps the slowing independent of the frame rate. At 60 frames a second the
    // spring removes about 18% of the overshoot each frame.
    velocity_ *= std::exp(-(beyond == 0 ? Friction : EdgeFriction) * seconds);
    setOffset(offset_ + velocity_ * seconds - beyond * (1 - std::exp(-SpringRate * seconds)));
}

Claim ScrollView::onTouchBegan(const Touch&) {
    if (glide_)
        glide_->end();
    touched_ = true;
    dragging_ = std::abs(std::exchange(velocity_, 0)) > CatchSpeed;
    draggedThisFrame_ = 0;
    if (dragging_)
        input().takeOverTouch(this);
    return Claim::Swallow;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!dragging_) {
        // Only movement along the scrolling axis counts, measured from where the touch began.
        if (std::abs(distanceAlong(touch.start, touch.location)) < DragThreshold)
            return;
        dragging_ = true;
        input().takeOverTouch(this);
        onDragBegan();
    }
    // Measured from the previous point, so the content does not jump by the threshold when a drag
    // starts. Beyond an end, 10 points of finger move it 4.
    const float moved =
        distanceAlong(touch.previous, touch.location) * (overshoot() == 0 ? 1 : PullResistance);
    draggedThisFrame_ += moved;
    setOffset(offset_ + moved);
}

void ScrollView::onTouchEnded(const Touch&) {
    touched_ = dragging_ = false;
}

void ScrollView::onTouchCancelled(const Touch&) {
    touched_ = dragging_ = false;
    // Unlike a normal end, which leaves the speed for `coast`, a cancelled touch flings nothing.
    velocity_ = 0;
}

bool ScrollView::onWheel(Point, float steps) {
    // Notches that come faster than the glide add up.
    const float from = glide_ && glide_->isActive() ? wheelTarget_.value_or(offset_) : offset_;
    // Two quick notches from 0 aim at 88, however far the first glide has come.
    const float to = std::clamp(from + steps * WheelStep, 0.0f, maxOffset());
    scrollTo(to, WheelSeconds);
    // Set last, because `scrollTo` clears it.
    wheelTarget_ = to;
    return true;
}

void ScrollView::drawTree(Canvas& canvas, const Transform& world, float opacity) {
    canvas.pushClip(world.bounds({{}, size()}));
    Node::drawTree(canvas, world, opacity);
    // The second test also keeps `drawScrollBar` from dividing by zero.
    if (barTime_ > 0 && maxOffset() > 0)
        drawScrollBar(canvas, world);
    canvas.popClip();
}

void ScrollView::drawScrollBar(Canvas& canvas, const Transform& world) const {
    const float track = lengthOf(size()) - 2 * barInset_.y;
    // A view of 200 with end insets of 7 has a track of 186; content of 600 gives a bar of 62,
    // which at the largest offset runs from 131 to 193.
    const float length = std::max(track * lengthOf(size()) / lengthOf(content_->size()), ShortestBar);
    const float start = barInset_.y + (track - length) * std::clamp(offset_ / maxOffset(), 0.0f, 1.0f);
    const Rect bar = direction_ == Direction::Vertical
                         ? Rect{{size().width - barInset_.x - BarThickness, size().height - start - length},
                                {BarThickness, length}}
                         : Rect{{start, barInset_.x}, {length, BarThickness}};
    // The opacity holds at 0.4, then falls to nothing over the last 0.4 seconds.
    canvas.fill(world, bar, Rgba::of(barColor_, std::min(barTime_, 0.4f)));
}

void ScrollView::readAttributes(const Attributes& attributes) {
    Node::readAttributes(attributes);
    setDirection(attributes.choice("direction", {"vertical", "horizontal"}, direction_));
    bounces_ = attributes.flag("bounces", bounces_);
    content_->setSize(attributes.size("contentSize", size()));
}

}  // namespace engine
