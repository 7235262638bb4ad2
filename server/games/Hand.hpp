#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Classes/model/types/WinnerRank.hpp"
#include "server/accounts/Player.hpp"
#include "server/base/Timeline.hpp"
#include "server/games/Dealer.hpp"
#include "server/games/Terms.hpp"

namespace korvani::server {

/// Somebody who was dealt in.
struct Entrant {
    int seat = 0;
    Player* player = nullptr;
    Cards cards;
    WinnerRank rank = WinnerRank::None;
    bool hasLeft = false;

    /// Chips won in this hand, and the part of them that the table has not been shown yet.
    long long won = 0;
    long long unshown = 0;

    /// Still has something to play for.
    bool isIn() const { return !hasLeft && rank == WinnerRank::None; }
};

/// One hand at one table, from the deal to the settlement. Each game derives from it.
class Hand {
public:
    /// Deals everybody at the table in.
    static std::unique_ptr<Hand> deal(Table& table);

    virtual ~Hand() = default;

    /// The chips are settled, though the result may still be on show.
    bool isOver() const { return over_; }

    /// Null for a player who was not dealt in, or has left.
    const Entrant* entrantOf(const Player& player) const;

    /// Who came first; null while that is open, and in the games that have no winner.
    const Player* winner() const;

    /// Ignores whatever the rules do not allow the player now.
    void handle(const Player& player, const Request& request);

    /// The player has left the table. Deserting a hand costs a blow to each opponent still in it.
    void remove(const Player& player);

    /// The player's connection has gone. Nobody waits for him: the house makes his moves until he is back.
    void dropOut(const Player& player);

    /// What the whole table may know of the player's part in the hand.
    engine::ValueMap describe(const Player& player) const;

    /// The hand's members of the restore frame, and what must follow that frame.
    engine::ValueMap restoreState(const Player& player) const;
    void resume(const Player& player);

    /// The server is stopping in the middle of the hand. Its players have been shown each blow and chop as
    /// it came, so what has changed hands so far is stored, and the hand ends there.
    void storeSoFar();

    /// The server is stopping: a result that is stored is shown now, without waiting for its pause.
    void showStoredResult();

protected:
    explicit Hand(Table& table);

    /// The clients have finished showing the deal.
    virtual void open() = 0;
    virtual void onRequest(Entrant& entrant, const Request& request) = 0;
    virtual void onDesertion(Entrant& deserter) = 0;
    virtual void onAbsence(Entrant&) {}
    virtual void onResume(const Entrant&) {}
    virtual engine::ValueMap publicState(const Entrant&) const { return {}; }

    /// `viewer` is null for an onlooker.
    virtual engine::ValueMap turnState(const Entrant* viewer) const = 0;

    /// What the last frame of the hand reveals of an entrant.
    virtual engine::ValueMap result(const Entrant& entrant) const;

    Table& table() const { return table_; }
    Terms terms() const;
    const Cards& pile() const { return pile_; }

    /// Those who are still in, in seat order.
    std::vector<Entrant*> contenders();

    /// Replaces the step that the hand is waiting for.
    void after(double seconds, std::function<void()> step);

    /// Starts the clock that the clients show. It runs a little longer than theirs.
    void startClock(double seconds, std::function<void()> onTimeOut);
    int secondsLeft() const;

    /// Lets a computer player act after a pause of about that length, unless the hand is over by then.
    void think(const Entrant& computer, double seconds, std::function<void()> act);

    /// A person who has no connection, and cannot answer.
    static bool isAbsent(const Entrant& entrant);

    /// Acts for an absent person after a moment, unless he is back by then or the hand is over.
    void standIn(Entrant& absentee, std::function<void()> act);

    void send(const Entrant& entrant, unsigned char event, engine::ValueMap members);
    void sendDeal(const Entrant& entrant);

    /// Tells the table what `actor` does. He alone is also told `secrets`.
    void announce(const Entrant& actor, unsigned char event, const engine::ValueMap& members = {},
                  const engine::ValueMap& secrets = {});
    void broadcast(unsigned char event, engine::ValueMap members);

    /// Moves that many bets, or as much as the payer has.
    void transfer(Entrant& payer, Entrant& payee, int bets);

    /// Settles now. `event` carries the result after `pause`, and the table moves on `showSeconds` later.
    void finish(double pause, unsigned char event, double showSeconds, engine::ValueMap members = {});

    std::vector<Entrant> entrants_;

private:
    Entrant* find(const Player& player);
    void store();

    /// The result waits for its pause, and for the ledger to have stored it.
    void showResultIfDue();

    Table& table_;
    Cards pile_;
    bool over_ = false;
    double clockEnd_ = 0;
    Timer step_;
    std::map<int, Timer> thoughts_;
    std::function<void()> showResult_;
    bool isStored_ = false;
    bool hasPaused_ = false;
};

}  // namespace korvani::server
