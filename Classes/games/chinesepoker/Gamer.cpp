/*
 * Takes a seat through a hand of the game. While cards are arranged, a label tells whether an
 * opponent is still busy or done; in the comparison the seat shows its three rows, then the points
 * and chips of each round. OnCompare must come before OnCompareDetail, because it fills the rows
 * that the rounds only light and label. The label is for opponents in the hand, the comparison for
 * players marked done.
 */
#include "Classes/games/chinesepoker/Gamer.hpp"

#include <algorithm>
#include <limits>

#include "Classes/games/chinesepoker/cards/Hand.hpp"
#include "Classes/games/chinesepoker/status/CardsState.hpp"
#include "Classes/games/chinesepoker/status/EarnChip.hpp"
#include "Classes/games/chinesepoker/status/GamerCardsStatus.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani::chinesepoker {

using namespace engine;

namespace {

/// The rank of a hand that wins without being compared row by row.
constexpr WinnerRank SpecialHand = WinnerRank::Win;

/// Both factors come from the server, so the product stops at the largest amount there is.
long long chipsFor(int points) {
    constexpr long long Most = std::numeric_limits<long long>::max();
    const long long bet = seating::table() ? seating::table()->getChip() : 0;
    // A bet of 500 and -3 points give -1500. The lower bound is -Most, one above the smallest long
    // long, so the result can always be negated.
    if (long long chips = 0; !__builtin_mul_overflow(bet, points, &chips))
        return std::max(chips, -Most);
    // Reached on overflow only, so neither factor is zero. Like signs mean a positive product and
    // Most; a positive bet with negative points gives -Most.
    return (bet < 0) == (points < 0) ? Most : -Most;
}

}  // namespace

void Gamer::updateState(AvatarState state) {
    GamerNode::updateState(state);
    // In the normal state the label waits for the end of the deal, unless the player is already
    // done. Any other state clears both the label and the chips.
    if (state == AvatarState::Normal)
        return updateCardsState(gamer() && (gamer()->isDealCardsDone() || gamer()->isBinhDone()));
    cardsState_->setVisible(false);
    getEarnChip()->hide();
}

void Gamer::onWin(WinnerRank rank) {
    GamerNode::onWin(rank);
    cardsState_->setVisible(false);
}

void Gamer::newGame() {
    GamerNode::newGame();
    cardsState_->setVisible(false);
}

void Gamer::onAssignMember(Members& members) {
    GamerNode::onAssignMember(members);
    members.bind("cardsState", cardsState_);
}

void Gamer::onLoaded() {
    GamerNode::onLoaded();
    cardsState_->setVisible(false);
}

void Gamer::onEnter() {
    GamerNode::onEnter();
    event::DealCardsDone.listen(this, &Gamer::onDealCardsDone);
    event::chinesepoker::OnRangeDone.listen(this, [this](const GamerInfo* gamer) {
        if (seats(gamer) && gamer != seating::me()) {
            updateDealCards();
            updateCardsState(true);
        }
    });
    event::chinesepoker::OnCompare.listen(this, &Gamer::onCompare);
    event::chinesepoker::OnCompareDetail.listen(this, &Gamer::showRound);
}

void Gamer::onGamerChanged() {
    GamerNode::onGamerChanged();
    // It only shows or hides here: what it says is left as it was.
    cardsState_->setVisible(isOpponentInHand() && gamer()->isDealCardsDone());
}

void Gamer::onRestored() {
    // Sets the same flag as onDealCardsDone(), since updateState() and onGamerChanged() go by it
    // when they show the label.
    gamer()->setDealCardsDone(true);
    updateUI();
}

void Gamer::onEndGame() {
    GamerNode::onEndGame();
    cardsState_->setVisible(false);
}

void Gamer::onDealCardsDone() {
    // The deal has stacked the seats its own way, and a dragged card must pass over the others.
    if (isBottom())
        setZOrder(Card::Count + 1);
    if (!gamer())
        return;
    // The flag has to be set before onGamerChanged() reads it, or the label would stay hidden.
    gamer()->setDealCardsDone(true);
    onGamerChanged();
}

bool Gamer::isOpponentInHand() const {
    // Not the own seat: it does not hear the local player's done, and would go on saying he is arranging.
    return seating::isInHand(gamer()) && gamer() != seating::me();
}

// The text is refreshed for an opponent in the hand even when `shown` is false, because
// onGamerChanged() can reveal the label later without setting it.
void Gamer::updateCardsState(bool shown) {
    cardsState_->setVisible(isOpponentInHand() && shown);
    if (isOpponentInHand())
        cardsState_->setState(gamer()->isBinhDone() ? CardsState::State::Done : CardsState::State::Arrange);
}

// The board clears the done mark after the last round, so it still holds through the rounds of a
// comparison. An empty seat is never compared.
bool Gamer::isCompared() const {
    return gamer() && gamer()->isBinhDone();
}

void Gamer::onCompare() {
    if (!isCompared())
        return;
    setDealCardsVisible(false, false);
    cardsState_->setVisible(false);
    for (const RoundType round : {RoundType::Top, RoundType::Middle, RoundType::Bottom})
        hand()->setCards(round, gamer()->getCardsArrAt(RoundTypeHelper::getIndex(round)));
    // Undoes any dimming that an earlier ace round left on these sprites.
    lightCards(false);
    hand()->namingCards();
}

void Gamer::showRound(RoundType round) {
    if (!isCompared())
        return;
    // The bounds rely on the order of the enum; a value outside them clears the seat's hand and
    // chips.
    if (round < RoundType::Top || round > RoundType::End) {
        hand()->setVisible(false);
        return getEarnChip()->hide();
    }

    const bool isSpecial = gamer()->getRank() == SpecialHand;
    hand()->setVisible(true);
    // Has to precede showCompare(): in the ace round the local hand returns early there and keeps
    // the dimming made here.
    lightCards(round == RoundType::Ace);
    hand()->showCompare(isSpecial ? RoundType::End : round);
    if (round == RoundType::End)
        hand()->getCardsStatus()->setRank(gamer()->getRank());

    // A special hand is not settled row by row. With rank Win, the Top round hides the chips, and
    // the points appear at End.
    if (isSpecial && round != RoundType::End)
        getEarnChip()->hide();
    else
        showPoints(round);
}

void Gamer::showPoints(RoundType round) {
    const int points = gamer()->getChiPointAt(RoundTypeHelper::getIndex(round));
    const std::string text = points < 0 ? format("Thua %d chi", points) : format("Thắng %d chi", points);
    getEarnChip()->setVisible(true);
    if (auto* earnChip = dynamic_cast<EarnChip::ChinesePoker*>(getEarnChip()))
        earnChip->show(text, chipsFor(points));
}

// Each card is made normal first, so dimming never carries over from the round before. With
// `acesOnly`, a king and an ace end up dimmed and normal.
void Gamer::lightCards(bool acesOnly) {
    for (CardSprite* card : hand()->getCards()) {
        card->makeNormal();
        if (acesOnly && card->getCard().getRank().getType() != RankType::Ace)
            card->makeDisable();
    }
}

// The comparison relies on the seat holding a Cards::Hand; for a hand of another type the cast
// gives null.
Cards::Hand* Gamer::hand() const {
    return dynamic_cast<Cards::Hand*>(getHandCards());
}

}  // namespace korvani::chinesepoker
