#pragma once

#include <cstdint>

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

    /// Tells this scene from every other of the process, also from one that stood at the same address.
    std::uint64_t serial() const { return serial_; }

private:
    std::uint64_t serial_;
    Transition transition_ = Transition::None;
    float transitionSeconds_ = 0;
};

}  // namespace engine
