/*
 * Passes the table's frames to the seated player, or keeps them from `arrive` until
 * `releaseFrames` sends them on in order.
 */
#include "server/table/Seat.hpp"

namespace korvani::server {

void Seat::send(const Frame& frame) {
    if (!player || isAway)
        return;
    if (held_)
        held_->push_back(frame);
    else
        player->send(frame);
}

void Seat::arrive(Timeline& timeline, double seconds) {
    isAway = false;
    reminder.cancel();
    held_.emplace();
    release_ = timeline.after(seconds, [this] { releaseFrames(); });
}

void Seat::releaseFrames() {
    release_.cancel();
    // `held_` is emptied first, or `send` would hold them again.
    for (const Frame& frame : std::exchange(held_, {}).value_or(std::vector<Frame>()))
        send(frame);
}

}  // namespace korvani::server
