#pragma once

#include <map>

#include "Classes/rules/ChinesePokerRows.hpp"
#include "Classes/table/cards/SlotCards.hpp"

namespace korvani::chinesepoker {

class GroupCardType;

/// One row of a hand, with its label. Its places are fixed: arranging only changes the cards they show.
class CSGroup : public SlotCards {
public:
    class Top;

    ChinesePokerGroup getType() const { return type_; }
    int getCount() const { return style().slots; }
    GroupCardType* getGroupCardType() const { return groupType_; }

    /// A place that already shows one of the cards keeps it.
    void setCards(const std::vector<Card>& cards) override;
    void animation() override;
    /// Settles the places, and has them forget their cards.
    void reset() override;

    /// The place that shows the card, or null.
    CardSprite* getCardSprite(Card card) const;
    bool containt(Card card) const { return getCardSprite(card) != nullptr; }
    /// The first place but `besides` whose home is under the point, wherever it has been dragged meanwhile;
    /// or null.
    CardSprite* getCardSpriteAt(engine::Point world, const CardSprite* besides = nullptr) const;

    /// The home of a place; the origin for a stranger.
    engine::Point getPositionForCardSprite(const CardSprite* place) const;
    engine::Point getPositionForCard(Card card) const {
        return getPositionForCardSprite(getCardSprite(card));
    }

    /// The place of `oldCard` shows `newCard` and slides home.
    void changeCard(Card newCard, Card oldCard);
    /// The two places exchange their faces, and that of `card` slides home.
    void swapCard(Card card, Card otherCard);
    /// Puts every place home at once, with its normal look.
    void settle();

protected:
    CSGroup(ChinesePokerGroup type, int count) : SlotCards({.slots = count}), type_(type) {}

private:
    void onAssignMember(engine::Members& members) override;
    void onLoaded() override;
    /// Gives the place the face in its normal look, where it is.
    static void putFace(CardSprite* place, Card face);
    void sendHome(CardSprite* place, Card face);

    ChinesePokerGroup type_;
    std::map<const CardSprite*, engine::Point> homePositions_;
    GroupCardType* groupType_ = nullptr;
};

class CSGroup::Top final : public CSGroup {
public:
    static Top* create() { return engine::make<Top>(); }
    Top() : CSGroup(ChinesePokerGroup::Top, 3) {}
};

/// The two rows of five.
namespace CSGroup5 {

class Mid final : public CSGroup {
public:
    static Mid* create() { return engine::make<Mid>(); }
    Mid() : CSGroup(ChinesePokerGroup::Middle, 5) {}
};

class Bot final : public CSGroup {
public:
    static Bot* create() { return engine::make<Bot>(); }
    Bot() : CSGroup(ChinesePokerGroup::Bottom, 5) {}
};

}  // namespace CSGroup5
}  // namespace korvani::chinesepoker
