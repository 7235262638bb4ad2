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
    void disconnect(ConnectionId connection);
    void advance(double seconds);

    /// Before a stop: stores the results that wait, and what the hands in play have moved so far, if the file
    /// takes them within `seconds`, and shows every result that is stored, at once. From then on the house
    /// hears nothing, and its clock stands still, so that it neither sends nor stores anything more.
    void close(double seconds);

    Venue& venue() { return venue_; }
    Lobby& lobby() { return lobby_; }
    const Sessions& sessions() const { return sessions_; }

private:
    void serve(Player& player, const Request& request);
    void refuseStranger(ConnectionId connection, const Request& request);

    Outlet outlet_;
    bool isClosed_ = false;
    Venue venue_;
    Lobby lobby_{venue_};
    Sessions sessions_{venue_, outlet_};
};

}  // namespace korvani::server
