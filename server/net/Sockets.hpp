#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace korvani::server {

using ConnectionId = std::uint64_t;

/// The listening port and its WebSocket connections. A plain HTTP request to the port, which is how the
/// client probes the network, is answered with success. It has no thread: everything happens in `poll`.
class Sockets {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void onMessage(ConnectionId connection, const std::string& message) = 0;
        virtual void onClose(ConnectionId connection) = 0;
    };

    /// Port 0 takes a free one. Throws when it cannot listen.
    Sockets(const std::string& address, int port, Delegate& delegate);
    ~Sockets();

    static bool isLoopback(const std::string& address);

    int port() const;

    /// The number of messages sent and received so far.
    std::uint64_t traffic() const;

    /// Waits at most `seconds` of real time for traffic, and handles what there is.
    void poll(double seconds);

    /// Never waits. A peer that leaves too much unread is cut.
    void send(ConnectionId connection, std::string message);

    /// Drops the connection without a goodbye. The delegate hears of it in a later `poll`.
    void cut(ConnectionId connection);

    /// Polls until every peer has read all that was sent to it and has nothing more on its way. False
    /// when that takes more than `seconds` of real time.
    bool settle(double seconds);

private:
    class Connection;
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace korvani::server
