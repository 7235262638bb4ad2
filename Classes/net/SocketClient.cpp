/*
 * Keeps the one connection to the game server and carries frames over it. `send` encodes a frame
 * for the link; `onMessage` decodes what arrives and hands its parts to ModuleManager. The link
 * reports opening, closing and errors back to the client, which settles its own state and then
 * raises the matching application event.
 */
#include "Classes/net/SocketClient.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/net/EncryptionUtils.hpp"
#include "Classes/net/ModuleManager.hpp"
#include "Classes/net/ParseUtils.hpp"
#include "engine/net/WebSocket.hpp"
#include "platform/Settings.hpp"

namespace korvani {
namespace {

using engine::WebSocket;

class WebSocketLink : public SocketClient::Link, WebSocket::Delegate {
public:
    explicit WebSocketLink(SocketClient& client)
        : client_(client), socket_(*this, platform::settings().serverUrl) {}

    bool isOpen() const override { return socket_.state() == WebSocket::State::Open; }
    void send(const std::string& bytes) override { socket_.send(bytes); }
    void close() override { socket_.close(); }

private:
    void onOpen(WebSocket&) override { client_.onOpen(); }
    void onMessage(WebSocket&, const std::string& data) override { client_.onMessage(data); }
    void onClose(WebSocket&) override { client_.onClose(); }
    void onError(WebSocket&, WebSocket::Error) override { client_.onError(); }

    // Declared before `socket_`, so it is bound by the time the socket exists and can call back.
    SocketClient& client_;
    WebSocket socket_;
};

}  // namespace

SocketClient* SocketClient::getInstance() {
    static SocketClient instance;
    return &instance;
}

void SocketClient::setDialer(Dialer dialer) {
    abandon();
    dialer_ = std::move(dialer);
}

// Drops the link without calling `close()` on it, unlike `disconect`.
void SocketClient::abandon() {
    link_.reset();
    connecting_ = false;
}

// The order matters: closing the old link may call `onClose`, which clears `connecting_`, so the
// flag is set afterwards. It is set before dialing so that an error reported during the dial can
// clear it. The new number tells requests of this connection from those of the last.
void SocketClient::reconect() {
    disconect();
    connecting_ = true;
    ++connections_;
    link_ = dialer_ ? dialer_(*this) : std::make_unique<WebSocketLink>(*this);
}

void SocketClient::disconect() {
    // Taken out first, because whoever hears of the close may reconnect at once.
    if (const auto closing = std::move(link_))
        closing->close();
}

bool SocketClient::isAvaliable() const {
    return link_ && link_->isOpen();
}

// A frame sent while the link is not open is dropped, not queued.
void SocketClient::send(const std::string& frame) {
    if (isAvaliable())
        link_->send(EncryptionUtils::encode(frame));
}

void SocketClient::onOpen() {
    connecting_ = false;
    event::ServerConected.dispatch();
}

// Tests the length before decoding. Should the decoded frame be shorter still, its missing codes
// read as 0 and find no module.
void SocketClient::onMessage(const std::string& bytes) {
    if (bytes.size() < ParseUtils::HeaderBytes)
        return;
    const std::string frame = EncryptionUtils::decode(bytes);
    ModuleManager::getInstance()->onEvent(ParseUtils::parseModule(frame), ParseUtils::parseEvent(frame),
                                          ParseUtils::parseInfo(frame));
}

// The flag is cleared before the event, so a listener that reconnects at once does not have its
// new attempt marked as over.
void SocketClient::onClose() {
    connecting_ = false;
    event::ServerLostConnect.dispatch();
}

void SocketClient::onError() {
    connecting_ = false;
    event::ServerConectError.dispatch();
}

}  // namespace korvani
