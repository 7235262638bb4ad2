/*
 * Names groups of three, five and thirteen cards and decides which of two groups is the stronger.
 * The constructor records which types may beat which, parseType() names a group by its size, and
 * winsTieBreak() decides between two groups of one type. The ace option is the only state that
 * this class adds, and it matters only for plain straights.
 */
#include "Classes/rules/ChinesePokerLogic.hpp"

#include <algorithm>
#include <array>
#include <functional>

#include "Classes/rules/CardValues.hpp"

namespace korvani {
namespace {

using enum GroupType;

constexpr int FrontSize = 3;
constexpr int RowSize = 5;
constexpr int HandSize = 13;

/// By their number of cards.
constexpr std::array SetKinds{Invalid, Single, Couple, Triple, Foak};
constexpr std::array TypesMadeOfSets{Nothing,      Couple3Single, Single2Couple, Triple2Single,
                                     TripleCouple, FoakNormal,    FoakAce};

/// How many ranks of a group hold one, two, three and four cards.
struct Shape {
    int singles = 0;
    int pairs = 0;
    int triples = 0;
    int fours = 0;
};

Shape shapeOf(const Group& group) {
    Shape shape;
    for (auto card = group.begin(); card != group.end();) {
        // The walk jumps over a whole rank at a time, so cards of one rank must lie side by side
        // in the group. 7 7 7 9 9 takes two steps and gives one triple and one pair.
        const int cards = group.count(card->getRank());
        shape.singles += cards == 1;
        shape.pairs += cards == 2;
        shape.triples += cards == 3;
        shape.fours += cards == 4;
        card += cards;
    }
    return shape;
}

// Larger sets are tested first, so that smaller ones only refine the answer: 7 7 7 9 9 is a
// TripleCouple, 7 7 9 9 K a Single2Couple, and 7 7 7 alone still a Triple2Single.
GroupType parseSets(const Group& group) {
    const Shape shape = shapeOf(group);
    if (shape.fours > 0)
        return group.count(RankType::Ace) == Suit::Count ? FoakAce : FoakNormal;
    if (shape.triples > 0)
        return shape.pairs > 0 ? TripleCouple : Triple2Single;
    if (shape.pairs > 0)
        return shape.pairs > 1 ? Single2Couple : Couple3Single;
    return Nothing;
}

bool holdsAceAnd(RankType other, const Group& group) {
    return group.count(RankType::Ace) > 0 && group.count(other) > 0;
}

/// The rank values of the sets of one kind, highest first.
std::vector<int> valuesOf(GroupType kind, const std::multimap<GroupType, Group>& detail) {
    std::vector<int> values;
    for (auto [set, last] = detail.equal_range(kind); set != last; ++set)
        values.push_back(ChinesePokerUtils::rankValue(set->second.begin()->getRank().getType()));
    // With the highest value first, comparing two lists compares their best sets first.
    std::ranges::sort(values, std::greater());
    return values;
}

}  // namespace

// The object is shared, so setChiAce() on it changes the result for everyone who uses it.
Logic::ChinesePoker* Logic::ChinesePoker::getInstance() {
    static ChinesePoker shared;
    return &shared;
}

Logic::ChinesePoker::ChinesePoker()
    : Logic(GameType::ChinesePoker, ranksFrom(RankType::Ace, Rank::Count + 2)) {
    constexpr std::array BelowFours{Nothing,   Couple3Single, Single2Couple, Triple2Single,
                                    SeqNormal, Suitable,      TripleCouple};
    // The array runs from weakest to strongest, and each type is paired with itself and all that
    // follow it. A type put in the wrong place would change which groups it beats. The pair with
    // itself leaves room for a tie-break between equal types.
    for (auto weaker = BelowFours.begin(); weaker != BelowFours.end(); ++weaker) {
        std::for_each(weaker, BelowFours.end(), [&](GroupType stronger) { add(*weaker, stronger); });
        add(*weaker, {FoakAce, FoakNormal});
        if (*weaker == Couple3Single)
            add(*weaker, FoakSingle);
        add(*weaker, {SeqInSuitNormal, SeqInSuitUp});
    }
    add(FoakNormal, {FoakNormal, FoakAce, SeqInSuitNormal, SeqInSuitUp});
    add(FoakAce, {FoakAce, SeqInSuitNormal, SeqInSuitUp});
    add(SeqInSuitNormal, {SeqInSuitNormal, SeqInSuitUp});
    add(SeqInSuitUp, SeqInSuitUp);
}

GroupType Logic::ChinesePoker::parseType(const Group& group) const {
    switch (group.getSize()) {
        // Only sets count in a row of three: three cards of different ranks are Nothing, even in
        // sequence or in one suit.
        case FrontSize: return parseSets(group);
        case RowSize: return parseFive(group);
        case HandSize: return parseThirteen(group);
        default: return Invalid;
    }
}

GroupType Logic::ChinesePoker::parseFive(const Group& group) const {
    if (!isSequence(group))
        return isSuit(group) ? Suitable : parseSets(group);
    if (!isSuit(group))
        return SeqNormal;
    // In a straight of five, an ace together with a king means 10 J Q K A; A 2 3 4 5 stays
    // SeqInSuitNormal.
    return holdsAceAnd(RankType::King, group) ? SeqInSuitUp : SeqInSuitNormal;
}

// The first match wins, so the order of the tests ranks hands that fit several types. For example,
// twelve hearts with a card of the missing rank have thirteen single ranks and return at the first
// test, before the suits are counted.
GroupType Logic::ChinesePoker::parseThirteen(const Group& hand) const {
    const Shape shape = shapeOf(hand);
    const auto allButOneAre = [&](SuitType suit) { return hand.count(suit) == HandSize - 1; };
    if (shape.singles == HandSize)
        return isSuit(hand) ? Dragon : DragonHead;
    if (shape.pairs == 5 && shape.triples == 1)
        return FiveCoupleTriple;
    if (shape.pairs == 6)
        return SixCoupleSingle;
    if (isSuit(hand))
        return CardsInSuit;
    if (allButOneAre(SuitType::Heart) || allButOneAre(SuitType::Diamond))
        return TwelveRedBlack;
    if (allButOneAre(SuitType::Spade) || allButOneAre(SuitType::Club))
        return TwelveBlackRed;
    // Four of a kind stands in for a triple with a spare card: 3 * 3 + 4 makes 13, just as 4 * 3 +
    // 1 does.
    if (shape.triples == 4 || (shape.triples == 3 && shape.fours == 1))
        return FourTriple;
    return Nothing;
}

std::vector<Group> Logic::ChinesePoker::getInstants(const Group& hand) const {
    // The size must be tested too, because parseType() also names rows of three and five, and
    // gives Invalid, which is not Nothing, for other sizes.
    if (hand.getSize() == HandSize && parseType(hand) != Nothing)
        return {hand};
    return {};
}

std::multimap<GroupType, Group> Logic::ChinesePoker::getDetail(GroupType type, const Group& group) const {
    if (std::ranges::find(TypesMadeOfSets, type) == TypesMadeOfSets.end())
        return {};
    std::multimap<GroupType, Group> detail;
    // Sets of one size share a key, hence the multimap: 7 7 9 9 K gives two entries under Couple
    // and one under Single.
    for (const Group& set : group.splitByRank())
        detail.emplace(rowOf(SetKinds, set.getSize(), Invalid), set);
    return detail;
}

bool Logic::ChinesePoker::winsTieBreak(GroupType type, const Group& onTable, const Group& played) const {
    // True means that the played group wins. If both straights hold an ace and a 2, neither wins;
    // if just one does, the ace option decides. Other straights have no sets to compare and fall
    // through to the base rule.
    if (type == SeqNormal) {
        const bool playedHasAceTwo = holdsAceAnd(RankType::Two, played);
        if (holdsAceAnd(RankType::Two, onTable))
            return !playedHasAceTwo && !chiAce_;
        if (playedHasAceTwo)
            return chiAce_;
    }

    const auto tableSets = getDetail(type, onTable);
    const auto playedSets = getDetail(type, played);
    // The largest sets decide first. 7 7 9 9 K against a played 7 7 9 9 A ties on pairs, 7 and 5
    // each, then loses on singles, 11 against 12. A kind that one side lacks is skipped.
    for (const GroupType kind : {Foak, Triple, Couple, Single}) {
        const auto tableValues = valuesOf(kind, tableSets);
        const auto playedValues = valuesOf(kind, playedSets);
        if (!tableValues.empty() && !playedValues.empty() && tableValues != playedValues)
            return tableValues < playedValues;
    }
    return Logic::winsTieBreak(type, onTable, played);
}

}  // namespace korvani
