#include "server/computers/SheddingTactics.hpp"

#include <algorithm>

namespace korvani::server::tactics {
namespace {

using Plays = std::vector<Group>;

constexpr GroupType Bombs[] = {GroupType::DSequence4, GroupType::Foak, GroupType::DSequence3};

/// An opponent with no more cards than this is about to go out.
constexpr int DangerousHand = 3;

/// With more cards than this, 2s are kept for high cards and combinations are kept whole.
constexpr int EndGame = 6;

RankType topRank(const Group& play) {
    return std::prev(play.end())->getRank().getType();
}

bool isBomb(const Logic& rules, const Group& play) {
    return std::ranges::count(Bombs, rules.parseType(play)) > 0;
}

bool isHardToBeat(const Logic& rules, const Group& play) {
    return play.getSize() >= 5 || topRank(play) == RankType::Two || isBomb(rules, play) ||
           (play.getSize() >= 3 && topRank(play) >= RankType::Queen);
}

/// Splits a hand into the plays that it means to make: bombs, then the longest runs, then sets.
Plays plan(const Logic& rules, Group hand) {
    Plays plays;
    const auto take = [&](GroupType type) {
        for (const Group& found : rules.getGroups(type, hand)) {
            if (hand.contain(found) && topRank(found) != RankType::Two) {
                hand.remove(found);
                plays.push_back(found);
            }
        }
    };
    std::ranges::for_each(Bombs, take);
    for (int length = std::min(hand.getSize(), 12); length >= 4; --length)
        take(sequenceType(length));
    take(GroupType::Triple);
    take(GroupType::Sequence3);
    std::ranges::copy(hand.splitByRank(), std::back_inserter(plays));
    return plays;
}

/// The play that costs least: a bomb last, and otherwise the lowest.
Group cheapest(const Logic& rules, const Plays& plays) {
    return std::ranges::min(plays, {}, [&](const Group& play) {
        return std::pair(isBomb(rules, play), std::prev(play.end())->getIndex());
    });
}

Group lead(const Logic& rules, const Situation& situation) {
    const Plays plays = plan(rules, situation.hand);
    const auto first = [&](auto wanted) { return std::ranges::find_if(plays, wanted); };

    if (situation.requiredCard.isValid())
        return *first([&](const Group& play) { return play.contain(situation.requiredCard); });

    // With one weak play left, the strong ones keep the lead until it can go last.
    const auto isStrong = [&](const Group& play) { return isHardToBeat(rules, play); };
    if (plays.size() > 1 && std::ranges::count_if(plays, isStrong) + 1 >= std::ssize(plays))
        return *first(isStrong);

    if (situation.shortestHand == 1) {
        const auto several = first([](const Group& play) { return play.getSize() > 1; });
        return several != plays.end() ? *several : Group(*std::prev(situation.hand.end()));
    }
    return std::ranges::min(plays, {}, [&](const Group& play) {
        return std::pair(isBomb(rules, play), play.begin()->getIndex());
    });
}

/// Every way that the finders know to beat the board.
Plays answers(const Logic& rules, const Group& hand, const Group& board) {
    Plays found;
    for (const GroupType type : rules.getCanBeatListFor(rules.parseType(board))) {
        std::ranges::copy_if(rules.getGroups(type, hand), std::back_inserter(found),
                             [&](const Group& play) { return rules.canBeat(board, play); });
    }
    return found;
}

Group follow(const Logic& rules, const Situation& situation) {
    const Group& board = situation.board;
    const Plays possible = answers(rules, situation.hand, board);
    if (possible.empty())
        return {};
    if (situation.shortestHand == 1 && board.getSize() == 1)
        return possible.back();

    // A set of 2s may be spent one by one; every other planned play is kept whole.
    Plays planned = plan(rules, situation.hand);
    std::erase_if(planned, [&](const Group& play) { return !rules.canBeat(board, play); });
    if (topRank(board) >= RankType::King) {
        std::ranges::copy_if(possible, std::back_inserter(planned),
                             [](const Group& play) { return play.begin()->getRank() == RankType::Two; });
    }

    const bool isUrgent = situation.isSamDeclared || situation.shortestHand <= DangerousHand ||
                          situation.hand.getSize() <= EndGame;
    if (planned.empty())
        return isUrgent ? cheapest(rules, possible) : Group();
    const Group choice = cheapest(rules, planned);
    const bool wastesATwo = topRank(choice) == RankType::Two && topRank(board) < RankType::Jack;
    return wastesATwo && !isUrgent ? Group() : choice;
}

}  // namespace

Group choosePlay(const Logic& rules, const Situation& situation) {
    return situation.board.empty() ? lead(rules, situation) : follow(rules, situation);
}

bool daresSam(const Logic& rules, const Group& hand) {
    const auto isWeak = [&](const Group& play) { return !isHardToBeat(rules, play); };
    return std::ranges::count_if(plan(rules, hand), isWeak) <= 1;
}

}  // namespace korvani::server::tactics
