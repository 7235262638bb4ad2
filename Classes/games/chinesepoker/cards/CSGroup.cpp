/*
 * Runs one row of cards as fixed places whose faces change. The positions at load are kept as
 * homes, and hit tests, slides and settling use those, so a dragged sprite does not move its own
 * target. Places are found by the face they show, which makes the order of lookups and face
 * changes matter.
 */
#include "Classes/games/chinesepoker/cards/CSGroup.hpp"

#include <algorithm>

#include "Classes/games/chinesepoker/status/GroupCardType.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani::chinesepoker {

using namespace engine;

namespace {

constexpr float SlideHomeSeconds = 0.1f;

}  // namespace

// Places that already show a wanted card keep it, and the others take what is missing: a row of 3,
// 5, 9 given 5, 9, K only turns the 3 into K.
void CSGroup::setCards(const std::vector<Card>& cards) {
    CardSprites free = getCards();
    std::vector<Card> missing;
    for (const Card card : cards) {
        if (std::erase(free, getCardSprite(card)) == 0)
            missing.push_back(card);
    }
    // With fewer missing cards than free places, the remaining places keep their old faces;
    // surplus cards are ignored.
    for (std::size_t index = 0; index < std::min(free.size(), missing.size()); ++index)
        free[index]->setCard(missing[index]);
}

void CSGroup::animation() {
    for (CardSprite* place : getCards())
        place->setVisible(true);
}

void CSGroup::reset() {
    SlotCards::reset();
    settle();
    for (CardSprite* place : getCards())
        place->setCard(Card());
}

CardSprite* CSGroup::getCardSprite(Card card) const {
    const CardSprites places = getCards();
    const auto found = std::ranges::find(places, card, &CardSprite::getCard);
    return found == places.end() ? nullptr : *found;
}

// `besides` leaves out the dragged card's own home. Where homes overlap, the first in the order of
// getCards() wins.
CardSprite* CSGroup::getCardSpriteAt(Point world, const CardSprite* besides) const {
    for (CardSprite* place : getCards()) {
        if (place == besides)
            continue;
        const Rect home{getPositionForCardSprite(place) - place->size().centre(), place->size()};
        if (home.contains(toLocal(world)))
            return place;
    }
    return nullptr;
}

Point CSGroup::getPositionForCardSprite(const CardSprite* place) const {
    const auto found = homePositions_.find(place);
    return found == homePositions_.end() ? Point{} : found->second;
}

// The place is looked up by the old card, then slides home from wherever the drag left it. Passing
// the same card twice just sends it back.
void CSGroup::changeCard(Card newCard, Card oldCard) {
    if (CardSprite* place = getCardSprite(oldCard))
        sendHome(place, newCard);
}

void CSGroup::swapCard(Card card, Card otherCard) {
    // Both places are found before either face changes; after the first change two places would
    // show the same card, and the lookup could return the wrong one.
    CardSprite* place = getCardSprite(card);
    CardSprite* otherPlace = getCardSprite(otherCard);
    if (!place || !otherPlace)
        return;
    // Only the first place slides, being the dragged one; the other just changes its face.
    sendHome(place, otherCard);
    putFace(otherPlace, card);
}

void CSGroup::settle() {
    for (CardSprite* place : getCards()) {
        place->makeNormal();
        place->setPosition(getPositionForCardSprite(place));
    }
}

void CSGroup::onAssignMember(Members& members) {
    SlotCards::onAssignMember(members);
    members.bind("groupType", groupType_);
}

void CSGroup::onLoaded() {
    SlotCards::onLoaded();
    // Has to happen before any drag, while the sprites still lie where the layout put them.
    for (const CardSprite* place : getCards())
        homePositions_[place] = place->position();
}

void CSGroup::putFace(CardSprite* place, Card face) {
    place->setCard(face);
    place->makeNormal();
}

void CSGroup::sendHome(CardSprite* place, Card face) {
    putFace(place, face);
    place->run(act::moveTo(SlideHomeSeconds, getPositionForCardSprite(place)));
}

}  // namespace korvani::chinesepoker
