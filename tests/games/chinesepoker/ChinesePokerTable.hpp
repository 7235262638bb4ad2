#pragma once

#include "tests/support/client/AtTable.hpp"

namespace korvani::test {

using Codes = struct ModuleType::Game::ChinesePoker;
using Words = std::vector<std::string>;

/// Nothing, a pair and a full house.
inline const std::string Ordinary = "3s 7d Ah  9s 9h 4c Jd 2d  Ks Kc Kd 5s 5h";

/// A Mau binh table against a scripted server.
struct ChinesePokerTable : AtTable {
    /// One player's entry in the server's comparison.
    struct Result {
        int seat;
        std::string name;
        std::string hand = Ordinary;
        std::vector<int> points = {0, 0, 0, 0, 0};
        WinnerRank rank = WinnerRank::First;
    };

    static Table tableOfFour() { return {.game = GameType::ChinesePoker, .turnSeconds = 60}; }

    void sit(const Table& table = tableOfFour()) { AtTable::sit(table); }
    void deal(const std::string& hand = Ordinary) { AtTable::deal(hand); }
    void compare(const std::vector<Result>& results);

    /// The place of the local player's hand that shows the card.
    static CardSprite* placeOf(const std::string& name);
    void dragCard(const std::string& from, const std::string& to);

    /// What is on show at a seat such as "botGamer", in the order of the places.
    static std::vector<Card> cardsAt(const std::string& seat);
    static std::vector<Card> litCardsAt(const std::string& seat);
    /// The names of the pictures on show in the labels of its rows, and then in its banner.
    static Words labelsAt(const std::string& seat);
};

}  // namespace korvani::test
