/*
 * Adds runs of pairs, the six-pair group and the instant groups to the shared shedding rules.
 * parseType asks the base class first and tries its own types on Invalid, while getGroups tries
 * its own types first and leaves the rest to the base. The ban on 2s in runs sits in two overrides
 * that must agree, one judging a group and one searching a hand.
 */
#include "Classes/rules/ThirteenLogic.hpp"

namespace korvani {
namespace {

// Thirteen ranks less the 2 leave twelve for a run.
constexpr int LongestRun = 12;
// Counted in pairs, whereas SixPairs counts cards.
constexpr int LongestPairRun = 6;
constexpr int SixPairs = 12;

}  // namespace

Logic::Thirteen::Thirteen()
    : SheddingLogic(GameType::Thirteen, ranksFrom(RankType::Three, Rank::Count), LongestRun) {
    using enum GroupType;
    // A run of three pairs is listed for a single 2 but not for a pair of 2s.
    add(STwo, {STwo, Foak, DSequence3, DSequence4});
    add(CTwo, {CTwo, Foak, DSequence4});
    add(Foak, {Foak, DSequence4});
    add(DSequence3, {Foak, DSequence3, DSequence4});
    add(DSequence4, DSequence4);
}

GroupType Logic::Thirteen::parseType(const Group& group) const {
    if (const GroupType type = SheddingLogic::parseType(group); type != GroupType::Invalid)
        return type;
    // Eight cards in a run of pairs become dSequenceType(4).
    if (group.getSize() <= 2 * LongestPairRun && isDSequence(group))
        return dSequenceType(group.getSize() / 2);
    return isSixCouple(group) ? GroupType::SixCouple : GroupType::Invalid;
}

bool Logic::Thirteen::isSixCouple(const Group& group) const {
    if (group.getSize() != SixPairs)
        return false;
    // Seven windows, so six plain pairs do not count. A server may rule the same way: keep it.
    constexpr std::size_t FewestWindows = 7;
    // Twelve cards make at most six separate pairs, so a count of seven needs pairs that share a
    // card, from a rank with three cards or more.
    const auto windows = getCouples(group);
    Group covered;
    for (const Group& pair : windows)
        covered.add(pair);
    return windows.size() >= FewestWindows && covered.getSize() == SixPairs;
}

std::vector<Group> Logic::Thirteen::getGroups(GroupType type, const Group& hand) const {
    for (int length = ShortestRun; length <= LongestPairRun; ++length) {
        if (type == dSequenceType(length))
            return getDSequences(hand, length);
    }
    // Instant also goes this way, and the base then calls getInstants of this class.
    return SheddingLogic::getGroups(type, hand);
}

std::vector<Group> Logic::Thirteen::getInstants(const Group& hand) const {
    // The order of the checks decides which group is reported when a hand meets several. At most
    // one is returned.
    if (const auto twos = findFourTwos(hand))
        return {*twos};
    // A run of six pairs starts with a run of five, and wins as that.
    if (const auto runs = getGroups(GroupType::DSequence5, hand); !runs.empty())
        return {runs.front()};
    if (const Group pairs = pairedCards(hand); pairs.getSize() == SixPairs)
        return {pairs};
    return {};
}

bool Logic::Thirteen::isSequenceType(const Group& group, int width) const {
    return group.count(RankType::Two) == 0 && Logic::isSequenceType(group, width);
}

std::vector<Group> Logic::Thirteen::getSequenceRanks(const Group& hand, int length, int width) const {
    auto runs = Logic::getSequenceRanks(hand, length, width);
    std::erase_if(runs, [](const Group& run) { return run.count(RankType::Two) > 0; });
    return runs;
}

}  // namespace korvani
