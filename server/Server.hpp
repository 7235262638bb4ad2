#pragma once

#include <string>

#include "server/House.hpp"
#include "server/net/Guard.hpp"

namespace korvani::server {

/// The house behind its port. It has no thread and no clock of its own: its owner polls the sockets and
/// advances the house. The frame codec is that of `platform::settings()`.
class Server : private Sockets::Delegate {
public:
    /// Throws when it cannot listen or cannot use the database.
    explicit Server(const Config& config);

    House& house() { return house_; }
    Sockets& sockets() { return sockets_; }

    /// What a client connects to.
    std::string url() const;

    /// Before the end: shows the players every result that is stored, and gives their clients a moment to
    /// read it and all else they have been sent. It takes 15 seconds at most.
    void stop();

private:
    void onOpen(ConnectionId connection, const std::string& address) override;
    void onMessage(ConnectionId connection, const std::string& message) override;
    void onClose(ConnectionId connection) override;
    bool isSignedIn(ConnectionId connection) const override { return house_.sessions().playerOn(connection); }
    void send(ConnectionId connection, const Frame& frame);

    std::string address_;
    Sockets sockets_;
    House house_;
    Guard guard_;
};

}  // namespace korvani::server
