/*
 * Runs a board with four seats: it matches seats with players, deals the cards and reacts to the
 * events of the table. onLoaded fixes the order of the deal and fills the seats, and onEnter
 * subscribes to the events that drive the rest. DealCards starts the flights from the deck to the
 * stacks, and their end dispatches DealCardsDone, upon which the local player receives the hand.
 * That hand accepts touches after WaveCardsDone.
 */
#include "Classes/table/board/BoardFour.hpp"

#include <algorithm>

#include "Classes/app/services/AdsUtils.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/rules/DeckUtils.hpp"
#include "Classes/table/chat/ChatText.hpp"
#include "Classes/table/chat/Emotion.hpp"
#include "Classes/table/results/EarnChip.hpp"
#include "Classes/table/seats/GamerNode.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/Widget.hpp"
#include "Classes/ui/dialogs/DialogBase.hpp"
#include "engine/scene/Director.hpp"

namespace korvani {

using namespace engine;
using seating::gamerAt;
using seating::me;

namespace {

// Seconds between two cards. With 52 cards the last one leaves after 1.56 seconds and lands at
// 1.76.
constexpr float DealInterval = 0.03f;
constexpr float DealFlightSeconds = 0.2f;
constexpr float ClearDelay = 0.1f;

}  // namespace

void BoardFour::dealCards() {
    // A deal still under way has to end first, since the new one moves the same cards.
    stopDeal();
    for (const auto& [position, seat] : seats_) {
        seat->setGamer(gamerAt(position));
        seat->getDealCards()->reset();
        if (gamerAt(position) == me() && me()->isPlaying())
            seat->setDealCardsVisible(true, true);
    }

    // The board moves the cards, not they themselves: a first turn that comes early stops their actions.
    std::vector<Action*> flights;
    flights.reserve(dealOrder_.size());
    // The size before the push numbers the cards from 1, and deal uses the number for both delay
    // and stacking.
    for (CardSprite* card : dealOrder_)
        flights.push_back(act::on(card, deal(card, static_cast<int>(flights.size()) + 1)));
    dealing_ =
        run(act::sequence({act::together(flights), act::call([] { event::DealCardsDone.dispatch(); })}));
}

void BoardFour::updateGamers() {
    // Positions are refreshed before the seats ask who sits where.
    PositionManager::getInstance()->updateGamers();
    for (const auto& [position, seat] : seats_)
        seat->setGamer(gamerAt(position));
}

void BoardFour::onNewGame() {
    for (const auto& [position, seat] : seats_)
        seat->newGame();
    updateGamers();
}

void BoardFour::restoreSeats() {
    for (const auto& [position, seat] : seats_) {
        // Going through the event makes the player's avatar redraw itself, as it listens for its
        // own record.
        event::UpdateGamerInfo.dispatch(gamerAt(position));
        event::ReTurnImpl.dispatch(gamerAt(position));
    }
}

void BoardFour::stopDeal() {
    // Null until the first deal.
    if (dealing_)
        dealing_->end();
}

void BoardFour::onAssignMember(Members& members) {
    GameBoard::onAssignMember(members);
    // The index operator creates the entry that bind fills, so loops over the seats find them only
    // after this method.
    members.bind("botGamer", seats_[UIPosition::Bot]);
    members.bind("leftGamer", seats_[UIPosition::Left]);
    members.bind("topGamer", seats_[UIPosition::Top]);
    members.bind("rightGamer", seats_[UIPosition::Right]);
    members.bind("playCardNode", playCardNode_);
    members.bind("topNode", topNode_);
}

void BoardFour::onLoaded() {
    // Hides the cards of the stacks as well, so none is seen before the first deal.
    findDealOrder();
    botGamer()->setX(windowSize().width / 2);
    for (const auto& [position, seat] : seats_)
        liftOverSeats(seat);
    PositionManager::getInstance()->newGame();
    updateGamers();
}

// Joining, leaving, a change of settings and a change of admin all lead to the same refresh of the
// seats.
void BoardFour::onEnter() {
    GameBoard::onEnter();
    event::DealCards.listen(this, &BoardFour::dealCards);
    event::DealCardsDone.listen(this, &BoardFour::onDealCardsDone);
    event::WaveCardsDone.listen(this, [this] { botGamer()->setTouchCards(true); });
    event::NotifyJoin.listen(this, &BoardFour::updateGamers);
    event::TableSettingImpl.listen(this, &BoardFour::updateGamers);
    event::LeftTable.listen(this, &BoardFour::updateGamers);
    event::ChangeAdmin.listen(this, &BoardFour::updateGamers);
    event::ShowSetting.listen(this, &BoardFour::showSettings);
    event::OnNewGame.listen(this, &BoardFour::onNewGame);
    event::ClearPlayCard.listen(
        this, [this] { after(ClearDelay, [this] { playCardNode_->removeAllChildren(); }); });
}

void BoardFour::onEntered() {
    for (GamerInfo* gamer : seating::gamers()) {
        event::UpdateGamerInfo.dispatch(gamer);
        // A player who already has a rank is announced again, so a board entered late also shows
        // that result.
        if (gamer->getRank() != WinnerRank::None)
            event::OnWin.dispatch(seating::seatOf(gamer), gamer->getRank());
    }
    updateGamers();
}

void BoardFour::findDealOrder() {
    // Each card with the number of those that follow it in its stack, so that all stacks end together.
    std::multimap<std::size_t, CardSprite*, std::greater<>> byCardsToCome;
    // Stacks of three and two cards get the numbers 2, 1, 0 and 1, 0. The largest number goes
    // first and equal ones keep the order of the seats, so the longer stack starts alone and both
    // end in the last round. Invisible seats add no cards.
    for (const auto& [position, seat] : seats_) {
        const CardSprites stack = seat->isVisible() ? seat->getDealCards()->getCards() : CardSprites();
        for (std::size_t i = 0; i < stack.size(); ++i)
            byCardsToCome.emplace(stack.size() - i - 1, stack[i]);
    }
    for (const auto& [toCome, card] : byCardsToCome) {
        card->setVisible(false);
        // The list is extended and not cleared here, so this must run once per board.
        dealOrder_.push_back(card);
    }
}

// Chips, emotions and chat texts move to a common upper node, so that a neighbouring seat does not
// cover them.
void BoardFour::liftOverSeats(GamerNode* seat) {
    seat->getEarnChip()->moveUnder(topNode_);
    seat->getAvatar()->getEmotion()->moveUnder(topNode_);
    seat->getAvatar()->getChatText()->moveUnder(topNode_);
}

/// Puts the card on the deck, and returns its flight back to its stack.
Action* BoardFour::deal(CardSprite* card, int number) {
    // Relies on the card lying in a stack that is a direct child of the seat.
    Node* seat = card->parent()->parent();
    // Z order counts among siblings, so the seat has to rise with its card for the card to pass
    // over other seats.
    const auto raiseTo = [card, seat](int zOrder) {
        seat->setZOrder(zOrder);
        card->setZOrder(zOrder);
    };
    const auto takeOff = [=] {
        // Later cards carry higher numbers and so fly above earlier ones.
        raiseTo(number);
        if (seat->isVisible())
            playSound(SoundId::Shuffle);
    };

    // Must be read before the card is moved to the deck, or the flight would have no way back.
    const Point home = card->position();
    raiseTo(1);
    card->setVisible(true);
    // The deck and the stack have different parents, so the deck's origin goes through world
    // coordinates.
    card->setPosition(card->parent()->toLocal(dealCardNode_->toWorld({})));
    card->setRotation(0);
    // Card 3 waits 0.09 seconds, then moves home while it makes half a turn.
    return act::sequence(
        {act::delay(DealInterval * number), act::call(takeOff),
         act::together({act::moveTo(DealFlightSeconds, home), act::rotateBy(DealFlightSeconds, 180)})});
}

void BoardFour::onDealCardsDone() {
    AdsUtils::getInstance()->hideBanner();
    // A copy, so sorting below leaves the order in the player's record alone.
    std::vector<Card> cards = me()->getCards();
    if (getType() == GameType::ChinesePoker) {
        // Here the order of the cards is the player's arrangement.
        botGamer()->setHandCards(cards);
        // These follow setHandCards, so the hand is in place when they are dispatched.
        event::chinesepoker::UpdateControlState.dispatch();
        event::chinesepoker::HandCardState.dispatch();
        event::chinesepoker::NamingCards.dispatch();
        event::chinesepoker::UpdateProgressBar.dispatch();
    } else {
        playSound(SoundId::BridgingCards);
        DeckUtils::sortCards(cards);
        botGamer()->setHandCards(cards);
    }
    for (const auto& [position, seat] : seats_)
        seat->animation();
}

void BoardFour::showSettings() {
    // For anybody but the admin the event has no effect.
    if (!me()->isAdmin())
        return;
    if (DialogBase* dialog = openSettings(seating::table()))
        dialog->show();
}

}  // namespace korvani
