/*
 * Keeps the life of an action: begin ties it to a node, advance turns the time passed into
 * progress, and end unties it.
 */
#include "engine/action/Action.hpp"

namespace engine {

void Action::begin(Node& target) {
    target_ = &target;
    elapsed_ = 0;
    onBegin();
}

void Action::advance(float seconds) {
    elapsed_ += seconds;
    const bool over = elapsed_ + TimeTolerance >= duration_;
    seek(over ? 1 : static_cast<float>(elapsed_ / duration_));
    if (over)
        end();
}

void Action::seek(float progress) {
    if (isActive())
        update(progress);
}

void Action::end() {
    if (!isActive())
        return;
    onEnd();
    // Cleared after onEnd, which may still use target().
    target_ = nullptr;
}

}  // namespace engine
