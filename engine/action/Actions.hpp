#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.hpp"
#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"

/// The ready-made actions. Times are in seconds; each starts from where its node is when its turn comes.
namespace engine::act {

Action* moveTo(float seconds, Point position);
/// Adds to whatever else moves the node meanwhile, like `jumpBy`.
Action* moveBy(float seconds, Point offset);
Action* jumpBy(float seconds, Point offset, float height, int jumps);
Action* jumpTo(float seconds, Point position, float height, int jumps);
/// Along the cubic Bezier curve with these two control points.
Action* curveTo(float seconds, Point control1, Point control2, Point position);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, Point scale);
/// The shorter way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);

Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color color);

/// For a `ProgressTimer`.
Action* progressTo(float seconds, float percentage);
Action* progressFromTo(float seconds, float from, float to);
/// For a `Sprite`.
Action* playFrames(const std::vector<SpriteFrame*>& frames, float secondsEach);

Action* delay(float seconds);
Action* call(std::function<void()> task);
Action* show();
Action* hide();
Action* removeSelf();

/// Any other change: `prepare` looks at the node when the action begins, and returns what to do at each
/// progress.
using Step = std::function<void(float progress)>;
Action* tween(float seconds, std::function<Step(Node&)> prepare);

Action* sequence(const std::vector<Action*>& actions);
Action* together(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
/// Runs on its own, never as a part of another action.
Action* forever(Action* action);
/// Runs `action` on another node, while following the pauses and stops of the node that runs this.
Action* on(Node* node, Action* action);

/// Shows `action` only where the engine's clock reaches a whole step of `1 / stepsPerSecond`, and at its end,
/// which comes when the action's own would. Everything of one rate changes on the same frames and the frames
/// between draw nothing: for animations that only keep a screen alive. As a round of `forever` it is held
/// from the start of each round to the next step, and shows each round's end on time, so a loop that ends at
/// rest changes only at steps.
Action* paced(Action* action, float stepsPerSecond);
/// Steps a second of the paced animations, chosen by eye.
namespace pace {
/// Stars that twinkle.
constexpr float Sparkle = 15;
/// A hand or an arrow that points the way. It may be all that moves on a screen that waits for the player.
constexpr float Pointer = 10;
/// A bar or a ring that counts a turn down.
constexpr float Countdown = 10;
}  // namespace pace

Action* easeIn(Action* action);
Action* easeOut(Action* action);
Action* easeInOut(Action* action);
/// Overshoots once and comes back.
Action* backOut(Action* action);
Action* elasticOut(Action* action, float period = 0.3f);
Action* elasticInOut(Action* action, float period = 0.45f);

}  // namespace engine::act
