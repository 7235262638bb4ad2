/*
 * Checks how the server limits its connections: the time to sign in, to choose a name and to
 * finish a message, the connections and registrations per address, and the share of each kind of
 * request. The first fixture runs a real server whose sockets and clients take turns, and moves
 * the server's clock through advance(). That server is built on first use, so a test changes
 * config before it reaches for a client. The second fixture needs no sockets: it asks a guard
 * directly and counts what passes.
 */
#include <deque>
#include <optional>

#include <gmock/gmock.h>

#include "Classes/net/Code.hpp"
#include "Classes/net/JsonUtils.hpp"
#include "Classes/net/ModuleType.hpp"
#include "platform/SettingsFile.hpp"
#include "server/Server.hpp"
#include "server/table/Table.hpp"
#include "tests/server/HouseFixture.hpp"
#include "tests/support/LoopbackPeer.hpp"
#include "tests/support/RawClient.hpp"

namespace korvani::server {
namespace {

using ModuleType::Author;
using ModuleType::Chat;
using test::RawClient;

/// The server behind a real port, its clients played byte by byte, and its clock moved by the test.
class Guarded : public testing::Test {
protected:
    static void SetUpTestSuite() { platform::useShippedSettings(); }

    Guarded() {
        config.readShipped();
        // Port 0 lets the system pick a free port, which arrive() then asks the sockets for.
        config.port = 0;
        config.invitationSeconds = 0;
        // The test's clients connect from this machine, so with the exemption on, the limits per
        // address would not hold for them.
        config.exemptsLoopback = false;
    }

    // Builds the server on the first call, from config as it then stands. A test that changes
    // config after that calls restart() before it goes on.
    Server& server() {
        if (!server_)
            server_.emplace(config);
        return *server_;
    }

    /// A connection that has been upgraded to WebSocket.
    RawClient& arrive() {
        RawClient& client = clients.emplace_back(server().sockets().port());
        client.upgrade();
        // A refused client ends the wait too and comes back closed, so a caller that expects a
        // refusal can test isOpen().
        EXPECT_TRUE(runUntil([&] { return client.isUpgraded() || !client.isOpen(); }));
        return client;
    }

    /// The result code of the answer.
    int ask(RawClient& client, unsigned char module, unsigned char action,
            const engine::ValueMap& members = {}) {
        // Earlier answers of the same kind stay in the client's list, so only one beyond this
        // count answers this request.
        const std::size_t before = client.heardOf(module, action).size();
        client.send(module, action, members);
        if (!runUntil([&] { return client.heardOf(module, action).size() > before || !client.isOpen(); }))
            return Code::Invalid;
        const auto answers = client.heardOf(module, action);
        int code = Code::Invalid;
        if (answers.size() > before)
            JsonUtils::parseJsonToVar(answers.back().json, "code", code);
        return code;
    }

    // The social id follows from the name: "le_chi" is registered under the same "id of le_chi"
    // that the tests of CheckRegister ask about.
    int signUp(RawClient& client, const std::string& name) {
        return ask(client, Author, Author::Register,
                   {{"playerId", name}, {"socialId", "id of " + name}, {"playerType", "Google"}});
    }

    RawClient& arriveSignedUp(const std::string& name) {
        RawClient& client = arrive();
        EXPECT_EQ(signUp(client, name), Code::Success);
        return client;
    }

    /// Lets the server and every client run for a while of real time, but no time of the server's clock.
    bool runUntil(const std::function<bool()>& done) {
        return test::runMainLoopUntil([&] {
            // Server and clients take turns: each round lets the server handle what has come in,
            // then each client, and tests the condition last.
            server().sockets().poll(0);
            for (RawClient& client : clients)
                client.pump();
            return done();
        });
    }

    /// Returns once the client has heard all that the server sent it before, which answers it in order.
    void catchUp(RawClient& client) {
        // Success needs an open connection, so the tests also use this to show that a client has
        // not been closed.
        EXPECT_EQ(ask(client, ModuleType::Task, ModuleType::Task::Version, {{"version", 1}}), Code::Success);
    }

    /// Runs until nothing has moved for a while.
    void settle() {
        std::uint64_t traffic = 0;
        int quietRounds = 0;
        runUntil([&] {
            const std::uint64_t now = server().sockets().traffic();
            // std::exchange hands back the last round's count while it stores the new one. If
            // traffic stands at 500, the first round compares 500 with 0 and leaves quietRounds at
            // 0, and the next 20 unchanged rounds end the wait. A change in between starts the
            // count again.
            quietRounds = now == std::exchange(traffic, now) ? quietRounds + 1 : 0;
            return quietRounds >= 20;
        });
    }

    /// A new server with `config`, and none of the old clients.
    void restart() {
        clients.clear();
        // Only the old server goes here; the next call of server() builds the new one.
        server_.reset();
    }

    void advance(double seconds) {
        server().house().advance(seconds);
        // Moving the clock may close connections or send frames, and settling lets the clients
        // notice before the test looks at them.
        settle();
    }

    Config config;
    // A deque, because the tests hold references to several clients, and emplace_back leaves
    // references to earlier elements valid.
    std::deque<RawClient> clients;

private:
    // Declared last, so it is destroyed first, while config and the clients still exist.
    std::optional<Server> server_;
};

TEST_F(Guarded, AConnectionThatHasNotSignedInInTimeIsClosed) {
    RawClient& silent = arrive();
    RawClient& player = arriveSignedUp("nguyen_an");
    // The clock stops one second short of the limit and then reaches it exactly, which pins the
    // closing to that last second.
    advance(static_cast<double>(config.signInSeconds) - 1);
    EXPECT_TRUE(silent.isOpen());
    advance(1);
    EXPECT_FALSE(silent.isOpen());
    EXPECT_TRUE(player.isOpen());

    // Signing out leaves that time at least to sign in anew.
    ask(player, Author, Author::Logout);
    // The closing is bracketed: one full signInSeconds after the logout the connection is still
    // there, and after a second one it is gone.
    advance(static_cast<double>(config.signInSeconds));
    EXPECT_TRUE(player.isOpen());
    advance(static_cast<double>(config.signInSeconds));
    EXPECT_FALSE(player.isOpen());
}

TEST_F(Guarded, ANewPlayerHasTimeToChooseAName) {
    RawClient& silent = arrive();
    RawClient& newcomer = arrive();
    const engine::ValueMap identity{{"playerId", ""}, {"socialId", "id of le_chi"}, {"playerType", "Google"}};
    advance(60);
    EXPECT_EQ(ask(newcomer, Author, Author::CheckRegister, identity), Code::PlayerNotExist);

    // Both clients are now signInSeconds + 60 old. The newcomer may still be connected because its
    // check was answered in time.
    advance(static_cast<double>(config.signInSeconds));
    EXPECT_TRUE(runUntil([&] { return !silent.isOpen(); }));
    catchUp(newcomer);

    // Asking again gives no more time.
    advance(240);
    EXPECT_EQ(ask(newcomer, Author, Author::CheckRegister, identity), Code::PlayerNotExist);
    // Since the first check the clock has moved signInSeconds + 240, and this step brings the sum
    // to nameSeconds - 1. The closing one second later therefore falls exactly nameSeconds after
    // the first check, whatever the second one asked. The step is positive only while nameSeconds
    // exceeds signInSeconds by more than 241.
    advance(static_cast<double>(config.nameSeconds - config.signInSeconds - 240) - 1);
    catchUp(newcomer);
    advance(1);
    EXPECT_TRUE(runUntil([&] { return !newcomer.isOpen(); }));
}

TEST_F(Guarded, WithNoTimeForANameACheckKeepsTheSignInTime) {
    // Must be set before arrive() builds the server.
    config.nameSeconds = 0;
    RawClient& newcomer = arrive();
    const engine::ValueMap identity{{"playerId", ""}, {"socialId", "id of le_chi"}, {"playerType", "Google"}};
    advance(60);
    EXPECT_EQ(ask(newcomer, Author, Author::CheckRegister, identity), Code::PlayerNotExist);
    advance(1);
    EXPECT_EQ(signUp(newcomer, "le_chi"), Code::Success);

    RawClient& undecided = arrive();
    // The social id given here has to win over the one in identity: le_chi is registered by now,
    // and the expected answer is PlayerNotExist.
    EXPECT_EQ(
        ask(undecided, Author, Author::CheckRegister, joined({{"socialId", "id of do_dung"}}, identity)),
        Code::PlayerNotExist);
    // The clock has not moved since this client arrived, so the limit is met at signInSeconds,
    // check or no check.
    advance(static_cast<double>(config.signInSeconds) - 1);
    catchUp(undecided);
    advance(1);
    EXPECT_TRUE(runUntil([&] { return !undecided.isOpen(); }));
}

TEST_F(Guarded, AMessageThatHasBegunMustArriveWholeInTime) {
    RawClient& slow = arriveSignedUp("nguyen_an");
    RawClient& idle = arriveSignedUp("tran_binh");
    const std::string frame = RawClient::frameOf(Author, Author::Logout, {});

    // In time, in pieces.
    slow.sendBytes(frame.substr(0, 3));
    advance(static_cast<double>(config.messageSeconds) - 1);
    // The rest comes one second before the limit, and the answer shows that the two pieces were
    // put together.
    slow.sendBytes(frame.substr(3));
    EXPECT_TRUE(runUntil([&] { return !slow.heardOf(Author, Author::Logout).empty(); }));

    // Too late, a byte at a time.
    for (std::size_t sent = 0; sent < frame.size() - 1 && slow.isOpen(); ++sent) {
        // The gaps are two seconds long, so the closing must come from a limit on the whole
        // message and not on the silence between bytes. The loop stops one byte short, so the
        // frame never becomes whole.
        slow.sendBytes(frame.substr(sent, 1));
        advance(2);
    }
    EXPECT_FALSE(slow.isOpen());

    // A pong is a whole frame, but no message.
    idle.sendBytes(std::string{'\x8a', '\x80', 0, 0, 0, 0});
    advance(3'600);
    EXPECT_TRUE(idle.isOpen()) << "a connection that sends no message owes none";
}

TEST_F(Guarded, ANewcomerTakesThePlaceOfTheOldestConnectionThatHasNotSignedIn) {
    config.connections = 4;
    RawClient& first = arriveSignedUp("nguyen_an");
    RawClient& oldest = arrive();
    RawClient& younger = arrive();
    RawClient& second = arriveSignedUp("tran_binh");

    // The four places hold two players and two silent connections, so this fifth arrival costs the
    // older silent one its place, and the next arrival costs the younger one.
    RawClient& newcomer = arrive();
    EXPECT_TRUE(newcomer.isOpen());
    EXPECT_FALSE(oldest.isOpen());
    EXPECT_TRUE(younger.isOpen());
    EXPECT_EQ(signUp(newcomer, "le_chi"), Code::Success);

    RawClient& another = arrive();
    EXPECT_TRUE(another.isOpen());
    EXPECT_FALSE(younger.isOpen());
    EXPECT_EQ(signUp(another, "pham_dung"), Code::Success);

    // Now the four places belong to players, none of whom gives way, so the arrival itself is
    // refused.
    RawClient& tooMany = arrive();
    EXPECT_FALSE(tooMany.isOpen()) << "everybody has signed in";
    for (const RawClient* player : {&first, &second, &newcomer, &another})
        EXPECT_TRUE(player->isOpen());
}

TEST_F(Guarded, AnAddressHasOnlySoManyConnectionsUnlessItIsThisMachine) {
    for (const bool exempts : {false, true}) {
        config.exemptsLoopback = exempts;
        config.connectionsPerAddress = 3;
        // Starts each round with a server that has the new limits and no connections yet.
        restart();
        for (int number = 1; number <= 3; ++number)
            EXPECT_TRUE(arrive().isOpen());
        // The three earlier clients are still held in the deque, so this is the fourth connection
        // at once: refused under the limit of 3, open when this machine is exempt.
        EXPECT_EQ(arrive().isOpen(), exempts);
    }
}

TEST_F(Guarded, AnAddressRegistersOnlySoManyAccountsInAWhile) {
    config.registrationsPerAddress = 2;
    RawClient& client = arrive();
    EXPECT_EQ(signUp(client, "nguyen_an"), Code::Success);
    EXPECT_EQ(signUp(client, "tran_binh"), Code::Success);
    EXPECT_EQ(signUp(client, "le_chi"), Code::FailRegister);
    EXPECT_EQ(signUp(arrive(), "le_chi"), Code::FailRegister) << "a new connection from the same address";

    // The client has stayed signed in, so moving the clock this far does not close it, and the
    // refusals have left the name le_chi free.
    advance(static_cast<double>(config.registrationSeconds));
    EXPECT_EQ(signUp(client, "le_chi"), Code::Success);
}

TEST_F(Guarded, AChatFloodIsDroppedAndItsSenderClosedWhileTheTableMatesPlayOn) {
    RawClient& flooder = arriveSignedUp("nguyen_an");
    RawClient& mate = arriveSignedUp("tran_binh");
    const Table& table = *server().house().lobby().room(GameType::Thirteen, RoomIndex::Common).table(3);
    for (RawClient* client : {&flooder, &mate})
        EXPECT_EQ(ask(*client, ModuleType::Table::Select, ModuleType::Table::Select::Join,
                      joined(table.address(), {{"password", ""}})),
                  Code::Success);
    // Until the table has opened on their screens, the table keeps their frames.
    advance(2);

    // The mate leaves what is sent to it unread during the flood, and must still be connected to
    // catch up afterwards.
    mate.isReading = false;
    const std::string line =
        RawClient::frameOf(Chat, Chat::Send, joined(table.address(), {{"message", "MESSAGE:BUZZ"}}));
    // The server's clock stands still in this loop, so no share comes back however many lines are
    // sent. The bound of 20,000 ends the loop if the flooder is never closed.
    for (int sent = 0; sent < 20'000 && flooder.isOpen(); ++sent) {
        flooder.sendBytes(line);
        server().sockets().poll(0);
        flooder.pump();
    }
    EXPECT_TRUE(runUntil([&] { return !flooder.isOpen(); }));

    mate.isReading = true;
    catchUp(mate);
    EXPECT_EQ(mate.heardOf(Chat, Chat::Send).size(), 5u) << "only the first lines reached the table";

    advance(10);
    mate.send(Chat, Chat::Send, joined(table.address(), {{"message", "MESSAGE:EMOTION:3"}}));
    EXPECT_TRUE(runUntil([&] {
        return std::ranges::any_of(mate.heardOf(Chat, Chat::Send), [](const auto& line) {
            return line.json.find("EMOTION") != std::string::npos;
        });
    }));
}

TEST_F(Guarded, EachKindOfRequestHasItsShareAndTheRestIsDropped) {
    RawClient& host = arriveSignedUp("nguyen_an");
    RawClient& guest = arriveSignedUp("tran_binh");
    RawClient& outsider = arriveSignedUp("le_chi");
    const Table& table = *server().house().lobby().room(GameType::Thirteen, RoomIndex::Common).table(3);
    for (RawClient* client : {&host, &guest})
        ask(*client, ModuleType::Table::Select, ModuleType::Table::Select::Join,
            joined(table.address(), {{"password", ""}}));
    advance(2);

    using ModuleType::Invite;
    using ModuleType::Task;
    const struct {
        RawClient& sender;
        unsigned char module;
        unsigned char action;
        engine::ValueMap members;
        // Where the requests that passed show up: with the table mate for a throw, with the
        // invited player for an invitation, with the sender himself for an answer.
        RawClient& hearer;
        unsigned char heardEvent;
        std::size_t share;
    } cases[] = {
        {guest, Chat, Chat::Throw, {{"thingToThrough", 1}, {"toPlayerIdx", 1}}, host, Chat::Throw, 3},
        {host, Invite, Invite::Send, {{"invitePlayerId", "le_chi"}}, outsider, Invite::Received, 3},
        {outsider, Task, Task::Version, {{"version", 1}}, outsider, Task::Version, 60},
    };
    for (const auto& [sender, module, action, members, hearer, heardEvent, share] : cases) {
        // The plus turns the byte into an int, so that the trace prints a number and not a
        // character.
        SCOPED_TRACE(+module);
        const std::size_t before = hearer.heardOf(module, heardEvent).size();
        // 80 is more than the largest share, so something is dropped in each case: 77 throws, 77
        // invitations and 20 questions for the version.
        for (int sent = 0; sent < 80; ++sent)
            sender.send(module, action, joined(members, table.address()));
        settle();
        EXPECT_EQ(hearer.heardOf(module, heardEvent).size() - before, share);
        EXPECT_TRUE(sender.isOpen()) << "a burst is no flood";
        advance(60);
    }
}

/// The guard of a house without sockets, asked about each request as the server would before the house hears
/// it.
class Shares : public HouseFixture {
protected:
    /// The requests that have a share of their own, and how fast it comes back.
    struct Kind {
        const char* name;
        unsigned char module;
        unsigned char action;
        // How many pass in one burst, before time has given anything back.
        int atOnce;
        // Once the burst is used up, one more request passes after this many seconds.
        double seconds;
    };
    static constexpr Kind Kinds[] = {
        {"chat", Chat, Chat::Send, 5, 2},
        {"throw", Chat, Chat::Throw, 3, 2},
        {"invitation", ModuleType::Invite, ModuleType::Invite::Send, 3, 5},
    };

    Client& arrive(const std::string& name) {
        Client& client = connect(name);
        // The guard has to know the connection before admits() is asked about it. The address is
        // the same for each client, so differences between players cannot come from it.
        guard.open(client.connection, "198.51.100.7");
        return client;
    }

    Client& arriveSignedUp(const std::string& name) {
        Client& client = arrive(name);
        EXPECT_EQ(client.signIn(ModuleType::Author::Register), Code::Success);
        return client;
    }

    /// How many of that many requests at once pass.
    int passing(const Client& client, const Kind& kind, int count = 1) {
        // Each admitted request counts as 1. None goes on to the house, and the clock does not
        // move between them.
        int passed = 0;
        for (int sent = 0; sent < count; ++sent)
            passed += guard.admits(client.connection, {kind.module, kind.action, "{}"});
        return passed;
    }

    Guard guard{house->venue().config, house->venue().timeline, house->sessions(),
                [this](ConnectionId connection) { closed.push_back(connection); }};
    // Connections that the guard wants closed are only noted here, which lets a test show that
    // dropped requests have closed nobody.
    std::vector<ConnectionId> closed;
};

TEST_F(Shares, EachShareComesBackAtItsOwnRate) {
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        const Client& player = arriveSignedUp(std::string("an_") + kind.name);
        // Twice the share is sent and half of it passes, which also empties the share for the
        // count below.
        EXPECT_EQ(passing(player, kind, 2 * kind.atOnce), kind.atOnce);

        // One request every half second for 41 seconds.
        constexpr double Step = 0.5;
        constexpr int Steps = 82;
        int passed = 0;
        for (int step = 0; step < Steps; ++step) {
            wait(Step);
            passed += passing(player, kind);
        }
        // 82 steps of half a second are 41 seconds: 20 chat lines or throws at one in 2 seconds,
        // and 8 invitations at one in 5. The cast drops the unfinished remainder.
        EXPECT_EQ(passed, static_cast<int>(Steps * Step / kind.seconds));
    }
    EXPECT_THAT(closed, testing::IsEmpty());
}

TEST_F(Shares, SigningInAgainBuysNoMore) {
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        const std::string name = std::string("an_") + kind.name;
        EXPECT_EQ(passing(arriveSignedUp(name), kind, kind.atOnce), kind.atOnce);
        for (int again = 0; again < 3; ++again) {
            Client& reconnected = arrive(name);
            EXPECT_EQ(reconnected.signIn(ModuleType::Author::Login), Code::Success);
            // No time has passed since the share was used up, so 0 shows that it belongs to the
            // player and not to the connection.
            EXPECT_EQ(passing(reconnected, kind, kind.atOnce), 0);
        }
        EXPECT_EQ(passing(arriveSignedUp(std::string("binh_") + kind.name), kind, kind.atOnce), kind.atOnce)
            << "his own share";
    }
}

}  // namespace
}  // namespace korvani::server
