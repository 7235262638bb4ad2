#pragma once

#include "engine/base/Geometry.hpp"

namespace engine {

/// The finger, in world space.
struct Touch {
    Point location;
    Point previous;
    Point start;
};

/// A node's answer to a new touch. Only those that claim it hear of its moves and its end.
enum class Claim {
    None,
    Shared,   ///< The nodes beneath are asked too.
    Swallow,  ///< The nodes beneath never learn of it.
};

}  // namespace engine
