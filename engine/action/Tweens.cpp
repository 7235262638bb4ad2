/*
 * Builds the timed and instant actions: each factory passes `tween` a prepare function, which the
 * resulting `Tween` calls when it begins to get the step it then runs on each update. Start values
 * are therefore read from the node as it is when the action begins, not when the factory is
 * called. Plain properties go through `change`, moves by an offset through `hop` and turns through
 * `turn`. The steps hold the node by reference, so it must outlive the run.
 */
#include "engine/action/Actions.hpp"
#include "engine/render/ProgressTimer.hpp"
#include "engine/render/Sprite.hpp"

namespace engine::act {
namespace {

class Tween final : public Copyable<Tween> {
public:
    Tween(float seconds, std::function<Step(Node&)> prepare)
        : Copyable(seconds), prepare_(std::move(prepare)) {}

private:
    void onBegin() override { step_ = prepare_(target()); }
    void update(float progress) override { step_(progress); }

    std::function<Step(Node&)> prepare_;
    // Empty until `onBegin` fills it, so an update before that would throw. A new begin replaces
    // it, along with whatever state the old step had gathered.
    Step step_;
};

// Each update runs `change` whatever the progress, so a second update would repeat it.
Action* instant(std::function<void(Node&)> change) {
    return tween(
        0, [change = std::move(change)](Node& node) { return [&node, change](float) { change(node); }; });
}

/// Takes one property from its present value to `to`.
template <class Value>
Action* change(float seconds, Value (Node::*get)() const, void (Node::*set)(Value), Value to) {
    // At 1 the setter gets `to` itself, free of rounding. Between the ends an int is cut down:
    // opacity from 255 to 0 is 127 at half time.
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = (node.*get)()](float t) { (node.*set)(t == 1 ? to : mix(from, to, t)); };
    });
}

/// Adds the hops to a straight move, one frame's worth at a time.
Step hop(Node& node, Point offset, float height, int jumps) {
    // `done` is what this step has added so far. Adding only the difference lets other moves of
    // the same node add up with this one, where setting a position outright would wipe them out.
    return [=, &node, done = Point{}](float t) mutable {
        // The fraction of the current hop. With 2 jumps, t = 0.25 gives 0.5, the top, where 4 *
        // 0.5 * 0.5 makes exactly `height`. At t = 1 it is 0, so the node lands on the offset;
        // with 0 jumps it stays 0 and the path is straight.
        const float phase = std::fmod(t * jumps, 1.0f);
        const Point reached = offset * t + Point{0, 4 * height * phase * (1 - phase)};
        node.setPosition(node.position() + reached - std::exchange(done, reached));
    };
}

Step turn(Node& node, float degrees) {
    return [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
}

// Without `from` the timer starts at the percentage it shows when the action begins. A node that
// is no `ProgressTimer` makes the cast throw at that moment.
Action* progress(float seconds, std::optional<float> from, float to) {
    return tween(seconds, [=](Node& node) {
        auto& timer = dynamic_cast<ProgressTimer&>(node);
        return [&timer, to, start = from.value_or(timer.percentage())](float t) {
            timer.setPercentage(mix(start, to, t));
        };
    });
}

}  // namespace

Action* tween(float seconds, std::function<Step(Node&)> prepare) {
    return make<Tween>(seconds, std::move(prepare));
}

Action* moveTo(float seconds, Point position) {
    return change(seconds, &Node::position, &Node::setPosition, position);
}

// No jumps and no height leave a straight move, which still adds up with other relative ones.
Action* moveBy(float seconds, Point offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action* jumpBy(float seconds, Point offset, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return hop(node, offset, height, jumps); });
}

Action* jumpTo(float seconds, Point position, float height, int jumps) {
    // The offset is measured once, at the beginning, so any other move during the run shifts the
    // landing place too.
    return tween(seconds, [=](Node& node) { return hop(node, position - node.position(), height, jumps); });
}

Action* curveTo(float seconds, Point control1, Point control2, Point position) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            const float u = 1 - t;
            // A cubic Bézier curve. The four weights add up to 1: at half time they are 1/8, 3/8,
            // 3/8 and 1/8.
            node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                             position * (t * t * t));
        };
    });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Point{scale, scale});
}

Action* scaleTo(float seconds, Point scale) {
    return change<Point>(seconds, &Node::scale, &Node::setScale, scale);
}

Action* rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // Restates the present angle as the equal one within half a turn of the goal, so that the
        // turn takes the short way and ends on `degrees` itself. From 350 to 10 the remainder is
        // 20: the node is set to -10 and turns by 20.
        node.setRotation(degrees - std::remainder(degrees - node.rotation(), 360.0f));
        return turn(node, degrees - node.rotation());
    });
}

Action* rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turn(node, degrees); });
}

Action* fadeTo(float seconds, int opacity) {
    return change(seconds, &Node::opacity, &Node::setOpacity, opacity);
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, Opaque);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* tintTo(float seconds, Color color) {
    return change(seconds, &Node::color, &Node::setColor, color);
}

Action* progressTo(float seconds, float percentage) {
    return progress(seconds, std::nullopt, percentage);
}

Action* progressFromTo(float seconds, float from, float to) {
    return progress(seconds, from, to);
}

Action* playFrames(const std::vector<SpriteFrame*>& frames, float secondsEach) {
    // With no frames the upper bound of the clamp below would be -1, under its lower one.
    if (frames.empty())
        return delay(0);
    const int count = static_cast<int>(frames.size());
    // The action may start long after this frame ends, so it holds the sprite frames itself.
    const std::vector<Ptr<SpriteFrame>> kept(frames.begin(), frames.end());
    return tween(secondsEach * count, [=](Node& node) {
        return [=, &sprite = dynamic_cast<Sprite&>(node)](float t) {
            // Equal shares of the time: of 4 frames, t = 0.5 shows index 2. At t = 1 the product
            // is 4, which the clamp brings back to 3.
            sprite.setFrame(kept[std::clamp(static_cast<int>(t * count), 0, count - 1)]);
        };
    });
}

Action* delay(float seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action* call(std::function<void()> task) {
    return instant([task = std::move(task)](Node&) { task(); });
}

Action* show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::act
