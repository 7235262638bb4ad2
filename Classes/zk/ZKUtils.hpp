#pragma once

#include <functional>
#include <vector>

#include "engine/Forward.hpp"

namespace zk {

/// Calls `function` on `node`, then on each child's tree in turn.
void doRecursively(engine::Node* node, const std::function<void(engine::Node*)>& function);

/// Every node below `node`. The deeper ones come first, those of later children before those of earlier.
std::vector<engine::Node*> getChildren(const engine::Node* node);

namespace ZKUtils {

void pauseAll(engine::Node* node);
void resumeAll(engine::Node* node);

constexpr auto getDescendant = getChildren;

}  // namespace ZKUtils
}  // namespace zk
