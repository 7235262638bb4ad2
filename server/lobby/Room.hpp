#pragma once

#include <memory>
#include <vector>

#include "Classes/model/types/GameType.hpp"
#include "Classes/model/types/RoomIndex.hpp"
#include "server/net/Frame.hpp"

namespace korvani::server {

class Table;
struct Player;
struct Venue;

/// The tables of one game within one range of bets.
struct Room {
    Room(Venue& venue, GameType game, RoomIndex index);
    Room(const Room&) = delete;
    ~Room();

    /// Tables are numbered from 1, as the client numbers the rows of its list. Null for any other id.
    Table* table(long long id) const;

    /// Adds an empty table at the lowest bet, when quick play has found no seat. It stays for good, so that
    /// the ids of the others never change.
    Table& openTable(Venue& venue);

    /// The room's address and limits, as the table list and the restore carry them.
    engine::ValueMap describe() const;
    void sendTableList(Player& player) const;

    /// Sends the list to a client that has not had it. A client numbers the tables in the order in which
    /// it hears of them, so this comes before any other word of one.
    void introduceTo(Player& player) const;

    GameType game;
    RoomIndex index;
    long long lowestBet;
    long long highestBet;
    std::vector<std::unique_ptr<Table>> tables;
};

}  // namespace korvani::server
