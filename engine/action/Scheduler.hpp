#pragma once

#include "engine/Forward.hpp"

namespace engine {

/// Steps the running nodes that have actions or updates, and no others.
class Scheduler {
public:
    /// Takes `node` on if it has anything to step.
    static void watch(Node* node);

    static void step(float seconds);
    /// Lets go of the nodes that have nothing left to step. A node that stopped after the step, as a scene
    /// that was replaced does, is then freed at the end of the frame like any other.
    static void releaseIdle();
};

}  // namespace engine
