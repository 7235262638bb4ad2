#pragma once

#include "Classes/table/cards/GamerCards.hpp"

namespace korvani {

/// What all the card containers of one game have in common.
struct CardStyle {
    int slots = 0;
    /// The game's folder of layouts.
    const char* folder = "";
    /// The time mark that paces the sound of a swipe.
    const char* selectMark = "";
    /// In place of the game's plain card order.
    void (*sort)(CardSprites&) = nullptr;
};

/// A container with a fixed number of card sprites, the members "cardSprite1" and up.
class SlotCards : public GamerCards {
public:
    explicit SlotCards(const CardStyle& style) : style_(style) {}

    CardSprites getCards() const override { return cardSlots_; }

    /// Shows as many of `cards` as there are slots, sorted and in a row. If they are the cards shown
    /// already, each stays in its slot, and so a selection stays with its cards.
    void setCards(const std::vector<Card>& cards) override;

protected:
    const CardStyle& style() const { return style_; }
    /// Whether the active cards are just those.
    bool holds(const std::vector<Card>& cards) const;

    void onAssignMember(engine::Members& members) override;
    float secondsAfterWave() const override { return 0.1f; }
    void _sortCards(CardSprites& sprites) const override;

private:
    CardStyle style_;
    CardSprites cardSlots_;
};

}  // namespace korvani
