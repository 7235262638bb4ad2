#pragma once

#include <deque>
#include <string>

#include "Classes/ui/SingletonNode.hpp"

namespace korvani {

/// The queue of toasts. They start half a second apart, and wait while no scene is running.
class NotifySystem final : public SingletonNode {
public:
    NotifySystem() { startUpdates(); }

    static NotifySystem* getInstance() { return instanceOf<NotifySystem>(); }

    /// A text with nothing to read opens no box.
    void notify(const std::string& text);
    /// The message of a result code.
    void notify(int code);
    /// The toasts still to show.
    std::size_t waiting() const { return queue_.size(); }

private:
    void update(float seconds) override;

    std::deque<std::string> queue_;
};

/// Queues a text, or the message of a result code.
template <class Message>
void toast(const Message& message) {
    NotifySystem::getInstance()->notify(message);
}

}  // namespace korvani
