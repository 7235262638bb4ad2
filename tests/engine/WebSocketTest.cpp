/*
 * Drives a WebSocket against a loopback peer, with the test playing the server by hand. The
 * fixture is the socket's delegate and turns its calls into strings in notices. Apart from the
 * close that a call to close() reports at once, notices arrive while the main loop runs, which
 * awaitNotices and pass see to; until then a test can look at the state in between. Time limits
 * are tested by moving the clock, not by waiting.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.hpp"
#include "engine/base/Limits.hpp"
#include "engine/base/MainLoop.hpp"
#include "engine/net/WebSocket.hpp"
#include "tests/support/LoopbackPeer.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using Frame = korvani::test::PeerConnection::Frame;
using Opcode = korvani::test::PeerConnection::Opcode;

class WebSockets : public testing::Test, public WebSocket::Delegate {
public:
    void onOpen(WebSocket&) override { note("open"); }
    void onMessage(WebSocket&, const std::string& data) override { note(data); }
    void onClose(WebSocket&) override { note("close"); }
    void onError(WebSocket&, WebSocket::Error) override { note("error"); }

    // The new socket is made before the old one is destroyed, so both exist for a moment.
    void start(const std::string& url) {
        notices.clear();
        socket = std::make_unique<WebSocket>(*this, url);
    }

    // Leaves open as the first notice, so tests count theirs from two.
    korvani::test::PeerConnection open() {
        start(peer.url("ws"));
        auto server = peer.accept();
        server.upgrade();
        awaitNotices(1);
        return server;
    }

    void awaitNotices(std::size_t count) {
        EXPECT_TRUE(korvani::test::runMainLoopUntil([&] { return notices.size() >= count; }));
    }

    static void pass(double seconds) {
        clock::advance(seconds);
        mainloop::runPending();
    }

    korvani::test::LoopbackPeer peer;
    std::vector<std::string> notices;
    std::string destroysTheSocket = "nothing";
    // Declared last, so it is destroyed first, while the members its callbacks use still exist.
    std::unique_ptr<WebSocket> socket;

private:
    void note(const std::string& notice) {
        // Recorded first, since the reset destroys the socket in the middle of its own callback
        // and notice may not outlive it.
        notices.push_back(notice);
        if (notice == destroysTheSocket)
            socket.reset();
    }
};

TEST_F(WebSockets, MessagesTravelBothWaysInOrderOnceItIsOpen) {
    start(peer.url("ws") + "game?v=1");
    // Dropped, not queued: the first frame the server reads is the large one.
    socket->send("too early");
    auto server = peer.accept();
    EXPECT_THAT(server.upgrade(), testing::StartsWith("GET /game?v=1 HTTP/1.1"));
    // The server has answered, but the main loop has not run since.
    EXPECT_EQ(socket->state(), WebSocket::State::Connecting);
    awaitNotices(1);
    EXPECT_EQ(socket->state(), WebSocket::State::Open);

    // Over 65,535 bytes, a frame needs the 64-bit form of its length.
    const std::string large(100'000, 'x');
    socket->send(large);
    socket->send("second");
    EXPECT_EQ(server.readFrame(), (Frame{Opcode::Text, large}));
    EXPECT_EQ(server.readFrame(), (Frame{Opcode::Text, "second"}));

    const std::string binary("\xFF\0b", 3);
    // The false leaves the message unfinished; the ping between its halves is answered without
    // breaking them apart.
    server.writeFrame(Opcode::Text, "in two ", false);
    server.writeFrame(Opcode::Ping, "there?");
    server.writeFrame(Opcode::Continuation, "halves");
    server.writeFrame(Opcode::Binary, binary);
    EXPECT_EQ(server.readFrame(), (Frame{Opcode::Pong, "there?"}));
    awaitNotices(3);
    EXPECT_THAT(notices, ElementsAre("open", "in two halves", binary));
}

TEST_F(WebSockets, OurCloseIsReportedInsideTheCallAndNothingFollowsIt) {
    auto server = open();
    server.writeFrame(Opcode::Text, "unread");
    server.writeFrame(Opcode::Ping, "");
    // The pong proves that the text before the ping has been read. As the main loop has not run,
    // its notice is still due, and close() must cancel it.
    ASSERT_EQ(server.readFrame().opcode, Opcode::Pong);

    socket->send("last words");
    socket->close();
    EXPECT_THAT(notices, ElementsAre("open", "close"));
    EXPECT_EQ(socket->state(), WebSocket::State::Closed);
    socket->close();
    socket->send("too late");

    EXPECT_EQ(server.readFrame().payload, "last words");
    EXPECT_EQ(server.readFrame().opcode, Opcode::Close);
    server.writeFrame(Opcode::Close, "");
    EXPECT_TRUE(server.clientHangsUp());
    mainloop::runPending();
    EXPECT_THAT(notices, ElementsAre("open", "close"));
}

TEST_F(WebSockets, HoweverTheServerEndsItOneCloseFollowsTheLastMessage) {
    // A lost connection, a proper close, bytes that form no valid frame, and a message one byte
    // over the limit: the delegate sees the same close for all four.
    const std::function<void(korvani::test::PeerConnection&)> endings[] = {
        [](auto& server) { server.hangUp(); },
        [](auto& server) { server.writeFrame(Opcode::Close, ""); },
        [](auto& server) { server.write("\xFF\xFF not a frame"); },
        [](auto& server) { server.writeFrame(Opcode::Text, std::string(limits::MessageBytes + 1, 'x')); },
    };
    for (const auto& end : endings) {
        auto server = open();
        server.writeFrame(Opcode::Text, "bye");
        end(server);
        awaitNotices(3);
        EXPECT_EQ(socket->state(), WebSocket::State::Closed);
        socket->close();
        EXPECT_THAT(notices, ElementsAre("open", "bye", "close"));
    }
}

TEST_F(WebSockets, AFailedConnectIsOneErrorAndNoClose) {
    korvani::test::LoopbackPeer refusing;
    refusing.stopListening();
    for (const std::string& url : {refusing.url("ws"), peer.url("wss"), peer.url("ws"), std::string("ws://"),
                                   peer.url("ws") + "a\r\nHeader: b"}) {
        SCOPED_TRACE(url);
        start(url);
        // Even an address that cannot work is not reported from inside the constructor.
        EXPECT_TRUE(notices.empty());
        if (url == peer.url("ws"))
            peer.accept().respond(404);
        awaitNotices(1);
        socket->close();
        EXPECT_THAT(notices, ElementsAre("error"));
    }
}

TEST_F(WebSockets, AnAttemptThatHasNotOpenedInTenSecondsFails) {
    start(peer.url("ws"));
    auto server = peer.accept();
    // The peer has accepted but not upgraded, so the limit covers the handshake too: quiet at 9.9
    // seconds, failed at 10.
    pass(9.9);
    EXPECT_TRUE(notices.empty());
    pass(0.1);
    EXPECT_THAT(notices, ElementsAre("error"));
    EXPECT_EQ(socket->state(), WebSocket::State::Closed);
    EXPECT_TRUE(server.clientHangsUp());
}

TEST_F(WebSockets, ItPingsThePeerAndClosesOnceThePeerHasFallenSilent) {
    auto server = open();
    // A message alone, with no pong, shows that the peer is there.
    for (int answered = 1; answered <= 6; ++answered) {
        // Six rounds last 30 seconds, twice the silence allowed, so the messages must restart the
        // count.
        pass(5);
        EXPECT_EQ(server.readFrame(), (Frame{Opcode::Ping, ""}));
        server.writeFrame(Opcode::Text, "here");
        awaitNotices(1 + answered);
    }

    // From the first ping that nothing follows, fifteen seconds.
    for (int unanswered = 1; unanswered <= 3; ++unanswered) {
        pass(5);
        EXPECT_EQ(notices.back(), "here");
    }
    // The first unanswered ping went out at 5 seconds; this is second 20, fifteen later.
    pass(5);
    EXPECT_EQ(notices.back(), "close");
    EXPECT_EQ(socket->state(), WebSocket::State::Closed);

    // A ping still on its way when the next is due is not repeated, so there may be fewer than three.
    Frame frame = server.readFrame();
    EXPECT_EQ(frame.opcode, Opcode::Ping);
    while (frame.opcode == Opcode::Ping)
        frame = server.readFrame();
    EXPECT_EQ(frame.opcode, Opcode::Close);
}

// As the server of an idle lobby does. The test cannot tell when a pong has been read, but one read a ping
// late still comes well within the silence allowed.
TEST_F(WebSockets, APeerThatOnlyAnswersThePingsStaysConnected) {
    auto server = open();
    // Twelve rounds make 60 seconds, far beyond the 15 allowed.
    for (int answered = 1; answered <= 12; ++answered) {
        pass(5);
        ASSERT_EQ(server.readFrame(), (Frame{Opcode::Ping, ""})) << "ping " << answered;
        // A message sent after the ping follows it out: the ping is then done with, and the next one will go.
        socket->send("sent");
        ASSERT_EQ(server.readFrame().payload, "sent");
        server.writeFrame(Opcode::Pong, "");
    }
    EXPECT_EQ(socket->state(), WebSocket::State::Open);
    EXPECT_THAT(notices, ElementsAre("open"));
}

TEST_F(WebSockets, ACloseWhileConnectingDropsTheAttempt) {
    start(peer.url("ws"));
    auto server = peer.accept();
    socket->close();
    EXPECT_TRUE(server.clientHangsUp());
    mainloop::runPending();
    EXPECT_THAT(notices, ElementsAre("close"));
}

TEST_F(WebSockets, ANoticeMayDestroyTheSocketWhichThenSaysNoMore) {
    auto server = open();
    destroysTheSocket = "first";
    server.writeFrame(Opcode::Text, "first");
    server.writeFrame(Opcode::Text, "second");
    awaitNotices(2);
    // Destroying the socket still tells the peer with a Close frame.
    EXPECT_EQ(server.readFrame().opcode, Opcode::Close);
    mainloop::runPending();
    EXPECT_THAT(notices, ElementsAre("open", "first"));
}

TEST_F(WebSockets, AServerThatStopsReadingHoldsUpNeitherTheCallerNorTheNextConnection) {
    // Stays in scope without reading, so the 32 MiB pile up and a send that waited for the peer
    // would hang the test.
    const auto deaf = open();
    for (int message = 0; message < 32; ++message)
        socket->send(std::string(1 << 20, 'x'));
    socket->close();

    auto server = open();
    socket->send("hello");
    EXPECT_EQ(server.readFrame().payload, "hello");
}

}  // namespace
}  // namespace engine
