/*
 * Reads the cards from the nodes on screen, not from the game's model. spritesIn gathers the
 * visible card sprites, cardsWhere filters them into cards, and the public queries differ only in
 * their filter.
 */
#include "tests/support/client/TableSight.hpp"

#include "tests/support/Stage.hpp"

namespace korvani::test {

namespace {

std::vector<Card> cardsWhere(std::string_view path, bool (*wanted)(CardSprite*)) {
    std::vector<Card> cards;
    for (CardSprite* sprite : spritesIn(path)) {
        if (wanted(sprite))
            cards.push_back(sprite->getCard());
    }
    return cards;
}

}  // namespace

CardSprites spritesIn(std::string_view path) {
    const engine::Node* holder = Stage::find(path);
    CardSprites sprites;
    // A path that leads nowhere counts as a holder without cards.
    for (engine::Node* child : holder ? holder->children() : std::vector<engine::Node*>()) {
        if (auto* sprite = dynamic_cast<CardSprite*>(child); sprite && sprite->isVisible())
            sprites.push_back(sprite);
    }
    return sprites;
}

std::vector<Card> cardsIn(std::string_view path) {
    return cardsWhere(path, [](CardSprite*) { return true; });
}

std::vector<Card> raisedIn(std::string_view path) {
    return cardsWhere(path, [](CardSprite* sprite) { return sprite->position().y > 1; });
}

std::vector<Card> brightIn(std::string_view path) {
    return cardsWhere(path, [](CardSprite* sprite) {
        // Any opacity above 0 counts as greyed, so a card in mid-fade is not bright yet.
        return sprite->childNamed("container")->childNamed("stateSprite")->opacity() == 0;
    });
}

engine::Point gripOf(Card card) {
    for (const CardSprite* sprite : spritesIn(MyHand)) {
        if (sprite->getCard() == card)
            return sprite->toWorld(sprite->size().at({0.25f, 0.5f}));
    }
    // This does not stop the test: the caller goes on with a default point.
    ADD_FAILURE() << card.getName() << " is not in the hand";
    return {};
}

}  // namespace korvani::test
