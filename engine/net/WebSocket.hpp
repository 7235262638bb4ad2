#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// One connection to a "ws://" address. The traffic runs on a worker thread; every call is made, and
/// every notice arrives, on the main thread. No call waits for the peer.
///
/// A connection ends with exactly one notice, `onError` if it could not be opened and `onClose`
/// otherwise, and nothing follows that. A notice may close or destroy the socket.
///
/// On the engine's clock, an attempt that has not opened within 10 s fails with `TimedOut`. An open socket
/// pings the peer every 5 s, and closes once 15 s have passed since a ping that nothing from the peer has
/// followed.
class WebSocket {
public:
    enum class State { Connecting, Open, Closed };
    enum class Error { BadAddress, ConnectionFailed, TimedOut };

    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void onOpen(WebSocket& socket) = 0;
        /// Text and binary messages alike.
        virtual void onMessage(WebSocket& socket, const std::string& data) = 0;
        virtual void onClose(WebSocket& socket) = 0;
        virtual void onError(WebSocket& socket, Error error) = 0;
    };

    /// Starts to connect. `delegate` must outlive the socket, and hears nothing before this returns.
    WebSocket(Delegate& delegate, const std::string& url);
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    /// Ends the connection without a notice.
    ~WebSocket();  // NOLINT(bugprone-exception-escape)

    /// The state that the last notice told of.
    State state() const { return state_; }

    /// Sends one text message, or drops it when the socket is not open.
    void send(std::string text);

    /// Unless the socket is closed already, reports `onClose` inside this call. What was sent before
    /// still goes out.
    void close();

private:
    class Connection;

    void opened();
    /// Something came from the peer.
    void heard();
    void keepAlive();
    void fail(const std::string& reason, Error error);
    /// Runs `step` after that long on the engine's clock, unless the socket has ended by then.
    void after(double seconds, std::function<void(WebSocket&)> step);
    void disconnect();

    Delegate& delegate_;
    State state_ = State::Connecting;
    std::shared_ptr<WebSocket*> handle_;  ///< Notices reach the socket only while this is held.
    std::shared_ptr<Connection> connection_;
    std::optional<std::int64_t>
        unansweredSince_;  ///< When the first ping went out that nothing has followed.
};

}  // namespace engine
