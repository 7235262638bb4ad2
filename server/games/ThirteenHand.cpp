/*
 * Settles a thirteen-card hand once a play leaves an entrant with no cards. One class ranks
 * players as they go out and pays by place; the other ends at once and charges for the cards left.
 */
#include "server/games/ThirteenHand.hpp"

namespace korvani::server {

void ThirteenHand::onPlayed(Entrant& entrant) {
    if (!entrant.cards.empty())
        return;
    giveNextPlace(entrant);
    if (placed_.size() == 1)
        freezeIdlers(entrant);
    if (contenders().size() < 2) {
        scoreLastStanding();
        end();
    }
}

void ThirteenHand::scoreLastStanding() {
    for (Entrant* last : contenders())
        giveNextPlace(*last);

    // With four placed, the last pays the first 2 bets and the third his left-overs, and the third
    // pays the second 1. freezeIdlers puts nobody in placed_, so fewer than two can be placed.
    const std::size_t count = placed_.size();
    if (count < 2)
        return;
    Entrant& last = *placed_.back();
    transfer(last, *placed_.front(), count == 2 ? 1 : 2);
    transfer(last, *placed_[count - 2], leftOverBets(last));
    if (count == 4)
        transfer(*placed_[2], *placed_[1], 1);
}

void ThirteenHand::giveNextPlace(Entrant& entrant) {
    placed_.push_back(&entrant);
    award(entrant, static_cast<WinnerRank>(placed_.size()));
}

void ThirteenHand::freezeIdlers(Entrant& winner) {
    for (Entrant* entrant : contenders()) {
        if (!hasPlayed(*entrant)) {
            award(*entrant, WinnerRank::Dead);
            transfer(*entrant, winner, terms().blow + leftOverBets(*entrant));
        }
    }
}

void ThirteenCounterHand::onPlayed(Entrant& entrant) {
    if (entrant.cards.empty()) {
        scoreByCardsLeft(entrant);
        end();
    }
}

}  // namespace korvani::server
