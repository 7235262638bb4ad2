/*
 * Drives three containers: a stack that collapses into one card, a hidden hand that launches
 * plays, and a fan of the cards left over. The last two let `setCards` pick and sort the slots,
 * and then replace its row with positions of their own.
 */
#include "Classes/table/cards/OtherCards.hpp"

#include <algorithm>

namespace korvani {

namespace {

constexpr float LaunchScale = 0.8f;

// In degrees.
constexpr float WidestFan = 135;
constexpr float WidestStep = 20;

}  // namespace

void DealStack::animation() {
    // Restored first, since the front slot's place is the one that the others take.
    reset();
    const CardSprites slots = getCards();
    for (CardSprite* slot : slots)
        slot->setPosition(slots.front()->position());
    showFirstOnly();
}

void DealStack::showFirstOnly() {
    const CardSprites slots = getCards();
    for (CardSprite* slot : slots)
        slot->setVisible(slot == slots.front());
}

bool OtherHand::playCards(const std::vector<Card>& cards, engine::Point to, float width) {
    // More cards than slots are refused, as `setCards` would drop the surplus.
    if (cards.empty() || cards.size() > getCards().size())
        return false;
    setCards(cards);
    for (CardSprite* card : activeCards_) {
        card->setPosition({});
        card->setScale(LaunchScale);
    }
    _playCards(activeCards_, to, width);
    return true;
}

void OtherHand::onLoaded() {
    SlotCards::onLoaded();
    setCards({});
}

void CardFan::showCards(const std::vector<Card>& cards) {
    setCards(cards);
    const float count = activeCards_.size();
    for (std::size_t i = 0; i < activeCards_.size(); ++i) {
        activeCards_[i]->makeNormal();
        // Three cards are turned in the widest steps, to -20, 0 and 20. Ten get 135 / 10 = 13.5
        // each, from -60.75 to 60.75.
        activeCards_[i]->setRotation(std::min(WidestFan / count, WidestStep) * (i - (count - 1) / 2));
        activeCards_[i]->setPosition({});
    }
}

void CardFan::highLightCards(const std::vector<Card>& cards) {
    for (CardSprite* card : activeCards_) {
        card->makeNormal();
        if (std::ranges::count(cards, card->getCard()) == 0)
            card->makeDisable();
    }
}

void CardFan::onLoaded() {
    SlotCards::onLoaded();
    for (CardSprite* slot : getCards())
        slot->setAnchor({0.5f, 0});
}

}  // namespace korvani
