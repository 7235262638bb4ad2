#pragma once

#include <functional>

#include "Classes/zk/CallbackList.hpp"
#include "engine/scene/Scene.hpp"

namespace korvani {

constexpr float TransitionSceneTime = 0.4f;

/// The base of every screen: the content that `runScene` puts into a scene of its own.
class BaseScene : public engine::Node {
public:
    using Callback = std::function<void()>;

    /// Takes the place of the running screen, with this screen's transition if `animated`.
    virtual void runScene(bool animated);

    /// The callbacks run by ascending order at every transition, with or without an animation, until cleared.
    void addEndEnterTransitionCallback(Callback callback, int order = 0) {
        entered_.add(std::move(callback), order);
    }
    void addBeginExitTransitionCallback(Callback callback, int order = 0) {
        leaving_.add(std::move(callback), order);
    }
    BaseScene* clearTransitionAction();

protected:
    /// Gives `scene` this screen's transition.
    virtual engine::Scene* getTransition(engine::Scene* scene) = 0;
    /// Not called while a dialog pauses the screen.
    virtual void onKeyBack() = 0;

    void onEnter() override;
    void onEntered() override;
    void onLeaving() override { invokeBeginExitTransitionCallbacks(); }

private:
    void invokeEndEnterTransitionCallbacks() const { entered_.invoke(); }
    void invokeBeginExitTransitionCallbacks() const { leaving_.invoke(); }

    zk::CallbackList<> entered_;
    zk::CallbackList<> leaving_;
};

}  // namespace korvani
