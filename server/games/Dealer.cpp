/*
 * Draws a table's deck with the chance of its venue, and turns cards into the integer ids that
 * travel in frames and back again, in the same order.
 */
#include "server/games/Dealer.hpp"

#include "Classes/rules/DeckUtils.hpp"
#include "server/Venue.hpp"
#include "server/table/Table.hpp"

namespace korvani::server {

Cards dealShuffled(const Table& table) {
    Cards deck = DeckUtils::getDeckCards();
    table.venue().chance.shuffle(deck);
    return deck;
}

std::vector<int> idsOf(const Cards& cards) {
    std::vector<int> ids;
    for (const Card card : cards)
        ids.push_back(card.getIndex());
    return ids;
}

Cards cardsOf(const std::vector<int>& ids) {
    return Cards(ids.begin(), ids.end());
}

}  // namespace korvani::server
