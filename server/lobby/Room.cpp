/*
 * Sets up the tables of one game and bet range, finds them by id and describes them to clients.
 * The constructor lays out a fixed mixture of bets, turn times, seats and computer players from
 * short lists that repeat at different lengths; openTable adds plainer tables later. The id of a
 * table is always its position plus one, and lookups depend on that.
 */
#include "server/lobby/Room.hpp"

#include <array>

#include "Classes/net/Code.hpp"
#include "Classes/net/ModuleType.hpp"
#include "server/Venue.hpp"
#include "server/games/Terms.hpp"
#include "server/table/Table.hpp"

namespace korvani::server {
namespace {

constexpr int TablesPerRoom = 24;
constexpr int PhomTablesPerRoom = 2;

constexpr std::array<long long, 3> LowestBets{100, 2'000, 50'000};
// The rooms thus reach 2,000, 40,000 and 1,000,000. The largest bet factor is 20 as well, so no
// table laid out here exceeds its room's highest bet.
constexpr int BetRange = 20;

// Each table takes the next entry of each list. The lengths differ, so the mixtures do.
constexpr std::array BetFactors{1, 2, 5, 10, 20};
constexpr std::array TurnSeconds{30, 15, 30, 10, 15, 30, 15};

struct Occupancy {
    int computers;
    int seats;
    bool isLocked;
};

constexpr std::array<Occupancy, 12> Occupancies{{{3, 4, false},
                                                 {2, 4, false},
                                                 {0, 4, false},
                                                 {2, 4, true},
                                                 {4, 4, false},
                                                 {1, 2, false},
                                                 {3, 4, false},
                                                 {1, 4, false},
                                                 {2, 3, false},
                                                 {0, 4, false},
                                                 {3, 3, true},
                                                 {3, 4, false}}};

template <class List>
auto entryFor(const List& list, int id) {
    // Ids start at 1 and wrap round. Table 8 takes entry 7 % 5 = 2 of the bets, factor 5, and
    // entry 7 % 7 = 0 of the turn times, 30 seconds. An id of 0 would turn into a huge unsigned
    // index before the remainder is taken.
    return list[(id - 1) % list.size()];
}

TablePlan planFor(const Room& room, int id, const std::string& password) {
    const Occupancy occupancy = entryFor(Occupancies, id);
    const bool isChinesePoker = room.game == GameType::ChinesePoker;
    return {{.bet = room.lowestBet * entryFor(BetFactors, id),
             .turnSeconds = isChinesePoker ? ArrangingSeconds : entryFor(TurnSeconds, id),
             .maxPlayers = occupancy.seats,
             .password = occupancy.isLocked ? password : "",
             .countsAces = isChinesePoker && id % 2 == 0},
            occupancy.computers};
}

/// Open, and filled by the computer players as a person's company, as any table is.
TablePlan planOnDemand(const Room& room) {
    // Whatever is not set here keeps the default of TablePlan.
    TablePlan plan;
    plan.settings.bet = room.lowestBet;
    if (room.game == GameType::ChinesePoker)
        plan.settings.turnSeconds = ArrangingSeconds;
    return plan;
}

}  // namespace

// Members are initialised in the order of their declaration, so lowestBet must stay declared
// before highestBet, which is computed from it. The tables come last because planFor reads the
// game and the lowest bet from this room.
Room::Room(Venue& venue, GameType game, RoomIndex index)
    : game(game),
      index(index),
      lowestBet(LowestBets.at(static_cast<int>(index))),
      highestBet(lowestBet * BetRange) {
    const int count = game == GameType::Phom ? PhomTablesPerRoom : TablesPerRoom;
    for (int id = 1; id <= count; ++id) {
        tables.push_back(std::make_unique<Table>(venue, *this, id));
        tables.back()->arrange(planFor(*this, id, venue.config.tablePassword));
    }
}

// Defined here because the header only declares Table, and unique_ptr needs the complete type to
// delete one.
Room::~Room() = default;

Table* Room::table(long long id) const {
    // The range is checked before the index is formed, so the -1 of an unreadable request gives
    // null.
    return id >= 1 && id <= std::ssize(tables) ? tables[id - 1].get() : nullptr;
}

Table& Room::openTable(Venue& venue) {
    // The next id follows from the size, so tables must never be erased or reordered.
    const int id = static_cast<int>(tables.size()) + 1;
    tables.push_back(std::make_unique<Table>(venue, *this, id));
    tables.back()->arrange(planOnDemand(*this));
    return *tables.back();
}

engine::ValueMap Room::describe() const {
    return {{"zoneId", GameTypeHelper::getModuleByType(game)},
            {"roomId", index},
            {"minBetCoinConfig", lowestBet},
            {"maxBetCoinConfig", highestBet},
            {"betCoinRateConfig", termsOf(game).betsToPlay},
            {"minPlayersConfig", FewestPlayers},
            {"maxPlayersConfig", SeatCount}};
}

void Room::sendTableList(Player& player) const {
    engine::ValueVector rows;
    for (const auto& table : tables)
        rows.emplace_back(table->listing());
    // Noted on every sending, asked for or not, so introduceTo does not repeat a list that the
    // client requested itself.
    player.knownRooms.insert(this);
    player.send({ModuleType::Table::Select,
                 ModuleType::Table::Select::Data,
                 {{"code", Code::Success}, {"body", joined(describe(), {{"tables", rows}})}}});
}

void Room::introduceTo(Player& player) const {
    if (!player.knownRooms.contains(this))
        sendTableList(player);
}

}  // namespace korvani::server
