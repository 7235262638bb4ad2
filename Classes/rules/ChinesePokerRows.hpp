#pragma once

#include <array>
#include <vector>

#include "Classes/rules/Logic.hpp"

namespace korvani::chinesepoker {

enum class ChinesePokerGroup { Top, Middle, Bottom };

namespace ChinesePokerGroupHelper {

constexpr std::array<ChinesePokerGroup, 3> getChinesePokerGroups() {
    using enum ChinesePokerGroup;
    return {Top, Middle, Bottom};
}

}  // namespace ChinesePokerGroupHelper

constexpr std::size_t HandSize = 13;

/// A hand of Mau binh as it is laid out, from the top down.
using Rows = std::array<Group, 3>;

/// The first three of thirteen cards, the next five and the last five.
Rows rowsOf(const std::vector<Card>& hand);

/// Whether a row beats one below it.
bool isOutOfOrder(const Logic& rules, const Rows& rows);

/// `TreeSeq`, `TreeSuitable` or `Nothing`. A straight flush counts as a flush, never as a straight.
GroupType threeOfOneKind(const Logic& rules, const Rows& rows);

}  // namespace korvani::chinesepoker
