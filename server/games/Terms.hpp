#pragma once

#include <array>

#include "Classes/model/types/GameType.hpp"

namespace korvani::server {

/// The figures in which the house's games differ.
struct Terms {
    int handSize;

    /// How many bets a player must own to be dealt in.
    int betsToPlay;

    /// The bets that change hands between two players on an instant win, a freeze, a Sam or a desertion.
    int blow;

    /// The time that the client's deal, and the wave of the cards into the hand, take.
    double dealSeconds;
};

constexpr Terms termsOf(GameType game) {
    constexpr std::array<Terms, 5> ByGame{{
        {13, 10, 4, 4.0},   // Tien len
        {13, 30, 26, 4.0},  // Tien len dem la
        {13, 20, 6, 2.0},   // Mau binh
        {10, 20, 20, 3.3},  // Sam loc
        {9, 5, 0, 3.3},     // Phom
    }};
    return ByGame.at(static_cast<int>(game));
}

}  // namespace korvani::server
