#pragma once

#include "Classes/table/cards/CardFamily.hpp"

namespace korvani::phom {

inline constexpr CardStyle Style{.slots = 10, .folder = "phom", .selectMark = "PhomCardSeclect"};

/// A container that cards from the draw pile fly into.
class Drawing {
public:
    /// The pile's place and the size of its cards are in world space.
    virtual void getCardFromBoard(Card card, engine::Point pilePoint, engine::Size pileCardSize) = 0;

protected:
    ~Drawing() = default;
};

/// The drawn card waits beside the row, and cannot be selected until the hand is next filled.
class DrawingHand : public OwnHand, public Drawing {
public:
    using OwnHand::OwnHand;

    void getCardFromBoard(Card card, engine::Point pilePoint, engine::Size pileCardSize) override;
    /// After the player's discard: the row holds the cards that he has left, none of them raised.
    void keepAfterDiscard(const std::vector<Card>& cards);
};

class DrawingStack : public DealStack, public Drawing {
public:
    using DealStack::DealStack;

    void getCardFromBoard(Card card, engine::Point pilePoint, engine::Size pileCardSize) override;
};

using Cards = CardFamily<Style, DrawingHand, DrawingStack>;

}  // namespace korvani::phom
