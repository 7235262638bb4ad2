#pragma once

#include <array>
#include <memory>
#include <vector>

#include "server/computers/Regulars.hpp"
#include "server/lobby/Room.hpp"
#include "server/table/Seat.hpp"
#include "server/table/TableSettings.hpp"

namespace korvani::server {

class Hand;

/// A table: who sits where, who hosts, and the succession of its hands. It tells its players of every
/// change, and trusts its callers to have checked that the change is allowed.
class Table {
public:
    Table(Venue& venue, const Room& room, int id);
    ~Table();

    Venue& venue() const { return venue_; }
    const Room& room() const { return room_; }
    int id() const { return id_; }
    GameType game() const { return room_.game; }
    unsigned char zone() const { return GameTypeHelper::getModuleByType(room_.game); }
    const TableSettings& settings() const { return settings_; }
    const TablePlan& plan() const { return plan_; }

    /// Sets up a table that has no person and no hand. It returns to this whenever the last person has gone.
    void arrange(TablePlan plan);

    // Seats

    /// In seat order.
    std::vector<Player*> players() const;
    Player* playerAt(long long seat) const;
    int seatOf(const Player& player) const;
    Player* host() const { return host_; }
    bool hasFreeSeat() const;
    bool hasPeople() const;
    bool isReady(const Player& player) const { return seat(player).isReady; }
    long long chipsToPlay() const;

    Regulars& regulars() { return regulars_; }

    /// Takes a free seat. The others are told.
    void add(Player& player);

    /// Answers the join request of a player who has just been added.
    void welcome(Player& player, const Request& request);

    void remove(Player& player);

    /// At once, or at the end of the hand for a player who is in it.
    void kick(Player& player);

    /// The player's connection has gone. The seat waits for a while.
    void dropOut(Player& player);

    /// The player has signed in again, and is brought back to the table in a moment.
    void bringBack(Player& player);

    void setReady(Player& player, bool ready);
    void readySoon(Player& player);

    /// `kind` is the setting that the host asked to change.
    void changeSettings(TableSettings settings, int kind);

    // Hands

    /// Null between two hands.
    Hand* hand() const { return hand_.get(); }
    bool isDealtIn(const Player& player) const;
    bool isPlaying(const Player& player) const;
    const Player* lastWinner() const { return lastWinner_; }

    /// The result code that a request to begin gets now.
    int verdictOnBeginning() const;
    void begin();

    /// Ends the hand once its result has been on show for that long.
    void clearAfter(double seconds);

    // Frames

    /// The three members that name this table.
    engine::ValueMap address() const;
    engine::ValueMap listing() const;
    engine::ValueMap describe(const Player& player) const;
    engine::ValueMap describePlayers() const;

    Frame notice(unsigned char module, unsigned char event, engine::ValueMap members) const;
    void send(const Player& player, const Frame& frame) { seat(player).send(frame); }
    void broadcast(const Frame& frame);

    /// The player's client has shown that its table is open.
    void stopHolding(const Player& player);

private:
    const Seat& seat(const Player& player) const { return seats_.at(seatOf(player) - 1); }
    Seat& seat(const Player& player) { return seats_.at(seatOf(player) - 1); }

    void lockSpareSeats();
    void vacate(Player& player, unsigned char module, unsigned char event);
    void chooseHost();
    void restore(Player& player);
    void clear();

    /// Lets the computer players react, or resets a table that the people have left.
    void review();

    engine::ValueMap describeSettings() const;
    Frame settingsNotice(int kind) const;
    Frame readyNotice(const Player& player) const;
    void sendNewGame(const Player& player);

    Venue& venue_;
    const Room& room_;
    int id_;
    TablePlan plan_;
    TableSettings settings_;
    std::array<Seat, SeatCount> seats_;
    Player* host_ = nullptr;
    const Player* lastWinner_ = nullptr;
    bool hasHadPeople_ = false;
    std::unique_ptr<Hand> hand_;
    Timer clearing_;
    Regulars regulars_{*this};
};

}  // namespace korvani::server
