#include "Classes/games/phom/Cards.hpp"

#include <algorithm>

#include "Classes/model/Events.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "engine/action/Actions.hpp"

namespace korvani::phom {

using namespace engine;

namespace {

constexpr float DrawSeconds = 0.2f;
constexpr float SettledSeconds = 0.22f;

/// Flies the last hidden slot, or else the first, from the pile to its own place. Returns that slot.
CardSprite* drawInto(const CardSprites& slots, Point pilePoint, Size pileCardSize) {
    const auto hidden = std::find_if_not(slots.rbegin(), slots.rend(), std::mem_fn(&Node::isVisible));
    CardSprite* slot = hidden == slots.rend() ? slots.front() : *hidden;
    Action* flight =
        act::together({act::rotateTo(DrawSeconds, slot->rotation()),
                       act::moveTo(DrawSeconds, slot->position()), act::scaleTo(DrawSeconds, slot->scale())});

    slot->setZOrder(std::ranges::max(slots, {}, &Node::zOrder)->zOrder());
    slot->setVisible(true);
    slot->setRotation(0);
    slot->setPosition(slot->parent()->toLocal(pilePoint));
    // Measured on screen, as the pile card is: the stacks lie in scaled containers, and a ratio of the slot's
    // own box would start an opponent's card at a third of the pile card's size.
    slot->setScale(slot->scale() * (pileCardSize.width / slot->worldBounds().size.width));
    slot->run(flight);
    return slot;
}

}  // namespace

void DrawingHand::getCardFromBoard(Card card, Point pilePoint, Size pileCardSize) {
    drawInto(getCards(), pilePoint, pileCardSize)->setCard(card);
    after(SettledSeconds, [this] {
        // Not in the order of the list, which a touch has reversed.
        sortCards();
        arrange(false);
    });
}

void DrawingHand::keepAfterDiscard(const std::vector<Card>& cards) {
    setCards(cards);
    // Lowered from where the row has just put them.
    clearSelection();
    seating::me()->setSelectedCards({});
    event::SelectCardsChange.dispatch();
}

void DrawingStack::getCardFromBoard(Card, Point pilePoint, Size pileCardSize) {
    drawInto(getCards(), pilePoint, pileCardSize);
}

}  // namespace korvani::phom
