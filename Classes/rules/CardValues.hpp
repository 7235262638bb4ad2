#pragma once

#include <array>

#include "Classes/model/types/EnumTable.hpp"
#include "Classes/rules/Card.hpp"

namespace korvani {

/// What ranks, suits and cards are worth in one game. Whatever is not in the deck is worth 0.
template <std::array<int, Rank::Count> RankValues, std::array<int, Suit::Count> SuitValues>
struct CardValues {
    static constexpr int rankValue(RankType rank) { return rowOf(RankValues, rank, 0); }
    static constexpr int suitValue(SuitType suit) { return rowOf(SuitValues, suit, 0); }

    static constexpr int cardValue(int id) {
        const Card card(id);
        if (!card.isValid())
            return 0;
        return rankValue(card.getRank().getType()) * Suit::Count + suitValue(card.getSuit().getType());
    }
};

// clang-format off
//                                              3  4  5  6  7  8  9  10  J   Q   K   A   2               ♠  ♣  ♦  ♥
using ThirteenUtils     = CardValues<std::array{0, 1, 2, 3, 4, 5, 6, 7,  8,  9,  10, 11, 12}, std::array{0, 1, 2, 3}>;
using SamLocUtils       = CardValues<std::array{0, 1, 2, 3, 4, 5, 6, 7,  8,  9,  10, 11, 12}, std::array{3, 3, 3, 3}>;
using ChinesePokerUtils = CardValues<std::array{1, 2, 3, 4, 5, 6, 7, 8,  9,  10, 11, 12, 0},  std::array{3, 3, 3, 3}>;
using PhomUtils         = CardValues<std::array{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1,  2},  std::array{1, 1, 1, 1}>;
// clang-format on

}  // namespace korvani
