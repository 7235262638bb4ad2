#pragma once

#include "engine/scene/Node.hpp"

namespace engine {

enum class Transition { None, Fade, MoveInFromLeft, MoveInFromRight };

/// The root of what is on screen, as large as the window.
class Scene : public Node {
public:
    Scene();

    /// How this scene takes the place of the one before it. Returns the scene.
    Scene* withTransition(Transition transition, float seconds);

    Transition transition() const { return transition_; }
    float transitionSeconds() const { return transitionSeconds_; }

private:
    Transition transition_ = Transition::None;
    float transitionSeconds_ = 0;
};

}  // namespace engine
