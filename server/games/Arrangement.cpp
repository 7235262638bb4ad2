/*
 * Judges thirteen cards that are laid out in rows and scores them against another layout. The
 * constructor settles whether the hand is special or foul, and `against` builds on both: a special
 * hand decides the duel by its value alone, while others are compared row by row, with aces and a
 * sweep on top. Seen from the other side, a duel's total is the same number with the opposite
 * sign.
 */
#include "server/games/Arrangement.hpp"

#include <algorithm>
#include <map>
#include <numeric>

#include "Classes/rules/ChinesePokerRows.hpp"

namespace korvani::server {
namespace {

using enum GroupType;

enum Row { Top, Middle, Bottom };

const std::map<GroupType, int> SpecialHands = {
    {TreeSeq, 6},         {TreeSuitable, 6},    {SixCoupleSingle, 6}, {FiveCoupleTriple, 8}, {FourTriple, 10},
    {TwelveBlackRed, 10}, {TwelveRedBlack, 10}, {DragonHead, 12},     {CardsInSuit, 20},     {Dragon, 20},
};

/// What a won row of that type is worth in the top, middle and bottom place. Any other is worth 1.
const std::map<GroupType, std::array<int, Arrangement::RowCount>> StrongRows = {
    {Triple, {3, 1, 1}},  {TripleCouple, {1, 2, 1}},     {FoakNormal, {1, 8, 4}},
    {FoakAce, {1, 8, 4}}, {SeqInSuitNormal, {1, 10, 5}}, {SeqInSuitUp, {1, 10, 5}},
};

/// On top of the rows, for winning all three.
constexpr int SweepChi = 3;

int chiForSpecial(GroupType type) {
    return SpecialHands.contains(type) ? SpecialHands.at(type) : 0;
}

}  // namespace

Arrangement::Arrangement(const Logic& rules, const Cards& cards)
    : rules_(rules), rows_(chinesepoker::rowsOf(cards)) {
    const bool isOutOfOrder = chinesepoker::isOutOfOrder(rules, rows_);
    specialChi_ = chiForSpecial(rules.parseType(Group(cards)));
    // The type of the whole hand counts even when the rows are out of order, but three rows of one
    // kind count only in order. `isFoul_` comes last because a special hand is never foul.
    if (!isSpecial() && !isOutOfOrder)
        specialChi_ = chiForSpecial(chinesepoker::threeOfOneKind(rules, rows_));
    isFoul_ = isOutOfOrder && !isSpecial();
}

Arrangement::Duel Arrangement::against(const Arrangement& other, bool countAces) const {
    Duel duel;
    if (isSpecial() || other.isSpecial()) {
        // The better hand wins its full value and not the difference: 12 against 6 gives 12, and
        // -12 from the other side. Equal values give 0. Rows and aces stay at 0, and nobody counts
        // as swept.
        if (specialChi_ != other.specialChi_)
            duel.total = specialChi_ > other.specialChi_ ? specialChi_ : -other.specialChi_;
        return duel;
    }

    for (int row = 0; row < RowCount; ++row)
        duel.rows[row] = chiForRow(row, other) - other.chiForRow(row, *this);
    duel.aces = countAces ? aceCount() - other.aceCount() : 0;
    // A tied row is 0 and rules out a sweep for both sides. Rows of 3, 1 and 1 are a sweep and
    // total 8 before aces.
    duel.lostEveryRow = std::ranges::max(duel.rows) < 0;
    const int sweep = duel.lostEveryRow ? -SweepChi : std::ranges::min(duel.rows) > 0 ? SweepChi : 0;
    duel.total = std::accumulate(duel.rows.begin(), duel.rows.end(), duel.aces + sweep);
    return duel;
}

// A foul hand wins no row and loses each of them to a hand in order. Between two foul hands, or
// where neither row beats the other, both sides get 0.
int Arrangement::chiForRow(int row, const Arrangement& other) const {
    if (isFoul_ || !(other.isFoul_ || rules_.canBeat(other.rows_[row], rows_[row])))
        return 0;
    const auto strong = StrongRows.find(rules_.parseType(rows_[row]));
    return strong == StrongRows.end() ? 1 : strong->second[row];
}

// Counts the whole hand, so even a foul one is credited with its aces.
int Arrangement::aceCount() const {
    int aces = 0;
    for (const Group& row : rows_)
        aces += row.count(RankType::Ace);
    return aces;
}

}  // namespace korvani::server
