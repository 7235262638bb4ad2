#pragma once

#include <vector>

#include "Classes/rules/Card.hpp"

namespace korvani {

class CardHelper;

class DeckUtils {
public:
    /// The 52 cards in id order.
    static std::vector<Card> getDeckCards();

    static void shuffCards(std::vector<Card>& cards);

    /// Lowest first, in the order of the current game or in the one given.
    static void sortCards(std::vector<Card>& cards);
    static void sortCards(std::vector<Card>& cards, const CardHelper& order);

    /// Whether `a` sorts before `b` in the current game.
    static bool sortCardReserve(Card a, Card b) { return a < b; }
};

}  // namespace korvani
