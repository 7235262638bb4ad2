/*
 * Advances the clock, posted tasks, actions and scene changes once per frame, and hands a picture
 * to the surface only when it differs from the last. A requested scene waits in `next_` until the
 * end of a step, then becomes `running_`, while the one it replaces stays in `leaving_` for as
 * long as the newcomer's transition lasts. Frames are recorded into `canvas_` and compared with
 * `shown_`. The surface must be set before the design size is fixed or a frame recorded.
 */
#include "engine/scene/Director.hpp"

#include "engine/action/Scheduler.hpp"
#include "engine/base/Clock.hpp"
#include "engine/base/MainLoop.hpp"
#include "engine/input/Input.hpp"

namespace engine {
namespace {

void retire(Scene* scene) {
    // The caller is about to drop its reference, yet the exit hooks and the rest of the step may
    // still use the scene.
    keepForFrame(scene);
    scene->exit();
    scene->stopActionsDeep();
}

}  // namespace

Director& director() {
    // Never destroyed: its scenes and its window last as long as the process.
    static Director& shared = *new Director;
    return shared;
}

void Director::setDesignSize(Size design, Fit fit) {
    const Size pixels = surface_->pixelSize();
    fit_ = fit;
    // With a 480x320 design on 1920x1080 pixels, FixedHeight gives about 569x320 points and
    // FixedWidth gives 480x270.
    windowSize_ = fit == Fit::FixedHeight ? Size{pixels.width * design.height / pixels.height, design.height}
                                          : Size{design.width, pixels.height * design.width / pixels.width};
}

void Director::step(float seconds) {
    clock::advance(seconds);
    mainloop::runPending();
    Scheduler::step(seconds);

    transitionElapsed_ += seconds;
    // A newly requested scene cuts the transition short: `startNextScene` overwrites `leaving_`,
    // so the scene held there must have exited first.
    if (leaving_ && (next_ || transitionElapsed_ + TimeTolerance >= running_->transitionSeconds()))
        finishTransition();
    if (next_)
        startNextScene();
    Scheduler::releaseIdle();
    releaseFrameObjects();
}

void Director::passTime(float seconds) {
    clock::advance(seconds);
    Scheduler::step(seconds);
    transitionElapsed_ += seconds;
}

void Director::startNextScene() {
    input().cancelTouch();
    // Emptied before any hook runs, so a scene requested from within `enter` stays in `next_` for
    // the following step.
    const Ptr<Scene> scene = std::move(next_);
    if (running_) {
        running_->beginLeaving();
        if (scene->transition() == Transition::None)
            retire(running_);
        else
            leaving_ = running_;
    }
    running_ = scene;
    transitionElapsed_ = 0;
    scene->enter();
    // With a transition under way, `finishTransition` makes this call instead.
    if (!leaving_)
        scene->finishEntering();
}

void Director::finishTransition() {
    retire(std::exchange(leaving_, nullptr));
    running_->finishEntering();
}

const Canvas& Director::record() {
    canvas_.begin(windowSize_, viewportIn(surface_->pixelSize(), windowSize_));
    if (leaving_)
        recordTransition(transitionElapsed_ / running_->transitionSeconds());
    else if (running_)
        running_->visit(canvas_, {}, 1);
    return canvas_;
}

void Director::recordTransition(float progress) {
    if (running_->transition() == Transition::Fade) {
        (progress < 0.5f ? leaving_ : running_)->visit(canvas_, {}, 1);
        // The black cover peaks at progress 0.5, just where the scenes are exchanged; at 0.25 it
        // is half opaque.
        canvas_.fill({}, {{}, windowSize_}, Rgba::of(colors::Black, 1 - std::abs(2 * progress - 1)));
        return;
    }
    const float side = running_->transition() == Transition::MoveInFromLeft ? -1 : 1;
    // Squaring slows the scene as it arrives: halfway through, only a quarter of the width is
    // left, 120 points of 480.
    const Point offset{side * windowSize_.width * (1 - progress) * (1 - progress), 0};
    leaving_->visit(canvas_, {}, 1);
    canvas_.pushClip({offset, windowSize_});
    running_->visit(canvas_, {.origin = offset}, 1);
    canvas_.popClip();
}

bool Director::draw() {
    if (record().looksLike(shown_))
        return false;
    // The damage needs the old picture, so it is worked out before the swap.
    surface_->show(canvas_, damageBetween(shown_, canvas_));
    std::swap(canvas_, shown_);
    return true;
}

}  // namespace engine
