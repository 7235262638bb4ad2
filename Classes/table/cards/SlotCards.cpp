/*
 * Binds the numbered sprites of a layout as slots, puts the given cards into the first of them and
 * hides the rest.
 */
#include "Classes/table/cards/SlotCards.hpp"

#include <algorithm>

#include "Classes/ui/Widget.hpp"

namespace korvani {

void SlotCards::setCards(const std::vector<Card>& cards) {
    if (!holds(cards)) {
        activeCards_ = cardSlots_;
        // Surplus cards are dropped and surplus slots left out: 5 cards and 3 slots give 3 active
        // sprites.
        activeCards_.resize(std::min(cards.size(), cardSlots_.size()));
        for (std::size_t i = 0; i < activeCards_.size(); ++i)
            activeCards_[i]->setCard(cards[i]);
    }
    for (CardSprite* slot : cardSlots_)
        slot->setVisible(std::ranges::count(activeCards_, slot) > 0);
    sortCards();
    arrange(false);
}

void SlotCards::onAssignMember(engine::Members& members) {
    for (int number = 1; number <= style_.slots; ++number) {
        CardSprite* slot = nullptr;
        members.bind(engine::format("cardSprite%d", number), slot);
        // A number that the layout lacks is skipped, so the slots hold no null entries.
        if (slot)
            cardSlots_.push_back(slot);
    }
}

void SlotCards::_sortCards(CardSprites& sprites) const {
    if (style_.sort)
        style_.sort(sprites);
    else
        GamerCards::_sortCards(sprites);
}

// The order of `cards` does not matter, and two empty lists match.
bool SlotCards::holds(const std::vector<Card>& cards) const {
    const auto isGiven = [&](const CardSprite* slot) {
        return std::ranges::count(cards, slot->getCard()) > 0;
    };
    return cards.size() == activeCards_.size() && std::ranges::all_of(activeCards_, isGiven);
}

}  // namespace korvani
