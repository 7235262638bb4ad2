/*
 * Names a card for debugging and ranks two cards by the current game, which is looked up at each
 * comparison.
 */
#include "Classes/rules/Card.hpp"

#include <array>

#include "Classes/model/types/EnumTable.hpp"
#include "Classes/rules/CardHelper.hpp"
#include "Classes/rules/CardUtils.hpp"

namespace korvani {

std::string Card::getName() const {
    static constexpr std::array SuitWords{"Bích", "Chuồn", "Rô", "Cơ"};
    return CardUtils::getRankName(getRank().getType()) + rowOf(SuitWords, getSuit().getType(), {""});
}

// Equivalent is not equal: in Sam Loc the 3 of spades and the 3 of hearts are both worth 3, though
// == tells them apart.
std::weak_ordering Card::operator<=>(const Card& other) const {
    const CardHelper* order = CardHelper::getInstance();
    return order->cardValue(id_) <=> order->cardValue(other.id_);
}

}  // namespace korvani
