/*
 * Runs the client's socket and its HTTP probe against a loopback peer and checks the events they
 * raise, in order. The fixture points the settings at the peer; a test then calls reconect(),
 * accepts the connection by hand and pumps the main loop until an event arrives. Where a test
 * reads the log with no main loop run since the call, the event has to be raised inside the call
 * itself.
 */
#include <gtest/gtest.h>

#include "Classes/model/Events.hpp"
#include "Classes/net/EncryptionUtils.hpp"
#include "Classes/net/NetworkManager.hpp"
#include "Classes/net/SocketClient.hpp"
#include "Classes/net/TaskManager.hpp"
#include "engine/base/Clock.hpp"
#include "engine/base/MainLoop.hpp"
#include "platform/SettingsFile.hpp"
#include "tests/support/EventLog.hpp"
#include "tests/support/LoopbackPeer.hpp"

namespace korvani::test {
namespace {

using Opcode = PeerConnection::Opcode;

/// Over a real socket.
class Connection : public testing::Test {
protected:
    Connection() {
        platform::useShippedSettings();
        platform::settings().serverUrl = peer.url("ws");
        platform::settings().probeUrl = peer.url("http");
    }
    /// The client keeps its connection for the life of the process: the next test starts with none.
    ~Connection() override { client->abandon(); }

    PeerConnection acceptClient() {
        PeerConnection connection = peer.accept();
        connection.upgrade();
        return connection;
    }

    // Pumps the main loop until something is logged. The pieces are added up in heard because
    // take() empties the log; a wait that ends with nothing fails the test and returns an empty
    // text.
    std::string nextEvents() {
        std::string heard;
        EXPECT_TRUE(runMainLoopUntil([&] { return !(heard += events.take()).empty(); }));
        return heard;
    }

    // Built before the constructor's body asks it for its addresses, and still alive when the
    // destructor's body abandons the connection.
    LoopbackPeer peer;
    EventLog events;
    SocketClient* client = SocketClient::getInstance();
    NetworkManager* network = NetworkManager::getInstance();
};

// Codes 1 and 2 are sent before the connection is open and are dropped, not queued: the first
// frame that the server reads carries 3.
TEST_F(Connection, FramesTravelEncodedAndOnlyWhileItIsOpen) {
    TaskManager::getInstance()->sendVersionCode(1);
    client->reconect();
    TaskManager::getInstance()->sendVersionCode(2);
    PeerConnection server = acceptClient();
    EXPECT_EQ(nextEvents(), "ServerConected");
    EXPECT_TRUE(network->isConnect());

    TaskManager::getInstance()->sendVersionCode(3);
    // The text starts with the module and the event as one byte each: d is 100 and the space is
    // 32.
    EXPECT_EQ(server.readFrame(),
              (PeerConnection::Frame{Opcode::Text, EncryptionUtils::encode(R"(d {"version":3})")}));

    // Half of the two codes of a kick, and then both.
    server.writeFrame(Opcode::Text, EncryptionUtils::encode(" "));
    // A lone space is module 32 without an event and raises nothing; the $ adds event 36. This one
    // is a binary frame, which is read just like a text frame.
    server.writeFrame(Opcode::Binary, EncryptionUtils::encode(" $"));
    EXPECT_EQ(nextEvents(), "OnLoginKick");

    server.hangUp();
    EXPECT_EQ(nextEvents(), "ServerLostConnect");
    EXPECT_FALSE(network->isConnect());
}

TEST_F(Connection, ReconnectingReportsTheOldConnectionLostFirst) {
    client->reconect();
    PeerConnection first = acceptClient();
    EXPECT_EQ(nextEvents(), "ServerConected");

    // Replacing an open connection reports the loss at once, before the main loop runs again.
    client->reconect();
    EXPECT_EQ(events.take(), "ServerLostConnect");
    const PeerConnection second = acceptClient();
    EXPECT_EQ(nextEvents(), "ServerConected");

    client->disconect();
    // Finds nothing left to close, so the log below holds one loss and not two.
    client->disconect();
    EXPECT_EQ(events.take(), "ServerLostConnect");
}

TEST_F(Connection, AListenerMayRetryFromInsideTheError) {
    LoopbackPeer gone;
    platform::settings().serverUrl = gone.url("ws");
    gone.stopListening();
    const engine::Subscription retry = event::ServerConectError.addListener([&] {
        platform::settings().serverUrl = peer.url("ws");
        client->reconect();
    });

    client->reconect();

    // The error stands alone here, since the retry cannot succeed before the peer accepts and
    // upgrades it.
    EXPECT_EQ(nextEvents(), "ServerConectError");
    const PeerConnection server = acceptClient();
    EXPECT_EQ(nextEvents(), "ServerConected");
}

TEST_F(Connection, AServerThatNeverOpensIsAnErrorAndOneThatFallsSilentIsLost) {
    const auto pass = [](double seconds) {
        engine::clock::advance(seconds);
        engine::mainloop::runPending();
    };

    client->reconect();
    // Accepted but not upgraded: the handshake hangs until 10 simulated seconds end the attempt.
    const PeerConnection unanswered = peer.accept();
    pass(10);
    EXPECT_EQ(events.take(), "ServerConectError");
    EXPECT_FALSE(client->isConnecting());

    client->reconect();
    const PeerConnection silent = acceptClient();
    EXPECT_EQ(nextEvents(), "ServerConected");
    // Four steps make 20 seconds of silence, and the main loop runs after each so that due timers
    // fire in turn.
    for (int ping = 0; ping < 4; ++ping)
        pass(5);
    EXPECT_EQ(events.take(), "ServerLostConnect");
    EXPECT_FALSE(network->isConnect());
}

TEST_F(Connection, TheProbeRaisesItsEventAndThenCallsBack) {
    std::string heardFirst;
    // Taking the log inside the callback proves the order: if the event came later, the text would
    // be just " ok".
    network->checkInternet([&](bool ok) { heardFirst = events.take() + (ok ? " ok" : " failed"); });
    PeerConnection site = peer.accept();
    EXPECT_TRUE(site.readRequestHead().starts_with("POST / "));
    site.respond(200);
    EXPECT_TRUE(runMainLoopUntil([&] { return !heardFirst.empty(); }));
    EXPECT_EQ(heardFirst, "InternetConnection(true) ok");

    peer.stopListening();
    network->checkInternet();
    EXPECT_EQ(nextEvents(), "InternetConnection(false)");
}

}  // namespace
}  // namespace korvani::test
