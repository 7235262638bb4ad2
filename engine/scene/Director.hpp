#pragma once

#include <memory>

#include "engine/render/Canvas.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Surface.hpp"

namespace engine {

/// Which side of the design size the window keeps; the other follows the window's shape.
enum class Fit { FixedHeight, FixedWidth };

/// Runs the scenes, one frame at a time.
class Director {
public:
    Surface* surface() const { return surface_.get(); }
    void setSurface(std::unique_ptr<Surface> surface) { surface_ = std::move(surface); }

    /// Fixes the size of the window in points, from the present shape of the surface.
    void setDesignSize(Size design, Fit fit);
    Size windowSize() const { return windowSize_; }
    Fit fit() const { return fit_; }

    /// Pixels of the loaded pictures to a point.
    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// `scene` takes over at the end of this frame's step, with its transition if it replaces another.
    void runScene(Scene* scene) { next_ = scene; }
    /// During a transition, the scene that comes in.
    Scene* runningScene() const { return running_; }
    bool isInTransition() const { return leaving_ != nullptr; }

    /// While the animation is stopped the frame loop draws nothing, and steps only when a task or an event
    /// comes for it.
    void setAnimating(bool animating) { animating_ = animating; }
    bool isAnimating() const { return animating_; }

    /// Asks the frame loop to end.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// The loop has ended as asked: a later run goes on until it is asked again.
    void endDone() { ended_ = false; }

    /// Moves the clock, delivers what other threads posted, steps the actions and changes the scene.
    void step(float seconds);
    /// Moves the clock and steps the actions without delivering anything: after a long wait, the time
    /// passed belongs to what was under way, not to what the tasks that came meanwhile are about to start.
    void passTime(float seconds);

    /// What the screen shows now.
    const Canvas& record();
    /// Hands the frame to the surface unless it equals the last one. True when it did.
    bool draw();
    /// The surface has lost its picture.
    void redraw() { shown_ = {}; }

private:
    void startNextScene();
    void finishTransition();
    void recordTransition(float progress);

    std::unique_ptr<Surface> surface_;
    Size windowSize_{480, 320};
    Fit fit_ = Fit::FixedWidth;
    float contentScale_ = 1;
    float frameInterval_ = 1.0f / 60;
    bool animating_ = true;
    bool ended_ = false;

    Ptr<Scene> running_;
    Ptr<Scene> next_;
    Ptr<Scene> leaving_;
    float transitionElapsed_ = 0;

    Canvas canvas_;
    Canvas shown_;
};

Director& director();

/// The window in points.
inline Size windowSize() {
    return director().windowSize();
}

}  // namespace engine
