#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "server/Config.hpp"
#include "server/base/RateLimit.hpp"
#include "server/base/Timeline.hpp"
#include "server/net/Frame.hpp"
#include "server/net/Sockets.hpp"

namespace korvani::server {

class Sessions;
struct Player;

/// How much and how often each connection may ask, on the house's clock. What is beyond its share is
/// dropped; a connection that keeps flooding, or that has not signed in in time, is closed. What the other
/// players hear of (chat, thrown items, invitations) is shared out to each account instead, so that signing
/// in again buys no more of it.
class Guard {
public:
    using Closer = std::function<void(ConnectionId)>;

    Guard(const Config& config, Timeline& timeline, const Sessions& sessions, Closer close);

    void open(ConnectionId connection, const std::string& address);
    void close(ConnectionId connection) { shares_.erase(connection); }

    /// False for a request to drop.
    bool admits(ConnectionId connection, const Request& request);

    /// The connection's player has no account, and a person is choosing a name for it. That time is given
    /// once to each connection.
    void awaitName(ConnectionId connection);

    /// An address may create only so many accounts in a while.
    bool mayRegister(ConnectionId connection);
    void noteRegistration(ConnectionId connection);

private:
    struct Share {
        std::string address;
        RateLimit requests;

        /// Each dropped request takes one of these. A connection that has none left is closed.
        RateLimit patience;
        Timer signInCheck;
        bool hasAwaitedName = false;
    };

    struct Allowance {
        RateLimit chat;
        RateLimit throws;
        RateLimit invitations;
    };

    void watchSignIn(ConnectionId connection, bool wasSignedOut, long long seconds);
    RateLimit* limitFor(ConnectionId connection, const Request& request);
    bool isExempt(const std::string& address) const;

    std::size_t recentRegistrationsFrom(const std::string& address);
    void forgetOldRegistrations();

    const Config& config_;
    Timeline& timeline_;
    const Sessions& sessions_;
    Closer close_;
    std::map<ConnectionId, Share> shares_;
    /// Each account's, once it has asked for any of it. The accounts are in memory anyway.
    std::map<const Player*, Allowance> allowances_;
    /// The times of each address's recent registrations, the oldest first.
    std::map<std::string, std::deque<double>> registrations_;
};

}  // namespace korvani::server
