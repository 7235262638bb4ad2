/*
 * Fits widgets to the window by passing the call down the tree and restoring noted children to
 * their fractions of the width.
 */
#include "Classes/lobby/tables/TableNode.hpp"

namespace korvani {

using namespace engine;

void TableNode::updateUIUX() {
    for (Node* child : childList()) {
        if (auto* widget = dynamic_cast<TableNode*>(child))
            widget->updateUIUX();
    }
}

void TableNode::initPercentX(const std::vector<Node*>& nodes) {
    // A node at 115 of 460 is noted as 0.25, so a width of 920 puts it at 230.
    for (Node* node : nodes)
        placements_.push_back({node, node->position().x / size().width});
}

void TableNode::updatePositionX() {
    for (const auto& [node, fraction] : placements_)
        node->setX(fraction * size().width);
}

}  // namespace korvani
