/*
 * Recognises and finds Phom melds. `parseType` tells sets by rank and runs by counting the gaps
 * within a suit, while `getGroups` searches a hand through the run finder of `Logic`, which the
 * overrides here narrow to one suit and one card of each rank. No rule is added, so `canBeat` is
 * false throughout.
 */
#include "Classes/rules/PhomLogic.hpp"

#include <algorithm>

#include "Classes/rules/CardValues.hpp"

namespace korvani {
namespace {

constexpr int SmallestMeld = 3;
constexpr int LargestMeld = 10;

/// How many ranks are missing between the lowest and the highest of some cards of one suit.
int gapsIn(const Group& suit) {
    const auto valueOf = [](Card card) { return PhomUtils::rankValue(card.getRank().getType()); };
    const auto [lowest, highest] = std::ranges::minmax(suit, {}, valueOf);
    // Values 5 and 7 give 7 - 5 + 1 - 2 = 1 gap. The cards must be of one suit and at least one in
    // number.
    return valueOf(highest) - valueOf(lowest) + 1 - suit.getSize();
}

}  // namespace

const Logic::Phom* Logic::Phom::getInstance() {
    static const Phom shared;
    return &shared;
}

// The ace is listed once, at the low end, so Q K A is no run.
Logic::Phom::Phom() : Logic(GameType::Phom, ranksFrom(RankType::Ace, Rank::Count)) {}

GroupType Logic::Phom::parseType(const Group& group) const {
    using enum GroupType;
    if (group.empty() || group.getSize() > LargestMeld)
        return Invalid;
    if (isTriple(group) || isFoak(group))
        return PhomGroup;
    // Comes before the suit test, which a pair fails.
    if (isCouple(group))
        return Prepair;
    // A lone card has no gaps and would otherwise count as `Prepair`.
    if (group.getSize() == 1 || !isSuit(group))
        return Nothing;
    switch (gapsIn(group)) {
        case 0: return group.getSize() >= SmallestMeld ? PhomGroup : Prepair;
        case 1: return Prepair;
        default: return Nothing;
    }
}

std::vector<Group> Logic::Phom::getGroups(GroupType type, const Group& hand) const {
    if (type != GroupType::PhomGroup)
        return {};
    std::vector<Group> melds = hand.splitByRank();
    std::erase_if(melds, [](const Group& set) { return set.getSize() < SmallestMeld; });
    for (const Group& suit : hand.splitBySuit()) {
        for (int length = SmallestMeld; length <= suit.getSize(); ++length) {
            const auto runs = getSequences(suit, length);
            // Inserted in front, so the last found, the longest of the last suit, ends up first.
            melds.insert(melds.begin(), runs.begin(), runs.end());
        }
    }
    return melds;
}

bool Logic::Phom::isSequenceType(const Group& group, int width) const {
    return width == 1 && isSuit(group) && Logic::isSequenceType(group, width);
}

std::vector<Group> Logic::Phom::getSequenceRanks(const Group& hand, int length, int width) const {
    if (length < 2 || length > LargestMeld || width != 1)
        return {};
    std::vector<Group> runs;
    for (const Group& suit : hand.splitBySuit()) {
        if (suit.getSize() >= SmallestMeld)
            std::ranges::move(findRuns(suit, length, width), std::back_inserter(runs));
    }
    return runs;
}

}  // namespace korvani
