/*
 * Drives the socket layer from real TCP clients on the loopback address. The fixture is its own
 * delegate: the layer reports messages and closings to it, and the tests wait by polling until
 * those records show what they expect. Clients write raw bytes, so a test can break the protocol
 * at a chosen point while an honest client stays connected as the control.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "engine/base/Limits.hpp"
#include "server/net/Sockets.hpp"
#include "tests/support/LoopbackPeer.hpp"

namespace korvani::server {
namespace {

using test::PeerConnection;
using testing::ElementsAre;
using testing::HasSubstr;

class ServerSockets : public testing::Test, Sockets::Delegate {
protected:
    int dial() {
        const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{AF_INET, htons(sockets.port()), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return descriptor;
    }

    /// A client that has completed the handshake and said its name.
    PeerConnection arrive(const std::string& name) {
        const int descriptor = dial();
        PeerConnection peer(descriptor);
        peer.write(
            "GET / HTTP/1.1\r\nHost: here\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        char answer = 0;
        // One byte is enough to show that the handshake was answered; it is polled for without
        // blocking, because the server runs on this same thread.
        EXPECT_TRUE(pollUntil([&] { return recv(descriptor, &answer, 1, MSG_DONTWAIT) > 0; }));
        say(peer, name);
        EXPECT_TRUE(pollUntil([&] { return ids.contains(name); }));
        return peer;
    }

    /// A text message under a mask of zeros.
    static void say(PeerConnection& peer, const std::string& text) {
        // The second byte holds the mask bit and the length, so "honest" gives 0x86. Lengths of
        // 126 and 127 are codes for longer forms, so the text may have 125 bytes at most.
        peer.write(std::string{'\x81', static_cast<char>(0x80 | text.size()), 0, 0, 0, 0} + text);
    }

    bool pollUntil(const std::function<bool()>& done) {
        return test::runMainLoopUntil([&] { return sockets.poll(0), done(); });
    }

    void onMessage(ConnectionId connection, const std::string& message) override {
        ids[message] = connection;
    }
    void onClose(ConnectionId connection) override { closed.push_back(connection); }

    // Port 0 lets the system pick a free port, which `dial` then reads back.
    Sockets sockets{"127.0.0.1", 0, *this};

    /// Who said what.
    std::map<std::string, ConnectionId> ids;
    std::vector<ConnectionId> closed;
    // The base is private, so a test body, which is a derived class, cannot convert itself to a
    // delegate; this reference does it for them.
    Sockets::Delegate& delegate = *this;
};

TEST_F(ServerSockets, AMalformedOversizedOrStalledClientHarmsNoOther) {
    PeerConnection honest = arrive("honest");
    // Neither of these two finishes a handshake, so neither may appear in `closed` at the end.
    PeerConnection silent(dial());
    PeerConnection babbler(dial());
    babbler.write("\x16\x03\x01 not HTTP at all\r\n\r\n");

    PeerConnection unmasked = arrive("unmasked");
    unmasked.write("\x81\x01x");
    unmasked.hangUp();
    EXPECT_TRUE(pollUntil([&] { return closed.size() == 1; }));

    PeerConnection oversized = arrive("oversized");
    static_assert(engine::limits::RequestBytes < 0x7f7f);
    // Length code 126 with the mask bit is 0xfe, and the real length follows in two bytes: 0x7f7f,
    // or 32639, which the assertion above keeps over the limit.
    oversized.write(std::string{'\x81', '\xfe', 0x7f, 0x7f, 0, 0, 0, 0} + std::string(0x7f7f, 'x'));
    sockets.poll(0.1);
    oversized.hangUp();
    EXPECT_TRUE(pollUntil([&] { return closed.size() == 2; }));

    PeerConnection deaf = arrive("deaf");
    EXPECT_TRUE(pollUntil([&] {
        sockets.send(ids["deaf"], std::string(256 << 10, 'x'));
        return closed.size() == 3;
    }));

    say(honest, "still here");
    EXPECT_TRUE(pollUntil([&] { return ids.contains("still here"); }));
    // Four names and "still here" make five; the unmasked "x" or the oversized text would have
    // added another key.
    EXPECT_EQ(ids.size(), 5u) << "a bad message was delivered";
    EXPECT_THAT(closed, ElementsAre(ids["unmasked"], ids["oversized"], ids["deaf"]));
}

TEST_F(ServerSockets, APortInUseIsNamedInTheError) {
    const std::string reason =
        "127.0.0.1 port " + std::to_string(sockets.port()) + ": Address already in use";
    EXPECT_THAT([&] { Sockets("127.0.0.1", sockets.port(), delegate); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
}

}  // namespace
}  // namespace korvani::server
