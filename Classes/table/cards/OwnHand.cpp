/*
 * Turns touches on the local player's row into a selection, and plays cards out of it. A touch
 * that hits a card creates a `Swipe`, moves feed it, and the end or a cancel drops it. After each
 * of these steps the selection is read back from the sprites and published.
 */
#include "Classes/table/cards/OwnHand.hpp"

#include <algorithm>

#include "Classes/model/Events.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/RepeatGate.hpp"
#include "Classes/ui/SoundManager.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr float RevealDelay = 0.2f;
constexpr long long SoundGap = RepeatGate::OneSecond / 10;

}  // namespace

void OwnHand::setCards(const std::vector<Card>& cards) {
    // A swipe keeps its own list of sprites, so it can outlast a repeat of the same cards but not
    // a new hand.
    if (!holds(cards))
        swipe_.reset();
    SlotCards::setCards(cards);
}

std::vector<Card> OwnHand::getSelectCards() const {
    std::vector<Card> selection;
    for (const CardSprite* card : activeCards_) {
        if (card->isSelected())
            selection.push_back(card->getCard());
    }
    return selection;
}

void OwnHand::enableTouch(bool enabled) {
    setTouchable(enabled);
    if (!enabled)
        swipe_.reset();
}

void OwnHand::animation() {
    setVisible(false);
    // An empty hand stays hidden, as the base animation returns before it shows anything.
    after(RevealDelay, [this] { SlotCards::animation(); });
}

bool OwnHand::playCards(const std::vector<Card>& cards, Point to, float width) {
    if (activeCards_.empty() || cards.empty())
        return false;

    CardSprites played;
    // The exchange empties the member, so that the loop can refill it with the cards that stay.
    for (CardSprite* card : std::exchange(activeCards_, {})) {
        const bool isPlayed = std::ranges::count(cards, card->getCard()) > 0;
        (isPlayed ? played : activeCards_).push_back(card);
        card->setAction(CardAction::Rest, true);
    }
    _sortCards(played);
    _sortUICards(played);
    _playCards(played, to, width);
    _sortCards(activeCards_);
    arrange(true);
    return true;
}

void OwnHand::reset() {
    SlotCards::reset();
    clearSelection();
}

void OwnHand::clearSelection() {
    for (CardSprite* slot : getCards())
        slot->setAction(CardAction::Rest, true);
}

Claim OwnHand::onTouchBegan(const Touch& touch) {
    // This reorders `activeCards_` itself, so it must be sorted again before the next `arrange`,
    // as `playCards` and `setCards` do.
    std::ranges::sort(activeCards_, sortNodeZOder);
    swipe_ = Swipe::begin(activeCards_, touch.location);
    if (!swipe_)
        return Claim::None;
    updateSelectCards();
    playSound(SoundId::Shuffle);
    return Claim::Shared;
}

void OwnHand::onTouchMoved(const Touch& touch) {
    if (!swipe_)
        return;
    const bool isSwipe = swipe_->follow(touch);
    // When the gate refuses, the change is not taken and can still sound on a later move. During a
    // tap it is taken silently.
    if (RepeatGate::pass(style().selectMark, SoundGap) && swipe_->takeChange() && isSwipe)
        playSound(SoundId::Shuffle);
    updateSelectCards();
}

void OwnHand::onTouchEnded(const Touch&) {
    if (std::exchange(swipe_, std::nullopt))
        updateSelectCards();
}

void OwnHand::updateSelectCards() const {
    seating::me()->setSelectedCards(getSelectCards());
    event::SelectCardsChange.dispatch();
}

}  // namespace korvani
