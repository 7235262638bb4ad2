/*
 * Builds, shuffles and sorts decks; a sort uses the current game's order unless another is passed
 * in.
 */
#include "Classes/rules/DeckUtils.hpp"

#include <algorithm>

#include "Classes/rules/CardHelper.hpp"
#include "engine/base/Random.hpp"

namespace korvani {
namespace {

std::uint32_t draw31Bits() {
    std::uint32_t number = engine::random::bits();
    // Draws again until the top bit is clear, which leaves 0 to 2147483647.
    while (number >= 1U << 31)
        number = engine::random::bits();
    return number;
}

}  // namespace

std::vector<Card> DeckUtils::getDeckCards() {
    std::vector<Card> deck;
    deck.reserve(Card::Count);
    for (int id = 0; id < Card::Count; ++id)
        deck.emplace_back(id);
    return deck;
}

void DeckUtils::shuffCards(std::vector<Card>& cards) {
    // Each card swaps with one at or before its own place. Its own index must be possible, hence i
    // + 1.
    for (std::size_t i = 1; i < cards.size(); ++i)
        std::swap(cards[i], cards[draw31Bits() % (i + 1)]);
}

void DeckUtils::sortCards(std::vector<Card>& cards) {
    std::ranges::sort(cards, sortCardReserve);
}

void DeckUtils::sortCards(std::vector<Card>& cards, const CardHelper& order) {
    // Cards of equal worth may end up in either order.
    std::ranges::sort(cards, [&](Card a, Card b) { return order.isLower(a, b); });
}

}  // namespace korvani
