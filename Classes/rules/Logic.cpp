/*
 * Judges and finds groups by three things that each game supplies: a card order, a list of ranks
 * as they follow in a run, and a table of which type may go over which. `canBeat` has the subclass
 * name both types, looks the pair up in the table and settles equal types by their cards. The
 * finders cut a hand into windows of one rank, and the run finder picks among these with
 * `canBeat`, so the rules must be added before runs are sought.
 */
#include "Classes/rules/Logic.hpp"

#include <algorithm>

#include "Classes/rules/CardHelper.hpp"

namespace korvani {
namespace {

bool isOfOneRank(const Group& group, int size) {
    return group.getSize() == size && group.count(group.begin()->getRank()) == size;
}

/// What one rank can give to a run.
struct RunStep {
    Group weakest;
    Group strongest;
};

std::map<RankType, RunStep> runSteps(const Logic& logic, const Group& hand, int width) {
    std::map<RankType, RunStep> steps;
    for (const Group& window : logic.getRanks(hand, width)) {
        const RankType rank = window.begin()->getRank().getType();
        RunStep& step = steps.try_emplace(rank, RunStep{window, window}).first->second;
        // The arguments are turned round: when the old weakest may be played over `window`,
        // `window` is the weaker. Where suits do not decide, neither test passes and the first
        // window serves as both.
        if (logic.canBeat(window, step.weakest))
            step.weakest = window;
        if (logic.canBeat(step.strongest, window))
            step.strongest = window;
    }
    return steps;
}

}  // namespace

Logic::Logic(GameType game, std::vector<RankType> rankTypes)
    : order_(CardHelper::forGame(game)), rankTypes_(std::move(rankTypes)) {}

std::vector<RankType> Logic::ranksFrom(RankType first, int count) {
    std::vector<RankType> ranks;
    ranks.reserve(std::max(count, 0));
    // Wraps round after the 2: from the ace, 14 ranks give A 2 3 up to K and then the ace again,
    // since (11 + 13) % 13 is 11.
    for (int step = 0; step < count; ++step)
        ranks.push_back(static_cast<RankType>((static_cast<int>(first) + step) % Rank::Count));
    return ranks;
}

bool Logic::canBeat(const Group& onTable, const Group& played) const {
    const GroupType tableType = parseType(onTable);
    const GroupType playedType = parseType(played);
    if (!isComparable(tableType, playedType))
        return false;
    // A rule between different types settles it whatever the cards; only a type allowed over
    // itself needs the tie-break.
    return tableType != playedType || winsTieBreak(playedType, onTable, played);
}

bool Logic::winsTieBreak(GroupType, const Group& onTable, const Group& played) const {
    return order_.isLower(onTable.getBiggestCard(order_), played.getBiggestCard(order_));
}

std::vector<Group> Logic::getGroups(GroupType, const Group&) const {
    return {};
}

std::vector<Group> Logic::getInstants(const Group&) const {
    return {};
}

void Logic::add(GroupType onTable, GroupType played) {
    // A multimap would keep a repeated rule, and the lists of types would then name it twice.
    if (!isComparable(onTable, played))
        rules_.emplace(onTable, played);
}

void Logic::add(GroupType onTable, std::initializer_list<GroupType> played) {
    for (const GroupType type : played)
        add(onTable, type);
}

bool Logic::isComparable(GroupType onTable, GroupType played) const {
    const auto [first, last] = rules_.equal_range(onTable);
    return std::any_of(first, last, [played](const auto& rule) { return rule.second == played; });
}

std::vector<GroupType> Logic::getCanBeatListFor(GroupType onTable) const {
    std::vector<GroupType> types;
    for (const auto& [weaker, stronger] : rules_) {
        if (weaker == onTable)
            types.push_back(stronger);
    }
    return types;
}

std::vector<GroupType> Logic::getBeatableList(GroupType played) const {
    std::vector<GroupType> types;
    for (const auto& [weaker, stronger] : rules_) {
        if (stronger == played)
            types.push_back(weaker);
    }
    return types;
}

bool Logic::isSingle(const Group& group) const {
    return group.getSize() == 1 && group.begin()->isValid();
}

bool Logic::isCouple(const Group& group) const {
    return isOfOneRank(group, 2);
}

bool Logic::isTriple(const Group& group) const {
    return isOfOneRank(group, 3);
}

bool Logic::isFoak(const Group& group) const {
    return isOfOneRank(group, 4);
}

bool Logic::isSequence(const Group& group) const {
    return group.getSize() >= ShortestRun && isSequenceType(group, 1);
}

bool Logic::isDSequence(const Group& group) const {
    // The even size matters because `isSequenceType` divides as integers: 33 44 55 9 has 7 / 2 = 3
    // and a streak of three pairs, and would pass.
    return group.getSize() >= 2 * ShortestRun && group.getSize() % 2 == 0 && isSequenceType(group, 2);
}

bool Logic::isSuit(const Group& group) const {
    return !group.empty() && group.count(group.begin()->getSuit()) == group.getSize();
}

// Finds the longest chain of listed ranks that hold exactly `width` cards, and asks whether it
// takes up the whole group. With width 1, 5 6 7 gives 3 of 3, while 5 6 8 gives 2 of 3 and fails.
bool Logic::isSequenceType(const Group& group, int width) const {
    if (width < 1)
        return false;
    int streak = 0;
    int longest = 0;
    for (const RankType rank : rankTypes_) {
        streak = group.count(rank) == width ? streak + 1 : 0;
        longest = std::max(longest, streak);
    }
    return group.getSize() / width == longest;
}

std::vector<Group> Logic::getSingles(const Group& hand) const {
    return std::vector<Group>(hand.begin(), hand.end());
}

std::vector<Group> Logic::getSequences(const Group& hand, int length) const {
    return getSequenceRanks(hand, length, 1);
}

std::vector<Group> Logic::getDSequences(const Group& hand, int length) const {
    return getSequenceRanks(hand, length, 2);
}

std::vector<Group> Logic::getRanks(const Group& hand, int width) const {
    // Width 0 would yield empty windows, and `runSteps` reads the first card of each.
    if (width < 1 || width > Suit::Count)
        return {};
    std::vector<Group> windows;
    for (const Group& rank : hand.splitByRank()) {
        for (auto first = rank.begin(); rank.end() - first >= width; ++first)
            windows.emplace_back(std::vector(first, first + width));
    }
    return windows;
}

std::vector<Group> Logic::getSequenceRanks(const Group& hand, int length, int width) const {
    return length >= ShortestRun ? findRuns(hand, length, width) : std::vector<Group>();
}

std::vector<Group> Logic::findRuns(const Group& hand, int length, int width) const {
    const auto steps = runSteps(*this, hand, width);
    std::vector<Group> runs;
    for (auto first = rankTypes_.begin(); rankTypes_.end() - first >= length; ++first) {
        const auto last = first + length - 1;
        if (!std::all_of(first, last + 1, [&](RankType rank) { return steps.contains(rank); }))
            continue;
        // Given one 3, and the spade and heart of both 4 and 5, a run of three takes the 4 of
        // spades and the 5 of hearts where hearts rank above spades. That keeps the run strong at
        // the least cost in high cards.
        Group run = steps.at(*last).strongest;
        std::for_each(first, last, [&](RankType rank) { run.add(steps.at(rank).weakest); });
        // A rank that comes twice in the list gives its cards once: such a run is short.
        if (run.getSize() == length * width)
            runs.push_back(std::move(run));
    }
    return runs;
}

}  // namespace korvani
