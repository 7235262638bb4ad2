#pragma once

#include <set>

#include "Classes/rules/Logic.hpp"
#include "server/games/Hand.hpp"

namespace korvani::server {

/// The turns and rounds that Tien len and Sam loc share, with their instant wins and chops.
class SheddingHand : public Hand {
protected:
    /// A chopped or left-over 2, bomb or run of pairs costs its worth times `penaltyFactor` in bets.
    SheddingHand(Table& table, int penaltyFactor);

    /// Nobody has won at once.
    virtual void beginPlay() = 0;

    /// The play is on the table. An override may end the hand.
    virtual void onPlayed(Entrant& entrant) = 0;

    /// At most one player is still in. Gives the remaining ranks and moves the chips.
    virtual void scoreLastStanding();

    /// Whether the computer players should stop the present leader at any cost.
    virtual bool isAlarming() const { return false; }

    void onRequest(Entrant& entrant, const Request& request) override;
    void onDesertion(Entrant& deserter) override;
    void onAbsence(Entrant& absentee) override;
    void onResume(const Entrant& entrant) override;
    engine::ValueMap publicState(const Entrant& entrant) const override;
    engine::ValueMap turnState(const Entrant* viewer) const override;

    const Logic& rules() const { return rules_; }
    bool hasPlayed(const Entrant& entrant) const { return played_.contains(entrant.seat); }

    /// The winner of the table's last hand leads. Without one the lowest card does, and with
    /// `mustPlayIt` that card has to be in the first play.
    void leadFirstRound(bool mustPlayIt);
    void leadRound(Entrant& leader);

    void award(Entrant& entrant, WinnerRank rank);

    /// The bets that the 2s and bombs still in this hand cost.
    int leftOverBets(const Entrant& entrant) const;

    /// Everybody still in pays `winner` a bet for each card, or a blow if he has played none.
    void scoreByCardsLeft(Entrant& winner);

    void end();

private:
    void open() final;
    void winAtOnce(Entrant& winner);

    void giveTurn(Entrant& entrant);
    void moveOn();
    void playAsComputer(Entrant& computer);
    void playForAbsentee();
    void standInOnTurn(Entrant& absentee);

    bool isLegal(const Entrant& entrant, const Group& cards) const;
    void play(Entrant& entrant, const Group& cards);
    void pass(Entrant& entrant);
    bool chargeChop(Entrant& chopper, const Group& cards);
    void showChips(const std::vector<Entrant*>& entrants);

    /// The first after `entrant`, round the table, who is in and has not passed; `entrant` comes last.
    Entrant* nextAfter(const Entrant& entrant);

    int worthOf(const Group& cards) const;

    const Logic& rules_;
    int penaltyFactor_;

    /// The play to beat, and who made it.
    Group board_;
    Entrant* boardOwner_ = nullptr;

    /// Null between two turns.
    Entrant* inTurn_ = nullptr;
    Entrant* lastInTurn_ = nullptr;

    Card requiredCard_;
    int choppedBets_ = 0;
    std::set<int> passed_;
    std::set<int> played_;
};

}  // namespace korvani::server
