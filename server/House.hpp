#pragma once

#include "server/Venue.hpp"
#include "server/accounts/Sessions.hpp"
#include "server/lobby/Lobby.hpp"

namespace korvani::server {

/// The whole of the server but its sockets: requests go in, time is advanced, frames come out.
class House {
public:
    /// Throws when the database cannot be used.
    House(Config config, Outlet outlet);

    void receive(ConnectionId connection, const Request& request);
    void disconnect(ConnectionId connection) { sessions_.end(connection); }
    void advance(double seconds) { venue_.timeline.advance(seconds); }

    Venue& venue() { return venue_; }
    Lobby& lobby() { return lobby_; }
    const Sessions& sessions() const { return sessions_; }

private:
    void serve(Player& player, const Request& request);
    void refuseStranger(ConnectionId connection, const Request& request);

    Outlet outlet_;
    Venue venue_;
    Lobby lobby_{venue_};
    Sessions sessions_{venue_, outlet_};
};

}  // namespace korvani::server
