/*
 * Checks that the chips a player was last shown and the chips in the database agree after a stop.
 * The Stop tests run a house inside the test, close it at chosen moments, sometimes with the
 * database locked by another holder, then restart it on the same file and compare. The
 * StoppedProgram tests start the built server as a process, play over real connections, send it a
 * signal and open its database once it has ended. In both, the balance is read from the frames a
 * client heard before it is compared with the stored one.
 */
#include <chrono>
#include <csignal>
#include <optional>

#include "Classes/net/JsonUtils.hpp"
#include "platform/SettingsFile.hpp"
#include "tests/server/HouseFixture.hpp"
#include "tests/support/CardNotation.hpp"
#include "tests/support/RawClient.hpp"
#include "tests/support/ScratchFolder.hpp"
#include "tests/support/WriteLock.hpp"
#include "tests/support/desktop/Process.hpp"

namespace korvani::server {
namespace {

using Event = struct ModuleType::Game::Thirteen;
// The name stands for both a value and a struct. Used plainly it is the value, as here; the alias
// above needs the word `struct` to reach the type.
constexpr unsigned char Zone = ModuleType::Game::Thirteen;
using test::RawClient;

/// Two players of Tien len. The first goes out with the fifth move while the second has played nothing, so
/// the hand ends and the second pays a blow and a little more.
const std::map<int, std::string> Hands = {{1, "3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks 2h 2d"},
                                          {2, "3c 3d 5h 6c 7d 8h 9c Td Jh Qc Kd Ah Ac"}};
// Even indexes belong to seat 1 and odd ones to seat 2. Seat 1 plays 1, 2 and then 10 cards, which
// are the 13 of its hand, so index 4 empties it.
const char* const Moves[] = {"3s", "", "2h 2d", "", "4s 5s 6s 7s 8s 9s Ts Js Qs Ks"};

class Stop : public HouseFixture {
protected:
    /// `move` counts from 0; an empty one is a pass.
    void play(int move) {
        Client& player = seat(move % 2 + 1);
        if (*Moves[move] == '\0')
            player.move(Event::Pass);
        else
            player.move(Event::PlaceCards, {{"cards", idsOf(cards(Moves[move]))}});
    }

    test::ScratchFolder folder;
};

// Each row stops the house at one moment of the same scripted hand. Whether the result was shown
// decides what must be stored: the shown balance if it was, and the starting chips if not.
TEST_F(Stop, ShowsEveryResultThatIsStoredAndStoresNoOther) {
    enum class File { Free, HeldUntilTheStop, HeldThroughTheStop };
    const struct {
        const char* moment;
        int moves;
        /// After the last of them.
        double seconds;
        File file;
        bool isShown;
    } moments[] = {
        {"with the hand still on", 4, 1, File::Free, false},
        {"as the last card is played", 5, 0, File::Free, true},
        {"in the pause before the result", 5, 1, File::Free, true},
        {"as the result is shown", 5, 1.5, File::Free, true},
        {"while the result is on show", 5, 4, File::Free, true},
        {"at the next hand", 5, 7, File::Free, true},
        {"while the result waits for the file, which is free at the stop", 5, 3, File::HeldUntilTheStop,
         true},
        {"while another program holds the file through the stop", 5, 3, File::HeldThroughTheStop, false},
    };
    int number = 0;
    for (const auto& [moment, moves, seconds, file, isShown] : moments) {
        SCOPED_TRACE(moment);
        // A file of its own for each row keeps the chips won in one from being the starting
        // balance of the next. The path must be set before the restart that opens it.
        config.database = folder.path(std::to_string(++number) + ".sqlite");
        restart();
        const unsigned char zone = gather(GameType::Thirteen, 2).zone();
        deal(Hands);
        std::optional<test::WriteLock> lock;
        // The lock comes after the players have signed up and been dealt in, so that what it holds
        // up is the result of the hand and not the accounts.
        if (file != File::Free)
            lock.emplace(config.database);
        for (int move = 0; move < moves; ++move) {
            wait(1);
            play(move);
        }
        wait(seconds);
        // Letting go here, just before the close, leaves the stop itself as the last chance to
        // store the waiting result.
        if (file == File::HeldUntilTheStop)
            lock.reset();

        house->close(0.2);
        // For a file held through the stop this comes too late for the result, but the restart
        // below needs the file free.
        lock.reset();
        std::vector<long long> shown;
        for (int seated = 1; seated <= 2; ++seated) {
            const std::vector<Frame> ends = seat(seated).heard(zone, Event::End);
            EXPECT_EQ(ends.empty(), !isShown) << "seat " << seated;
            // A player who was shown no result still believes in the starting chips, so that is
            // the balance expected after the restart.
            shown.push_back(ends.empty()
                                ? config.startingChips
                                : numberAt(ends.back(), "players." + std::to_string(seated) + ".coin"));
        }
        EXPECT_EQ(shown[0] > config.startingChips, isShown) << "the winner's chips";

        // From then on it hears nothing and says nothing.
        const std::size_t heard = seat(2).inbox.size();
        // A minute is far longer than the pauses of a hand, so a timer that had outlived the close
        // would show up as another frame in the inbox.
        wait(60);
        EXPECT_EQ(seat(2).ask(ModuleType::Task, ModuleType::Task::Version, {{"version", 1}}), Code::Invalid);
        EXPECT_EQ(seat(2).inbox.size(), heard);

        restart();
        // The restarted house knows the players from the file alone, so these are the stored
        // chips.
        EXPECT_EQ(connect("player1").player().chips, shown[0]);
        EXPECT_EQ(connect("player2").player().chips, shown[1]);
    }
}

// Chips change hands twice before this hand is over, once by a chop and once by a desertion. A
// stop must keep both changes, although the hand itself never gets a result.
TEST_F(Stop, LeavesStoredWhatEachPlayerWasLastShownOfAHandThatIsStillOn) {
    config.database = folder.path("accounts.sqlite");
    restart();
    gather(GameType::Thirteen, 3);
    deal({{1, "3s 2h"}, {2, "4s 4c 5s 5c 6s 6c 7s"}, {3, "9s 9c 9d 9h 8s"}});
    // The second chops the first's 2 with three pairs in a run, and the third leaves.
    for (const auto& [number, played] : std::vector<std::pair<int, const char*>>{
             {1, "3s"}, {2, "7s"}, {3, "8s"}, {1, "2h"}, {2, "4s 4c 5s 5c 6s 6c"}}) {
        // The order matters: the 2 must be on the table when the pairs in a run are played, as
        // they are what beats it.
        seat(number).move(Event::PlaceCards, {{"cards", idsOf(cards(played))}});
        wait(1);
    }
    const Frame chop = seat(1).last(Zone, Event::Damage);
    EXPECT_EQ(numberAt(chop, "players.1.coin"), config.startingChips - 2 * Bet);
    seat(3).leave();
    const long long leaverShown =
        numberAt(seat(3).last(ModuleType::Account, ModuleType::Account::Update), "body.coin");
    // The leaver is down eight bets. The first goes from two bets down after the chop to two up
    // when he returns, a gain of four, which is half of the eight.
    EXPECT_EQ(leaverShown, config.startingChips - 8 * Bet);

    // The first comes back on another connection, and is shown everybody's chips.
    Client& back = connect("player1");
    back.signIn(ModuleType::Author::Login);
    wait(1);
    // The frame sent on return carries the balances of the whole table, so it replaces what the
    // first saw before and also gives the second's balance, which no earlier line has read.
    const Frame restore = back.last(Zone, Event::ReConect);
    const long long shown[] = {numberAt(restore, "players.1.coin"), numberAt(restore, "players.2.coin"),
                               leaverShown};
    EXPECT_EQ(shown[0], config.startingChips + 2 * Bet);

    house->close(0.2);
    restart();
    for (int number = 1; number <= 3; ++number) {
        const std::string name = "player" + std::to_string(number);
        EXPECT_EQ(connect(name).player().chips, shown[number - 1]) << name;
    }
}

// Runs the same events twice, with the lock released just before the close or just after it.
// Balances that depend on an unstored result must stay hidden in the meantime, and a claim that
// never reached the file must leave the gift available.
TEST_F(Stop, ShowsOnlyBalancesThatAreStoredAndKeepsTheDailyGiftDueUntilItsClaimIs) {
    using ModuleType::Gift;
    for (const bool isFreeAtTheStop : {false, true}) {
        SCOPED_TRACE(isFreeAtTheStop ? "the file is let go at the stop"
                                     : "the file is held through the stop");
        config.database = folder.path(isFreeAtTheStop ? "freed.sqlite" : "held.sqlite");
        restart();
        gather(GameType::Thirteen, 2);
        // Taken once both have signed up and sat down, so their accounts are in the file and what
        // follows has to wait.
        std::optional<test::WriteLock> lock(config.database);
        // Seat 1 gets all four 2s, and the hand is over within the ten seconds below although the
        // test plays no card.
        deal({{1, "2s 2c 2d 2h 3s 4s 6s 7s 9s Ts Qs Ks 3c"}});
        wait(10);
        ASSERT_EQ(house->venue().ledger.waiting(), 1u) << "the result of the hand waits for the file";

        // The winner claims the daily gift, and the other goes to another table.
        seat(1).ask(Gift, Gift::Daily);
        EXPECT_THAT(seat(1).heard(Gift, Gift::Daily), testing::IsEmpty())
            << "the claim waits behind the result";
        seat(2).leave();
        Table& other = table(GameType::Thirteen, 2);
        // The loser takes a seat while his loss is still waiting. The new table must show the
        // stored values, the starting chips and no experience, because a stop could still discard
        // the loss.
        ASSERT_EQ(seat(2).join(other), Code::Success);
        const Frame joining = seat(2).last(SelectModule, Select::Join);
        const std::string shown = "body.players." + std::to_string(other.seatOf(seat(2).player()));
        EXPECT_EQ(numberAt(joining, shown + ".coin"), config.startingChips);
        EXPECT_EQ(numberAt(joining, shown + ".experience"), 0);

        if (isFreeAtTheStop)
            lock.reset();
        house->close(0.2);
        lock.reset();
        const std::vector<Frame> answers = seat(1).heard(Gift, Gift::Daily);
        // The claim is answered once it is stored. With the file held to the end there is no
        // answer at all, not even a refusal.
        ASSERT_EQ(answers.size(), isFreeAtTheStop ? 1u : 0u);
        const long long won = isFreeAtTheStop ? 4 * Bet : 0;
        if (isFreeAtTheStop) {
            EXPECT_EQ(at(answers[0], "giftCoin"), config.dailyGift);
            // Both waiting changes must have been applied in order: the four bets won, then the
            // gift on top.
            EXPECT_EQ(at(answers[0], "coin"), config.startingChips + won + config.dailyGift);
        }

        restart();
        Client& winner = connect("player1");
        winner.signIn(ModuleType::Author::Login);
        EXPECT_EQ(winner.player().chips,
                  config.startingChips + won + (isFreeAtTheStop ? config.dailyGift : 0));
        EXPECT_EQ(connect("player2").player().chips, config.startingChips - won);
        EXPECT_EQ(connect("player2").player().experience, isFreeAtTheStop ? 1 : 0);
        // Claiming again after the restart tells the two cases apart: a stored claim makes the
        // second worth 0, while one that was given up still pays the full gift.
        winner.ask(Gift, Gift::Daily);
        EXPECT_EQ(at(winner.last(Gift, Gift::Daily), "giftCoin"), isFreeAtTheStop ? 0 : config.dailyGift)
            << "a gift that was given up is still due";
    }
}

/// The program itself, stopped as a shutdown does (TERM) or as a person does at its terminal (INT).
class StoppedProgram : public testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { platform::useShippedSettings(); }

    // The port is what follows the last colon of the line that the server prints. If that line
    // never comes, the port stays 0 and each test stops at its first assertion, showing the
    // server's output.
    StoppedProgram() {
        if (const auto url = server.lineAfter("listening on "))
            port = std::stoi(url->substr(url->rfind(':') + 1));
    }

    RawClient& arrive() {
        RawClient& client = clients.emplace_back(port);
        client.upgrade();
        EXPECT_TRUE(pumpUntil([&] { return client.isUpgraded(); }));
        return client;
    }

    /// The result code of the answer.
    int ask(RawClient& client, unsigned char module, unsigned char action, const engine::ValueMap& members) {
        // Counting first keeps an earlier answer of the same kind from being taken for this one.
        // When no new one comes in time the result is `Invalid`, the same as for a refused
        // request.
        const std::size_t before = client.heardOf(module, action).size();
        client.send(module, action, members);
        if (!pumpUntil([&] { return client.heardOf(module, action).size() > before; }))
            return Code::Invalid;
        int code = Code::Invalid;
        JsonUtils::parseJsonToVar(client.heardOf(module, action).back().json, "code", code);
        return code;
    }

    RawClient& arriveSignedUp(const std::string& name) {
        RawClient& client = arrive();
        EXPECT_EQ(ask(client, ModuleType::Author, ModuleType::Author::Register,
                      {{"playerId", name}, {"socialId", "id of " + name}, {"playerType", "Google"}}),
                  Code::Success);
        return client;
    }

    /// Pumps every client until `done` holds, for ten seconds at most.
    bool pumpUntil(const std::function<bool()>& done, double seconds = 10) {
        return test::eventually(
            [&] {
                for (RawClient& client : clients)
                    client.pump();
                return done();
            },
            seconds);
    }

    /// Seats them at a locked table, which the computer players leave to its people, and deals them in.
    void dealAtLockedTable(RawClient& host, const std::vector<RawClient*>& guests) {
        // The host has to sit down first, since the one who opens the table is the one who may
        // lock and begin it. The guests then join with the password that was just set.
        EXPECT_EQ(ask(host, SelectModule, Select::Join, joined(table, {{"password", ""}})), Code::Success);
        host.send(TableModule, Control::Setting, joined(table, {{"action", 1}, {"value", "4321"}}));
        for (RawClient* guest : guests) {
            EXPECT_EQ(ask(*guest, SelectModule, Select::Join, joined(table, {{"password", "4321"}})),
                      Code::Success);
            EXPECT_EQ(ask(*guest, TableModule, Control::Ready, joined(table, {{"ready", true}})),
                      Code::Success);
        }
        // The notices reach the host on his own connection, apart from the guests' answers.
        // Waiting for one from each guest means that he begins with everybody known to be ready.
        EXPECT_TRUE(
            pumpUntil([&] { return host.heardOf(TableModule, Control::Ready).size() == guests.size(); }));
        EXPECT_EQ(ask(host, TableModule, Control::Begin, table), Code::Success);
        // Looks at the last guest, so `guests` must not be empty.
        EXPECT_TRUE(pumpUntil([&] { return !guests.back()->heardOf(Zone, Event::DealCards).empty(); }));
    }

    const engine::ValueMap table{{"zoneId", Zone}, {"roomId", 0}, {"tableId", 3}};
    test::ScratchFolder folder;
    const std::string database = folder.path("accounts.sqlite");
    // Must be declared after the folder and the path, since members are built in that order and
    // the process is given the path as it starts.
    test::Process server{{test::builtProgram("korvani-server"), "--port", "0", "--database", database}};
    int port = 0;
    // A deque keeps its elements in place when another is added at the end, so the references that
    // `arrive` returned earlier stay valid; a vector could move them.
    std::deque<RawClient> clients;
};

TEST_P(StoppedProgram, ShowsWhatItHasStoredAndEndsWithinFifteenSeconds) {
    ASSERT_NE(port, 0) << server.output();
    RawClient& host = arriveSignedUp("nguyen_an");
    RawClient& guest = arriveSignedUp("tran_binh");
    RawClient& deaf = arrive();
    // This client stays connected but takes nothing in, so the server must not wait for it to
    // drain before ending.
    deaf.isReading = false;

    dealAtLockedTable(host, {&guest});

    // Leaving ends the hand of two, whose result is stored at once and shown 1.5 seconds later.
    guest.send(TableModule, Control::Left, table);
    // Waiting for the notice makes sure that the desertion was handled before the signal, and
    // keeps the stop inside the pause before the result is shown.
    EXPECT_TRUE(pumpUntil([&] { return !host.heardOf(TableModule, Control::Left).empty(); }));
    const auto stopped = std::chrono::steady_clock::now();
    kill(server.id(), GetParam());
    // The clients are pumped while the server shuts down; otherwise the host could not take in the
    // result that is sent during the stop.
    EXPECT_TRUE(pumpUntil([&] { return !server.isRunning(); }, 15));
    EXPECT_LE(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(15));
    EXPECT_TRUE(server.succeeds()) << server.output();
    EXPECT_TRUE(pumpUntil([&] { return !host.isOpen(); }));

    const auto ends = host.heardOf(Zone, Event::End);
    ASSERT_EQ(ends.size(), 1u) << "the result was stored, and must be shown";
    const Frame end{Zone, Event::End, *JsonUtils::parseFromJson(ends[0].json).getIf<engine::ValueMap>()};
    // Opened after the process has ended, so it reads what was left in the file and not what the
    // server still held in memory.
    Roster stored(database);
    EXPECT_EQ(stored.find("nguyen_an")->chips, numberAt(end, "players.1.coin"));
    EXPECT_GT(stored.find("nguyen_an")->chips, stored.find("tran_binh")->chips);
}

TEST_P(StoppedProgram, StoresTheBlowThatADeserterWasShown) {
    ASSERT_NE(port, 0) << server.output();
    RawClient& host = arriveSignedUp("nguyen_an");
    RawClient& guest = arriveSignedUp("tran_binh");
    RawClient& deserter = arriveSignedUp("le_chi");
    dealAtLockedTable(host, {&guest, &deserter});

    // The hand goes on without him.
    deserter.send(TableModule, Control::Left, table);
    // The update tells the deserter his new balance. The signal may come only after it, because
    // the promise under test concerns a balance that he was shown.
    EXPECT_TRUE(pumpUntil(
        [&] { return !deserter.heardOf(ModuleType::Account, ModuleType::Account::Update).empty(); }));
    const auto json = deserter.heardOf(ModuleType::Account, ModuleType::Account::Update).back().json;
    const long long shown =
        numberAt({0, 0, *JsonUtils::parseFromJson(json).getIf<engine::ValueMap>()}, "body.coin");
    kill(server.id(), GetParam());
    EXPECT_TRUE(pumpUntil([&] { return !server.isRunning(); }, 15));
    EXPECT_TRUE(server.succeeds()) << server.output();

    Roster stored(database);
    EXPECT_EQ(stored.find("le_chi")->chips, shown);
    EXPECT_LT(shown, stored.find("nguyen_an")->chips);
    // The blow is shared evenly: host and guest end up equal, and both above the deserter.
    EXPECT_EQ(stored.find("nguyen_an")->chips, stored.find("tran_binh")->chips);
}

// `sigabbrev_np` gives the signal's name without its prefix, so the two runs of each test end in
// TERM and INT.
INSTANTIATE_TEST_SUITE_P(BySignal, StoppedProgram, testing::Values(SIGTERM, SIGINT),
                         [](const auto& signal) { return std::string(sigabbrev_np(signal.param)); });

}  // namespace
}  // namespace korvani::server
