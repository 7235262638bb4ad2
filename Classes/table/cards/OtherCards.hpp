#pragma once

#include "Classes/table/cards/SlotCards.hpp"

namespace korvani {

/// An opponent's face-down cards.
class DealStack : public SlotCards {
public:
    using SlotCards::SlotCards;

    /// Gathers the stack into what looks like a single card.
    void animation() override;

protected:
    void showFirstOnly();
};

/// An opponent's hand. It is never seen: it only turns up the cards of a play and launches them.
class OtherHand : public SlotCards {
public:
    using SlotCards::SlotCards;

    bool playCards(const std::vector<Card>& cards, engine::Point to, float width) override;

protected:
    void onLoaded() override;
};

/// The cards that a player is left with, fanned out face up.
class CardFan : public SlotCards {
public:
    using SlotCards::SlotCards;

    void showCards(const std::vector<Card>& cards) override;
    /// Greys all the others.
    void highLightCards(const std::vector<Card>& cards) override;

protected:
    void onLoaded() override;
};

}  // namespace korvani
