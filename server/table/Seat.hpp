#pragma once

#include <optional>
#include <vector>

#include "server/accounts/Player.hpp"
#include "server/base/Timeline.hpp"

namespace korvani::server {

/// A place at a table, and the way from the table to whoever sits there.
class Seat {
public:
    bool isFree() const { return !player && !isLocked; }

    void send(const Frame& frame);

    /// The player's client is opening the table. It would miss or undo what it heard in the next `seconds`,
    /// so the frames wait that long.
    void arrive(Timeline& timeline, double seconds);
    void releaseFrames();

    Player* player = nullptr;
    bool isLocked = false;
    bool isReady = false;

    /// The player's client is not showing the table, and is sent nothing.
    bool isAway = false;

    /// The client last came by a restore. It takes touches before it has rebuilt the table, so a request of
    /// its own does not show that it is ready for the frames.
    bool wasRestored = false;

    // Why the player must go when the hand ends.
    bool isKicked = false;
    bool isAbandoned = false;

    /// What happens next to this player, if nothing else does.
    Timer reminder;

private:
    std::optional<std::vector<Frame>> held_;
    Timer release_;
};

}  // namespace korvani::server
