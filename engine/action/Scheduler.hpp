#pragma once

#include "engine/Forward.hpp"

namespace engine {

/// Steps the running nodes that have actions or updates, and no others.
class Scheduler {
public:
    /// Takes `node` on if it has anything to step.
    static void watch(Node* node);

    static void step(float seconds);
};

}  // namespace engine
