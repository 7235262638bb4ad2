#pragma once

#include "Classes/table/cards/CardFamily.hpp"

namespace korvani::samloc {

/// From the 3s to the 2s, each rank by suit.
bool sortCardSpriteSamlocReserve(const CardSprite* a, const CardSprite* b);
/// From the aces and the 2s to the kings.
bool sortCardSpriteSamlocReserveOnHand(const CardSprite* a, const CardSprite* b);

/// A run reads in its own order, in which an ace may come first or last.
void sortInReadingOrder(CardSprites& sprites);

inline constexpr CardStyle Style{
    .slots = 10, .folder = "samloc", .selectMark = "ThirteenCardSeclect", .sort = sortInReadingOrder};

/// The seat has waited for the deal stack, so this hand waves in at once.
class PromptHand : public OwnHand {
public:
    using OwnHand::OwnHand;

    // NOLINTNEXTLINE(bugprone-parent-virtual-call): skips the own hand's wait
    void animation() override { GamerCards::animation(); }
    void reset() override { clearSelection(); }
};

/// Its cards stay where they were dealt.
class LooseStack : public DealStack {
public:
    using DealStack::DealStack;

    void animation() override { showFirstOnly(); }
};

using Cards = CardFamily<Style, PromptHand, LooseStack>;

}  // namespace korvani::samloc
