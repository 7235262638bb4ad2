#pragma once

#include <deque>
#include <memory>

#include <gmock/gmock.h>

#include "Classes/net/Code.hpp"
#include "Classes/net/ModuleType.hpp"
#include "server/House.hpp"
#include "server/games/Hand.hpp"
#include "tests/support/StackedDealer.hpp"

namespace korvani::server {

using Select = struct ModuleType::Table::Select;
using Control = struct ModuleType::Table::Other::Control;
using Setting = struct Control::Setting;
constexpr unsigned char SelectModule = ModuleType::Table::Select;
constexpr unsigned char TableModule = ModuleType::Table::Other;

/// The member at a path such as "body.players.2.coin"; an empty value when there is none.
engine::Value at(const Frame& frame, const std::string& path);
long long numberAt(const Frame& frame, const std::string& path);
Cards cardsAt(const Frame& frame, const std::string& path);

/// One connection to the house.
struct Client {
    /// The result code of the answer; `Code::Invalid` when none comes.
    int ask(unsigned char module, unsigned char action, const engine::ValueMap& members = {});

    /// The same with the address of the player's table.
    int askTable(unsigned char module, unsigned char action, engine::ValueMap members = {});

    int signIn(unsigned char action, engine::ValueMap members = {});
    int join(const Table& table, const std::string& password = "");
    int setReady(bool ready = true) { return askTable(TableModule, Control::Ready, {{"ready", ready}}); }
    int begin() { return askTable(TableModule, Control::Begin); }
    int set(int kind, engine::Value value);
    void leave() { askTable(TableModule, Control::Left); }
    void kick(int seat);

    /// A request to the game of the player's table.
    void move(unsigned char action, engine::ValueMap members = {});

    Player& player() const { return *house->venue().roster.find(name); }
    std::vector<Frame> heard(unsigned char module, unsigned char event) const;

    /// Fails the test when there is none.
    Frame last(unsigned char module, unsigned char event) const;

    House* house;
    ConnectionId connection;
    std::string name;
    std::vector<Frame> inbox;
};

/// A house without sockets, and as many clients as a test needs.
class HouseFixture : public testing::Test {
protected:
    static constexpr long long Bet = 100;

    HouseFixture();

    /// Opens the house anew with `config`. The clients of the old one are gone.
    void restart();

    Client& connect(const std::string& name);
    Client& signUp(const std::string& name);
    Table& table(GameType game, int id, RoomIndex room = RoomIndex::Common) const;
    void wait(double seconds) { house->advance(seconds); }

    /// Seats that many people, from seat 1, at a table that computer players stay away from.
    Table& gather(GameType game, int count, TableSettings settings = {Bet});

    /// Begins a hand with these cards and waits until the deal has been shown.
    void deal(const std::map<int, std::string>& hands = {});

    /// The people of `gather`.
    Client& seat(int number) { return *gathered_.at(number - 1); }

    /// What each of them has won so far, in bets.
    std::vector<long long> winnings() const;

    Config config;
    test::StackedDealer dealer;
    std::deque<Client> clients;
    std::unique_ptr<House> house;

private:
    std::vector<Client*> gathered_;
};

}  // namespace korvani::server
