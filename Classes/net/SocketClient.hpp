#pragma once

#include <functional>
#include <memory>
#include <string>

namespace korvani {

/// The one connection to the game server. It opens only when asked to, and raises
/// `event::ServerConected`, `event::ServerLostConnect` and `event::ServerConectError`.
class SocketClient {
public:
    /// What carries the bytes of one connection. It reports back through the four notices below.
    class Link {
    public:
        virtual ~Link() = default;
        virtual bool isOpen() const = 0;
        virtual void send(const std::string& bytes) = 0;
        /// Unless the link is closed already, reports `onClose` inside this call.
        virtual void close() = 0;
    };
    using Dialer = std::function<std::unique_ptr<Link>(SocketClient&)>;

    static SocketClient* getInstance();

    /// Drops the present link without a notice, and makes later ones with `dialer`. An empty one means a
    /// WebSocket to the server of the settings.
    void setDialer(Dialer dialer);

    /// Closes the present connection and starts a new one.
    void reconect();
    void disconect();
    /// Drops the present connection without a notice.
    void abandon();
    bool isAvaliable() const;

    /// The outcome of the last `reconect` is still open.
    bool isConnecting() const { return connecting_; }

    /// Counts the connections started, so that what went out on one can be told from the next.
    unsigned connectionNumber() const { return connections_; }

    /// Drops the frame while the connection is not open.
    void send(const std::string& frame);

    void onOpen();
    void onMessage(const std::string& bytes);
    void onClose();
    void onError();

private:
    SocketClient() = default;

    Dialer dialer_;
    std::unique_ptr<Link> link_;
    bool connecting_ = false;
    unsigned connections_ = 0;
};

}  // namespace korvani
