#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Limits.hpp"

namespace korvani::server {

using ConnectionId = std::uint64_t;

/// How much of the server one peer may take.
struct ConnectionRules {
    /// Once they are all taken, a newcomer takes the place of the oldest connection that has not signed in.
    std::size_t connections = engine::limits::Connections;

    /// 0 for no cap.
    std::size_t connectionsPerAddress = 0;
    bool exemptsLoopback = true;

    /// A message that has begun must have arrived whole within this time; 0 for no limit.
    double messageSeconds = 10;

    /// The clock of `messageSeconds`; real time when empty.
    std::function<double()> clock;
};

/// The listening port and its WebSocket connections. A plain HTTP request to the port, which is how the
/// client probes the network, is answered with success. It has no thread: everything happens in `poll`.
class Sockets {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;

        /// The WebSocket handshake is done. `address` is the peer's, such as "127.0.0.1".
        virtual void onOpen(ConnectionId /*connection*/, const std::string& /*address*/) {}
        virtual void onMessage(ConnectionId connection, const std::string& message) = 0;
        virtual void onClose(ConnectionId connection) = 0;

        /// A connection that has signed in is never dropped to make room for a newcomer.
        virtual bool isSignedIn(ConnectionId /*connection*/) const { return false; }
    };

    /// Port 0 takes a free one. Throws when it cannot listen.
    Sockets(const std::string& address, int port, Delegate& delegate, ConnectionRules rules = {});
    ~Sockets();

    static bool isLoopback(const std::string& address);

    /// Raises the process's limit on open files as far as it may go, and gives the number of connections
    /// that it leaves room for.
    static std::size_t raiseFileLimit();

    int port() const;

    /// The number of messages sent and received so far.
    std::uint64_t traffic() const;

    /// Waits at most `seconds` of real time for traffic, and handles what there is.
    void poll(double seconds);

    /// Never waits. A peer that leaves too much unread is cut.
    void send(ConnectionId connection, std::string message);

    /// Drops the connection without a goodbye. The delegate hears of it in a later `poll`.
    void cut(ConnectionId connection);

    /// The number of connections, whatever their state.
    std::size_t size() const;

    /// Polls until every peer has read all that was sent to it and has nothing more on its way. False
    /// when that takes more than `seconds` of real time.
    bool settle(double seconds);

private:
    class Connection;
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace korvani::server
