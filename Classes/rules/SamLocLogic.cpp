/*
 * Adds to the shedding rules what Sam loc needs: four of a kind over 2s, the instant wins, and
 * runs in which the ace and the 2 stand low. `canBeat` reaches `winsTieBreak` only for two groups
 * of the same type.
 */
#include "Classes/rules/SamLocLogic.hpp"

#include <algorithm>

namespace korvani {
namespace {

constexpr int LongestRun = 10;
// Counted in cards, not pairs.
constexpr int FivePairs = 10;

bool isOfOneColour(const Group& hand) {
    // `none_of` holds for an empty hand, hence the first test.
    return !hand.empty() && (std::ranges::none_of(hand, &Suit::isBlack, &Card::getSuit) ||
                             std::ranges::none_of(hand, &Suit::isRed, &Card::getSuit));
}

/// Weakest first.
enum class RunStart { Ace, Two, Higher };

RunStart startOf(const Group& run) {
    if (run.count(RankType::Two) == 0)
        return RunStart::Higher;
    return run.count(RankType::Ace) > 0 ? RunStart::Ace : RunStart::Two;
}

}  // namespace

// One rank more than there are puts the ace at both ends, so A 2 3 and Q K A are runs but K A 2 is
// not.
Logic::SamLoc::SamLoc()
    : SheddingLogic(GameType::SamLoc, ranksFrom(RankType::Ace, Rank::Count + 1), LongestRun) {
    using enum GroupType;
    add(STwo, Foak);
    add(CTwo, Foak);
    add(Foak, Foak);
}

std::vector<Group> Logic::SamLoc::getInstants(const Group& hand) const {
    if (const auto runs = getGroups(GroupType::Sequence10, hand); !runs.empty())
        return {runs.front()};
    if (const auto twos = findFourTwos(hand))
        return {*twos};
    if (isOfOneColour(hand))
        return {hand};
    if (const Group pairs = pairedCards(hand); pairs.getSize() >= FivePairs)
        return {pairs};
    return {};
}

bool Logic::SamLoc::winsTieBreak(GroupType type, const Group& onTable, const Group& played) const {
    // The 2 is the biggest card, yet the runs that hold one are the lowest.
    if (liesWithin(type, GroupType::Sequence) && startOf(onTable) != startOf(played))
        return startOf(onTable) < startOf(played);
    return Logic::winsTieBreak(type, onTable, played);
}

}  // namespace korvani
