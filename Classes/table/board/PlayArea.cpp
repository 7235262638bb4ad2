/*
 * Tracks the plays on the table by age, while their cards may still be in the air. takeOff()
 * numbers a play and records its flying cards, and keep() later works out from that number how
 * often the play has been beaten. The counter plays_ ties the two together, and clear() moves it
 * on so that old flights come out too old to stay.
 */
#include "Classes/table/board/PlayArea.hpp"

#include <algorithm>

#include "Classes/table/cards/GamerCards.hpp"
#include "engine/action/Actions.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr int Newest = 0;
constexpr int Beaten = 1;
/// The age of what a new round has swept away.
constexpr int Gone = Beaten + 1;
constexpr Point Lift{0, 30};
constexpr float LiftSeconds = 0.1f;
constexpr float FadeSeconds = 0.05f;

}  // namespace

void PlayArea::takeOff(const std::vector<Card>& cards, bool beats) {
    if (beats) {
        age();
        ++plays_;
    }
    // Without beats the cards join the current play number, so they land beside that play and grey
    // nothing.
    flights_.push_back({plays_, cards});
}

void PlayArea::age() {
    for (Node* card : area_->children()) {
        card->setTag(card->tag() + 1);
        card->setZOrder(card->zOrder() - 1);
        if (card->tag() > Beaten) {
            card->run(
                act::sequence({act::together({act::moveBy(FadeSeconds, Lift), act::fadeOut(FadeSeconds)}),
                               act::removeSelf()}));
        } else {
            if (auto* sprite = dynamic_cast<CardSprite*>(card))
                sprite->makeDisable();
            // Ends moves on the card itself; the greying runs on the card's overlay and goes on.
            card->stopActions();
            card->run(act::moveBy(LiftSeconds, Lift));
        }
    }
}

int PlayArea::land(Card card) {
    const auto flight = std::ranges::find_if(
        flights_, [card](const Flight& f) { return std::ranges::find(f.cards, card) != f.cards.end(); });
    if (flight == flights_.end())
        return Newest;
    // A card that left as play 3 and lands when plays_ is 4 has age 1, Beaten; at 5 it has age 2,
    // Gone. A card found in no flight counts as Newest.
    const int beatenBy = plays_ - flight->play;
    flight->cards.erase(std::ranges::find(flight->cards, card));
    if (flight->cards.empty())
        flights_.erase(flight);
    return beatenBy;
}

void PlayArea::keep(const CardSprite* landed) {
    const int age = land(landed->getCard());
    if (age >= Gone)
        return;
    CardSprite* card = CardSprite::create(landed);
    // A card that lands already beaten missed the move in age(), so it starts 30 higher.
    card->setPosition(area_->toLocal(landed->worldPosition()) + (age == Beaten ? Lift : Point{}));
    card->setTag(age);
    area_->addChild(card, -age);
    if (age == Beaten)
        card->makeDisable();
}

void PlayArea::lay(const std::vector<Card>& cards) {
    CardSprites sprites(cards.size());
    std::ranges::transform(cards, sprites.begin(), CardSprite::openNode);
    std::ranges::sort(sprites, sortCardSpriteReserve);
    const GamerCards::Offsets offsets = GamerCards::_arrangeWidth(sprites, Width, PlayedCardScale);

    area_->removeAllChildren();
    for (CardSprite* sprite : sprites) {
        sprite->setScale(PlayedCardScale);
        sprite->setPosition({offsets.at(sprite), 0});
        sprite->setTag(Newest);
        area_->addChild(sprite, -1);
    }
}

void PlayArea::clear() {
    area_->removeAllChildren();
    // Raises the age of whatever is in the air to at least 2, so keep() discards it on landing.
    plays_ += Gone;
}

}  // namespace korvani
