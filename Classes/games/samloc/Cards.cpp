/*
 * Orders Sam loc card sprites by index, and puts a group into the order in which it is read.
 */
#include "Classes/games/samloc/Cards.hpp"

#include <algorithm>

#include "Classes/rules/Logic.hpp"

namespace korvani::samloc {

bool sortCardSpriteSamlocReserve(const CardSprite* a, const CardSprite* b) {
    return a->getCard().getIndex() < b->getCard().getIndex();
}

bool sortCardSpriteSamlocReserveOnHand(const CardSprite* a, const CardSprite* b) {
    // False sorts before true, so aces and 2s lead: A 2 3 keeps that order, where plain index
    // order gives 3 A 2.
    const auto place = [](Card card) {
        return std::pair(card.getRank().getType() < RankType::Ace, card.getIndex());
    };
    return place(a->getCard()) < place(b->getCard());
}

void sortInReadingOrder(CardSprites& sprites) {
    Group group;
    for (const CardSprite* sprite : sprites)
        group.add(sprite->getCard());
    const bool isRun = liesWithin(Logic::getInstance()->parseType(group), GroupType::Sequence);
    // Beside a king the ace closes the run, as in Q K A, and index order already fits.
    const bool endsInAce = group.count(RankType::Ace) > 0 && group.count(RankType::King) > 0;
    std::ranges::sort(sprites,
                      isRun && !endsInAce ? sortCardSpriteSamlocReserveOnHand : sortCardSpriteSamlocReserve);
}

}  // namespace korvani::samloc
