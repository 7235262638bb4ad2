/*
 * Orders ranks by the value the current game gives them, read at each comparison.
 */
#include "Classes/rules/Rank.hpp"

#include "Classes/rules/CardHelper.hpp"

namespace korvani {

std::weak_ordering Rank::operator<=>(const Rank& other) const {
    const CardHelper* order = CardHelper::getInstance();
    return order->rankValue(type_) <=> order->rankValue(other.type_);
}

}  // namespace korvani
