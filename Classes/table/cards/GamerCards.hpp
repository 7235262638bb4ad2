#pragma once

#include <map>
#include <vector>

#include "Classes/table/cards/CardSprite.hpp"
#include "Classes/table/cards/ChildPositions.hpp"

namespace korvani {

using CardSprites = std::vector<CardSprite*>;

/// The scale of a card that has been played.
constexpr float PlayedCardScale = 0.7f;

/// Whether `a` comes before `b` in the card order of the current game. Equals go by suit, so that
/// they never change places.
bool sortCardSpriteReserve(const CardSprite* a, const CardSprite* b);

/// Whether `a` lies on top of its sibling `b`.
bool sortNodeZOder(const engine::Node* a, const engine::Node* b);

/// A container of cards at a seat: a deal stack, a hand or a fan.
class GamerCards : public zk::Unpausable<engine::Node> {
public:
    using Offsets = std::map<const CardSprite*, float>;

    /// Every card sprite, shown or not, in the order of the layout.
    virtual CardSprites getCards() const = 0;
    virtual void setCards(const std::vector<Card>& cards) = 0;
    virtual std::vector<Card> getSelectCards() const { return {}; }
    virtual void enableTouch(bool /*enabled*/) {}

    /// What the container does once the cards are dealt. Unless overridden, it waves its cards in.
    virtual void animation();

    /// Flies `cards` into a row round the world point `to`, at most `width` wide. False when it cannot.
    virtual bool playCards(const std::vector<Card>& /*cards*/, engine::Point /*to*/, float /*width*/) {
        return false;
    }
    /// The cards that the last `playCards` sent flying: none when the container held none of them.
    const std::vector<Card>& lastFlight() const { return lastFlight_; }
    virtual void showCards(const std::vector<Card>&) {}
    virtual void highLightCards(const std::vector<Card>&) {}

    /// Puts the children back where the layout had them.
    virtual void reset() { childPositions_.restore(*this); }

    /// Orders the active cards and stacks each on the one before.
    void sortCards();
    /// Spreads the active cards into a centred row that fits the window. Raised cards stay raised.
    void arrange(bool animated);
    /// The active cards jump up into their places one by one; `event::WaveCardsDone` follows.
    void wave();

    /// The offsets of a centred row or column of touching cards at `scale`, squeezed if it is too long.
    static Offsets _arrangeWidth(const CardSprites& sprites, float width, float scale);
    static Offsets _arrangeHeight(const CardSprites& sprites, float height, float scale);

protected:
    void onLoaded() override { childPositions_.remember(*this); }

    /// Between the last card's landing and the end of a wave.
    virtual float secondsAfterWave() const { return 0; }

    virtual void _sortCards(CardSprites& sprites) const;
    static void _sortUICards(const CardSprites& sprites);
    /// Hides the sprites and flies copies of them. Each landing raises `event::PlayCardDone`, and the last
    /// also `event::UpdateHandCards`.
    void _playCards(const CardSprites& sprites, engine::Point to, float width);

    /// The sprites that show the container's cards, in the order of display.
    CardSprites activeCards_;

private:
    CardSprite* launchCopyOf(CardSprite* sprite);

    ChildPositions childPositions_;
    std::vector<Card> lastFlight_;
};

}  // namespace korvani
