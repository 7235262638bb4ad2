/*
 * Finds an order by trial: each candidate row of five is joined with each candidate from the eight
 * cards left, and the last three go on top. Whole layouts are then compared by the duel of
 * `Arrangement`, the same scoring that decides the hand.
 */
#include "server/computers/ChinesePokerTactics.hpp"

#include <algorithm>

#include "Classes/rules/DeckUtils.hpp"
#include "server/games/Arrangement.hpp"

namespace korvani::server::tactics {
namespace {

constexpr int RowSize = 5;

Cards highestFirst(const Logic& rules, const Group& group) {
    Cards cards = group.getCards();
    DeckUtils::sortCards(cards, rules.getOrder());
    std::ranges::reverse(cards);
    return cards;
}

// Needs at least five cards, as `resize` would fill up a shorter list with default ones.
Group firstFive(Cards cards) {
    cards.resize(RowSize);
    return Group(std::move(cards));
}

/// The rows worth trying: the largest sets, the best set alone with low cards, flushes and straights.
std::vector<Group> candidateRows(const Logic& rules, const Group& cards) {
    Cards bySets = highestFirst(rules, cards);
    // The sort is stable, so sets of one size stay highest first: K K Q 9 9 9 7 4 becomes 9 9 9 K
    // K Q 7 4, and the row is 9 9 9 K K.
    std::ranges::stable_sort(bySets, std::greater(), [&](Card card) { return cards.count(card.getRank()); });
    std::vector<Group> rows = rules.getSequences(cards, RowSize);
    rows.push_back(firstFive(bySets));

    // Turns round all that follows the best set, so that it takes low cards along and leaves the
    // pairs for other rows: 9 9 9 4 7 Q K K gives 9 9 9 4 7.
    std::reverse(bySets.begin() + cards.count(bySets.front().getRank()), bySets.end());
    rows.push_back(firstFive(bySets));

    for (const Group& suit : cards.splitBySuit()) {
        if (suit.getSize() < RowSize)
            continue;
        rows.push_back(firstFive(highestFirst(rules, suit)));
        std::ranges::copy(rules.getSequences(suit, RowSize), std::back_inserter(rows));
    }
    return rows;
}

Group without(Group cards, const Group& taken) {
    cards.remove(taken);
    return cards;
}

Cards layOut(const Group& top, const Group& middle, const Group& bottom) {
    Cards cards = top.getCards();
    cards.insert(cards.end(), middle.begin(), middle.end());
    cards.insert(cards.end(), bottom.begin(), bottom.end());
    return cards;
}

}  // namespace

Cards arrange(const Logic& rules, const Group& hand) {
    Cards best;
    for (const Group& bottom : candidateRows(rules, hand)) {
        const Group rest = without(hand, bottom);
        for (const Group& middle : candidateRows(rules, rest)) {
            const Group top = without(rest, middle);
            // `canBeat` asks whether its second group beats the first, so the stronger five cards
            // go to the bottom. The top row is not checked here: a layout that it makes foul loses
            // the duel to one in order.
            const Cards cards =
                rules.canBeat(bottom, middle) ? layOut(top, bottom, middle) : layOut(top, middle, bottom);
            if (best.empty() || Arrangement(rules, cards).against({rules, best}, false).total > 0)
                best = cards;
        }
    }
    return best;
}

}  // namespace korvani::server::tactics
