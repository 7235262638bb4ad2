/*
 * Walks node trees depth first, to pause or resume a node with all below it, or to list its
 * descendants.
 */
#include "Classes/zk/ZKUtils.hpp"

#include "engine/scene/Node.hpp"

namespace zk {

using engine::Node;

void doRecursively(Node* node, const std::function<void(Node*)>& function) {
    function(node);
    for (Node* child : node->children())
        doRecursively(child, function);
}

std::vector<Node*> getChildren(const Node* node) {
    std::vector<Node*> found;
    for (Node* child : node->children()) {
        found.push_back(child);
        const std::vector<Node*> below = getChildren(child);
        // Inserting at the front sets the order: children A (with child a) and B (with child b)
        // give b, a, A, B.
        found.insert(found.begin(), below.begin(), below.end());
    }
    return found;
}

void ZKUtils::pauseAll(Node* node) {
    doRecursively(node, &Node::pause);
}

void ZKUtils::resumeAll(Node* node) {
    doRecursively(node, &Node::resume);
}

}  // namespace zk
