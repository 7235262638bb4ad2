#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Node.hpp"

namespace korvani {

/// Where the layout put the children of one node.
class ChildPositions {
public:
    void remember(const engine::Node& parent) {
        places_.clear();
        for (engine::Node* child : parent.children())
            places_.emplace_back(child, child->position());
    }

    /// Leaves alone the children that have come since, and those that have moved to another parent.
    void restore(const engine::Node& parent) const {
        for (const auto& [child, position] : places_) {
            if (child->parent() == &parent)
                child->setPosition(position);
        }
    }

private:
    std::vector<std::pair<engine::Ptr<engine::Node>, engine::Point>> places_;
};

}  // namespace korvani
