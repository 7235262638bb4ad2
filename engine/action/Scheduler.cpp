#include "engine/action/Scheduler.hpp"

#include "engine/scene/Node.hpp"

namespace engine {
namespace {

std::vector<Ptr<Node>>& watched() {
    // Never destroyed: the nodes in it are still running when the process ends.
    static auto& nodes = *new std::vector<Ptr<Node>>;
    return nodes;
}

}  // namespace

void Scheduler::watch(Node* node) {
    if (node->needsSteps() && !std::exchange(node->scheduled_, true))
        watched().emplace_back(node);
}

void Scheduler::step(float seconds) {
    // Nodes that join during the step wait for the next one.
    const std::size_t count = watched().size();
    for (std::size_t index = 0; index < count; ++index)
        watched()[index]->step(seconds);
    releaseIdle();
}

void Scheduler::releaseIdle() {
    for (Node* node : watched())
        node->scheduled_ = node->needsSteps();
    std::erase_if(watched(), [](Node* node) { return !node->scheduled_; });
}

}  // namespace engine
