#pragma once

#include <functional>
#include <map>
#include <string>

#include "server/Server.hpp"
#include "server/games/Hand.hpp"
#include "tests/support/StackedDealer.hpp"

namespace korvani::test {

/// The real server on a free loopback port, in the test's own thread, with its accounts in memory. It
/// points `platform::settings()` at itself, so fill those first. Its clock moves only in `advance`.
///
///     PracticeServer server;
///     server.table(GameType::SamLoc, 1).arrange({.settings = {.password = "abc"}, .computers = 3});
///     server.stackDeck({{4, "3s 2h"}});
///     ... each frame: server.advance(dt), then the client's frame ...
///     EXPECT_EQ(shownChips, server.player("nguyen_an").chips);
///
/// Until a test arranges them otherwise, each room of each game has these tables, among others. Computer
/// players sit from seat 1, which hosts, and a person takes the first free seat.
///
///     1  three computer players; where quick play leads     4  two of them, locked with "123456"
///     2  two of them; Mau binh with the ace round           5  full
///     3  empty: whoever joins is its host
class PracticeServer {
public:
    /// `adjust` may change the shipped configuration, in which only the computer players' own invitations
    /// have been switched off.
    explicit PracticeServer(const std::function<void(server::Config&)>& adjust = {});
    ~PracticeServer();

    /// Moves the server's clock, then settles.
    void advance(double seconds);

    /// Returns once the client's probe and connection attempt have ended, and both sides have handled every
    /// frame sent so far. Runs the main loop's pending tasks. Throws if that takes ten real seconds.
    void settle();

    /// Throws for a name that has not registered.
    server::Player& player(const std::string& name);

    /// An account without a client, for a test to sign in to or to `act` for.
    server::Player& enrol(const std::string& name, const server::Identity& identity);

    /// Call `begin()` on a table of computer players to have a hand to join in the middle of.
    server::Table& table(GameType game, int id, RoomIndex room = RoomIndex::Common);

    /// The player's cards in the running hand; in Mau binh from the top row down.
    std::vector<Card> cardsOf(const std::string& name);

    /// See `StackedDealer`, which deals every hand here.
    void stackDeck(const std::map<int, std::string>& hands) { dealer_.stack(hands); }

    /// The table's host invites the player.
    void invite(const std::string& name, const server::Table& table);

    /// Makes a request for any seated player, a computer player too. The table's address is added.
    void act(server::Player& player, unsigned char module, unsigned char action,
             engine::ValueMap members = {});

    /// Drops the client's connection as a network failure would, and returns once both sides know.
    void cutConnection(const std::string& name);

    server::House& house() { return server_.house(); }

private:
    void watchProbes();
    void serveWhile(const std::function<bool()>& condition);

    StackedDealer dealer_;
    server::Server server_;
    int openProbes_ = 0;
    std::uint64_t settledTraffic_ = 0;
};

}  // namespace korvani::test
