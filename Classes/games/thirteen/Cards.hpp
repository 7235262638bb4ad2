/*
 * Describes Tien len cards to the shared family: thirteen slots, and no sort of its own.
 */
#pragma once

#include "Classes/table/cards/CardFamily.hpp"

namespace korvani::thirteen {

inline constexpr CardStyle Style{.slots = 13, .folder = "thirteen", .selectMark = "ThirteenCardSeclect"};

using Cards = CardFamily<Style>;

}  // namespace korvani::thirteen
