#include "Classes/table/board/PlayArea.hpp"

#include <algorithm>

#include "Classes/table/cards/GamerCards.hpp"
#include "engine/action/Actions.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr int Newest = 0;
constexpr int Beaten = 1;
constexpr Point Lift{0, 30};
constexpr float LiftSeconds = 0.1f;
constexpr float FadeSeconds = 0.05f;

}  // namespace

void PlayArea::age(Node* area) {
    for (Node* card : area->children()) {
        card->setTag(card->tag() + 1);
        card->setZOrder(card->zOrder() - 1);
        if (card->tag() > Beaten) {
            card->run(
                act::sequence({act::together({act::moveBy(FadeSeconds, Lift), act::fadeOut(FadeSeconds)}),
                               act::removeSelf()}));
        } else if (auto* sprite = dynamic_cast<CardSprite*>(card)) {
            sprite->makeDisable();
            sprite->run(act::moveBy(LiftSeconds, Lift));
        }
    }
}

void PlayArea::keep(Node* area, const CardSprite* landed) {
    CardSprite* card = CardSprite::create(landed);
    card->setPosition(area->toLocal(landed->worldPosition()));
    card->setTag(Newest);
    area->addChild(card);
}

void PlayArea::lay(Node* area, const std::vector<Card>& cards) {
    CardSprites sprites(cards.size());
    std::ranges::transform(cards, sprites.begin(), CardSprite::openNode);
    std::ranges::sort(sprites, sortCardSpriteReserve);
    const GamerCards::Offsets offsets = GamerCards::_arrangeWidth(sprites, Width, PlayedCardScale);

    area->removeAllChildren();
    for (CardSprite* sprite : sprites) {
        sprite->setScale(PlayedCardScale);
        sprite->setPosition({offsets.at(sprite), 0});
        sprite->setTag(Newest);
        area->addChild(sprite, -1);
    }
}

}  // namespace korvani
