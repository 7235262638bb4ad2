#pragma once

#include "Classes/table/cards/CardSprite.hpp"

namespace korvani {

/// A card that is only the picture its layout gives it, such as a back in a deal stack.
class CardSpriteEx final : public CardSprite {
public:
    static CardSpriteEx* create() { return engine::make<CardSpriteEx>(); }

    Card getCard() const override { return {}; }
    void setCard(Card) override {}
    CardAction getAction() const override { return CardAction::Rest; }
    void setAction(CardAction, bool) override {}
    void makeNormal() override {}
    void makeDisable() override {}
};

}  // namespace korvani
