/*
 * Cuts a hand into its three rows and judges them together, for their order and for three
 * straights or three flushes.
 */
#include "Classes/rules/ChinesePokerRows.hpp"

#include <algorithm>

namespace korvani::chinesepoker {

Rows rowsOf(const std::vector<Card>& hand) {
    // Nothing checks the size here, so the hand must hold at least thirteen cards; further ones
    // are ignored.
    const auto slice = [&](int first, int count) {
        return Group(std::vector(hand.begin() + first, hand.begin() + first + count));
    };
    return {slice(0, 3), slice(3, 5), slice(8, 5)};
}

bool isOutOfOrder(const Logic& rules, const Rows& rows) {
    const auto& [top, middle, bottom] = rows;
    return rules.canBeat(bottom, middle) || rules.canBeat(bottom, top) || rules.canBeat(middle, top);
}

GroupType threeOfOneKind(const Logic& rules, const Rows& rows) {
    const auto isFlush = [&](const Group& row) { return rules.isSuit(row); };
    // Two plain straights and a straight flush therefore make Nothing, as the flush test fails
    // too.
    const auto isStraight = [&](const Group& row) { return rules.isSequence(row) && !isFlush(row); };
    if (std::ranges::all_of(rows, isFlush))
        return GroupType::TreeSuitable;
    return std::ranges::all_of(rows, isStraight) ? GroupType::TreeSeq : GroupType::Nothing;
}

}  // namespace korvani::chinesepoker
