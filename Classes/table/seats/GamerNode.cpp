/*
 * Keeps the avatar, cards, badge and chips of one seat in step with the player who sits there. The
 * layout's members are bound before onLoaded hides what a fresh seat does not show, and onEnter
 * subscribes to the table's events. An event that names a player or a seat number is acted on only
 * where that player sits. The player is a plain pointer, null while the seat is free, and much of
 * what shows depends on it and on whether this is the bottom seat.
 */
#include "Classes/table/seats/GamerNode.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/table/results/EarnChip.hpp"
#include "Classes/table/results/RankNode.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

void GamerNode::setGamer(GamerInfo* gamer) {
    gamer_ = gamer;
    avatar_->setGamer(gamer);
    updateUI();
}

void GamerNode::updateUI() {
    avatar_->updateUI();
    updateState(avatar_->getState());
    // Comes last, so that a locked position overrides whatever state the avatar reported.
    if (PositionManager::getInstance()->isLooked(getUIPosition()))
        updateState(AvatarState::Locked);
}

void GamerNode::updateState(AvatarState state) {
    // Normal is the one state that may show the stack; any other hides stack and hand before the
    // avatar takes it on.
    if (state == AvatarState::Normal)
        return updateDealCards();
    setDealCardsVisible(false, false);
    handCards_->setVisible(false);
    avatar_->setState(state);
}

void GamerNode::setDealCardsVisible(bool visible, bool all) {
    dealCards_->setVisible(visible);
    const std::vector<Node*> cards = dealCards_->children();
    // Without `all`, only the last child shows: of 13 cards, the one at index 12. With no cards
    // the body never runs, so back() is not called on an empty list.
    for (Node* card : cards)
        card->setVisible(visible && (all || card == cards.back()));
}

void GamerNode::animation() {
    if (!isBottom())
        return dealCards_->animation();
    const auto revealHand = [this] {
        setDealCardsVisible(false, false);
        handCards_->animation();
    };
    // The hand appears only after the 0.2 second slide. The sequence runs on the seat and not on
    // the stack, so stopping the seat's actions in newGame ends it.
    run(act::sequence(
        {act::on(dealCards_, act::moveBy(StackDropSeconds, StackDrop)), act::call(revealHand)}));
}

void GamerNode::setHandCards(const std::vector<Card>& cards) {
    if (isBottom())
        handCards_->setCards(cards);
}

void GamerNode::setTouchCards(bool enabled) {
    if (isBottom())
        handCards_->enableTouch(enabled);
}

void GamerNode::onWin(WinnerRank rank) {
    avatar_->setInGameState(AvatarInGameState::Finished);
    handCards_->setVisible(false);
    setDealCardsVisible(false, false);
    rankNode_->play(rank);
    setTouchCards(false);
}

void GamerNode::onShowWinResult() {
    earnChip_->show(gamer_);
}

void GamerNode::newGame() {
    // A reveal of the last deal that runs on the seat would bring the old hand back.
    stopActions();
    // The bottom stack was moved down by 160 during the deal; without this the next slide would
    // start from there.
    childPositions_.restore(*this);
    setDealCardsVisible(false, false);
    handCards_->setVisible(false);
    handCards_->enableTouch(false);
    handCards_->reset();
    earnChip_->hide();
    rankNode_->setVisible(false);
    avatar_->reset();
}

bool GamerNode::seats(int seat) const {
    // A free or unknown seat number gives null, which the other overload turns down, so a free
    // seat does not match another free one.
    return seats(seating::gamerAt(seat));
}

void GamerNode::updateDealCards() {
    // The local player's cards show as a hand, so their stack stays hidden. A null player fails
    // the first test.
    setDealCardsVisible(seating::isInHand(gamer_) && gamer_ != seating::me(), false);
}

void GamerNode::onEndGame() {
    avatar_->resetUI();
    setDealCardsVisible(false, false);
}

void GamerNode::onAssignMember(Members& members) {
    members.bind("dealCards", dealCards_);
    members.bind("handCards", handCards_);
    members.bind("avatar", avatar_);
    members.bind("rankNode", rankNode_);
    members.bind("earnChip", earnChip_);
}

void GamerNode::onLoaded() {
    // Has to run before anything moves a child, since newGame returns the children to what is
    // noted here.
    childPositions_.remember(*this);
    dealCards_->setVisible(false);
    handCards_->setVisible(false);
    rankNode_->setVisible(false);
    earnChip_->hide();
    avatar_->setVisible(!isBottom());
}

void GamerNode::onEnter() {
    // Wraps a method so that it runs only for the player seated here. The seat is compared when
    // the event fires, so a later setGamer needs no new subscription, and a virtual method reaches
    // its override.
    const auto ifSeatedHere = [this](void (GamerNode::*react)()) {
        return [this, react](const GamerInfo* gamer) {
            if (seats(gamer))
                (this->*react)();
        };
    };
    event::UpdateGamerInfo.listen(this, ifSeatedHere(&GamerNode::onGamerChanged));
    event::ReTurnImpl.listen(this, ifSeatedHere(&GamerNode::onRestored));
    event::ShowEarnChip.listen(this, ifSeatedHere(&GamerNode::onShowWinResult));
    event::OnReadyState.listen(this, [this](bool, int seat, int) {
        if (seats(seat))
            updateReadyMark();
    });
    // This event names no player, so having one at all is the whole test.
    event::OnEndGame.listen(this, [this] {
        if (gamer_)
            onEndGame();
    });
}

void GamerNode::updateReadyMark() {
    // An admin gets the normal look even when ready. The caller has matched the seat, so the
    // player is not null here.
    const bool ready = gamer_->isReady() && !gamer_->isAdmin();
    avatar_->setGameState(ready ? AvatarGameState::Ready : AvatarGameState::Normal);
}

}  // namespace korvani
