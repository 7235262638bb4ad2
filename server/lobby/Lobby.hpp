#pragma once

#include <deque>

#include "server/table/Table.hpp"

namespace korvani::server {

/// All the rooms, and the ways to a seat: the lists, joining and invitations.
class Lobby {
public:
    explicit Lobby(Venue& venue);

    /// `game` is one of the five that have tables.
    const Room& room(GameType game, RoomIndex index) const;

    void listTables(Player& player, const Request& request) const;
    void join(Player& player, const Request& request);
    void quickJoin(Player& player, const Request& request);
    void listInvitable(Player& player, const Request& request) const;

    /// To the table at which `inviter` sits. It carries the password.
    static void sendInvitation(const Player& inviter, Player& guest);

    /// The server is stopping: what the hands still in play have moved so far goes to the ledger.
    void storeHandsInPlay();

    /// The server is stopping: each stored result that waits for its pause is shown now.
    void showStoredResults();

private:
    const Room* roomOf(const Request& request) const;
    Room* roomOf(const Request& request);

    /// Whether a table that the room opens for him would take him.
    static bool couldSitAtANewTable(const Player& player, const Room& room);
    void seat(Player& player, Table& table, const Request& request);
    void scheduleInvitations();
    void inviteSomewhere(Player& person);

    Venue& venue_;
    std::deque<Room> rooms_;
    Timer invitations_;
};

}  // namespace korvani::server
