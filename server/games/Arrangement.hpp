#pragma once

#include <array>

#include "Classes/rules/Logic.hpp"
#include "server/games/Dealer.hpp"

namespace korvani::server {

/// Thirteen cards of Mau binh, laid out as a top row of three and a middle and a bottom row of five.
class Arrangement {
public:
    static constexpr int RowCount = 3;

    /// What one arrangement wins from another, in chi. A loss is negative.
    struct Duel {
        std::array<int, RowCount> rows{};
        int aces = 0;
        int total = 0;
        bool lostEveryRow = false;
    };

    /// `cards` are in the order of their places, from the top row down.
    Arrangement(const Logic& rules, const Cards& cards);

    const std::array<Group, RowCount>& rows() const { return rows_; }

    /// A special hand wins without a comparison.
    bool isSpecial() const { return specialChi_ > 0; }

    /// A row beats one below it.
    bool isFoul() const { return isFoul_; }

    Duel against(const Arrangement& other, bool countAces) const;

private:
    int chiForRow(int row, const Arrangement& other) const;
    int aceCount() const;

    const Logic& rules_;
    std::array<Group, RowCount> rows_;
    int specialChi_ = 0;
    bool isFoul_ = false;
};

}  // namespace korvani::server
