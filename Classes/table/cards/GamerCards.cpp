/*
 * Lays out, stacks, waves in and launches the card sprites listed in `activeCards_`. Subclasses
 * fill that list; sorting it fixes both the left-to-right order and the stacking, so it has to
 * come before arranging. A play leaves the container's own sprites where they are, but hidden,
 * while copies under the parent node fly to the table and remove themselves. Listeners follow the
 * progress through events.
 */
#include "Classes/table/cards/GamerCards.hpp"

#include <algorithm>

#include "Classes/model/Events.hpp"
#include "engine/action/Actions.hpp"
#include "engine/scene/Director.hpp"

namespace korvani {

using namespace engine;

namespace {

/// What a row leaves free of the window, in card widths.
constexpr float RowMargin = 1.5f;
constexpr float ArrangeSeconds = 0.2f;

// The wave's depth and jump are in card heights.
constexpr float WaveDepth = 2;
constexpr float WaveJump = 1.2f;
constexpr float WaveInterval = 0.1f;
constexpr float JumpSeconds = 0.3f;

constexpr float FlightSeconds = 0.25f;
constexpr float FlightPeakScale = 1.5f;
constexpr float LandedSeconds = 0.03f;

// The step is one scaled card side, or less when the row would exceed `room`, which bounds the
// distance between the outer centres and not the outer edges. Five cards 100 wide at scale 1 in a
// room of 300 have 4 gaps, so the step is min(100, 75) = 75 and the offsets run from -150 to 150.
GamerCards::Offsets centre(const CardSprites& sprites, float Size::*side, float room, float scale) {
    if (sprites.empty())
        return {};
    const float gaps = sprites.size() - 1;
    const float step = gaps > 0 ? std::min(scale * sprites.back()->size().*side, room / gaps) : 0;
    GamerCards::Offsets offsets;
    for (std::size_t i = 0; i < sprites.size(); ++i)
        offsets[sprites[i]] = step * (i - gaps / 2);
    return offsets;
}

/// Leaves the height alone, so that a card can sink back into the row meanwhile.
Action* slideTo(float x) {
    return act::tween(ArrangeSeconds, [x](Node& node) {
        return [&node, x, from = node.position().x](float progress) { node.setX(mix(from, x, progress)); };
    });
}

Action* flightTo(Point target) {
    return act::together({act::moveTo(FlightSeconds, target), act::rotateTo(FlightSeconds, 0),
                          act::sequence({act::scaleTo(FlightSeconds / 4, FlightPeakScale),
                                         act::scaleTo(FlightSeconds * 3 / 4, PlayedCardScale)})});
}

}  // namespace

bool sortCardSpriteReserve(const CardSprite* a, const CardSprite* b) {
    return std::pair(a->getCard(), a->getCard().getIndex()) <
           std::pair(b->getCard(), b->getCard().getIndex());
}

bool sortNodeZOder(const Node* a, const Node* b) {
    return a->zOrder() > b->zOrder();
}

void GamerCards::animation() {
    if (activeCards_.empty())
        return;
    sortCards();
    // Not animated, because `wave` takes the positions it finds as the places to land on.
    arrange(false);
    setVisible(true);
    wave();
}

void GamerCards::sortCards() {
    _sortCards(activeCards_);
    _sortUICards(activeCards_);
}

void GamerCards::arrange(bool animated) {
    if (activeCards_.empty())
        return;
    // This measures centres only, so the row itself is one card wider. At its longest it leaves
    // half a card of the window free in all.
    const float width = windowSize().width - RowMargin * activeCards_.back()->size().width;
    const Offsets offsets = _arrangeWidth(activeCards_, width, 1);
    for (CardSprite* card : activeCards_) {
        if (animated)
            card->run(slideTo(offsets.at(card)));
        else
            card->setX(offsets.at(card));
    }
}

void GamerCards::wave() {
    float wait = 0;
    for (CardSprite* card : activeCards_) {
        const Point place = card->position();
        const float height = card->size().height;
        wait += WaveInterval;
        card->stopActions();
        card->setY(place.y - WaveDepth * height);
        card->run(act::sequence({act::delay(wait), act::jumpTo(JumpSeconds, place, WaveJump * height, 1)}));
    }
    // With 13 cards the last one starts after 1.3 s and lands at 1.6 s. Without cards there is no
    // event.
    if (!activeCards_.empty())
        after(wait + JumpSeconds + secondsAfterWave(), [] { event::WaveCardsDone.dispatch(); });
}

GamerCards::Offsets GamerCards::_arrangeWidth(const CardSprites& sprites, float width, float scale) {
    return centre(sprites, &Size::width, width, scale);
}

GamerCards::Offsets GamerCards::_arrangeHeight(const CardSprites& sprites, float height, float scale) {
    return centre(sprites, &Size::height, height, scale);
}

void GamerCards::_sortCards(CardSprites& sprites) const {
    std::ranges::sort(sprites, sortCardSpriteReserve);
}

void GamerCards::_sortUICards(const CardSprites& sprites) {
    // The last card gets Count - 1 however many there are: three cards take Count - 3 to Count -
    // 1.
    int zOrder = Card::Count - static_cast<int>(sprites.size());
    for (CardSprite* sprite : sprites)
        sprite->setZOrder(zOrder++);
}

void GamerCards::_playCards(const CardSprites& sprites, Point to, float width) {
    const Offsets offsets = _arrangeWidth(sprites, width, PlayedCardScale);
    // Cleared before the loop, so that an empty play leaves no earlier flight behind. Such a play
    // raises neither event.
    lastFlight_.clear();
    for (CardSprite* sprite : sprites) {
        lastFlight_.push_back(sprite->getCard());
        CardSprite* copy = launchCopyOf(sprite);
        std::vector steps{flightTo(parent()->toLocal(to) + Point{offsets.at(sprite), 0}),
                          act::call([copy] { event::PlayCardDone.dispatch(copy); }),
                          act::delay(LandedSeconds)};
        if (sprite == sprites.back())
            steps.push_back(act::call([] { event::UpdateHandCards.dispatch(); }));
        steps.push_back(act::removeSelf());
        copy->run(act::sequence(steps));
    }
}

CardSprite* GamerCards::launchCopyOf(CardSprite* sprite) {
    CardSprite* copy = CardSprite::create(sprite);
    // The copy is a child of the parent, so its position must be in the parent's space, and hiding
    // the container does not hide it.
    copy->setPosition(parent()->toLocal(sprite->worldPosition()));
    copy->setRotation(sprite->rotation());
    parent()->addChild(copy, sprite->zOrder());
    setVisible(true);
    sprite->setVisible(false);
    sprite->setAction(CardAction::Rest, true);
    return copy;
}

}  // namespace korvani
