#pragma once

#include "engine/scene/Node.hpp"

namespace engine {

/// However small a control is drawn, a finger gets this many points each way to hit it.
constexpr float SmallestTouchTarget = 26;

inline bool hitsControl(const Node& control, Point world) {
    const Rect drawn = control.worldBounds();
    const Size target{std::max(drawn.size.width, SmallestTouchTarget),
                      std::max(drawn.size.height, SmallestTouchTarget)};
    return Rect{drawn.centre() - target.centre(), target}.contains(world);
}

}  // namespace engine
