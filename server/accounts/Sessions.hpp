#pragma once

#include <functional>
#include <map>

#include "server/accounts/Roster.hpp"
#include "server/net/Sockets.hpp"

namespace korvani::server {

struct Venue;

/// Carries a frame to the client at the other end of a connection.
using Outlet = std::function<void(ConnectionId, const Frame&)>;

/// Who is signed in on which connection. A client's word on who it is cannot be verified with the service
/// that signed it in, so an account is kept for whoever brings the token that came with its registration.
class Sessions {
public:
    Sessions(Venue& venue, Outlet outlet) : venue_(venue), outlet_(std::move(outlet)) {}

    /// Null until the connection has signed in.
    Player* playerOn(ConnectionId connection) const;

    /// 0 while the player is not signed in.
    ConnectionId connectionOf(const Player& player) const;

    /// A request to the Author module.
    void handle(ConnectionId connection, const Request& request);

    /// The connection's player, if any, keeps his seat.
    void end(ConnectionId connection);

    /// Of all that a profile update carries, only the avatar can change.
    void updateProfile(Player& player, const Request& request);

private:
    void logIn(ConnectionId connection, const Request& request);
    void enrol(ConnectionId connection, const Request& request);
    void logOut(ConnectionId connection, const Request& request);
    void start(ConnectionId connection, Player& player, const Request& request);

    Venue& venue_;
    Outlet outlet_;
    std::map<ConnectionId, Player*> players_;
};

}  // namespace korvani::server
