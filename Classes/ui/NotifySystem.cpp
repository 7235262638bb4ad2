/*
 * Queues texts and opens at most one toast per update, dropping blank texts on entry.
 */
#include "Classes/ui/NotifySystem.hpp"

#include "Classes/ui/CodeMessage.hpp"
#include "Classes/ui/RepeatGate.hpp"
#include "Classes/ui/widgets/NotifyNode.hpp"
#include "engine/scene/Director.hpp"

namespace korvani {
namespace {

constexpr long long MicrosecondsBetweenToasts = 500'000;
constexpr float ToastSeconds = 3;

}  // namespace

void NotifySystem::notify(const std::string& text) {
    if (text.find_first_not_of(" \t\n") != std::string::npos)
        queue_.push_back(text);
}

void NotifySystem::notify(int code) {
    notify(codeMessage(code));
}

void NotifySystem::update(float) {
    // The gate is asked last because a pass moves its mark; asked with an empty queue, it could
    // delay the next toast by half a second.
    if (queue_.empty() || !engine::director().runningScene() ||
        !RepeatGate::pass("NotifySystem", MicrosecondsBetweenToasts))
        return;
    if (NotifyNode* node = NotifyNode::openNode())
        node->show(queue_.front(), ToastSeconds);
    // Removed even when no box opened, so that one failure does not block the queue.
    queue_.pop_front();
}

}  // namespace korvani
