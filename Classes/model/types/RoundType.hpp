#pragma once

#include <array>
#include <string>

#include "Classes/model/types/EnumTable.hpp"

namespace korvani::chinesepoker {

/// The steps of a Mau binh comparison, and the two timelines of the player's own hand.
enum class RoundType { None, Top, Middle, Bottom, Ace, End, Minimize, Maximize };

namespace RoundTypeHelper {

/// The place of the round among a player's rows and chi points.
constexpr int getIndex(RoundType round) {
    return static_cast<int>(round) - static_cast<int>(RoundType::Top);
}

/// The name of the round's timeline; empty for `None` and for an unknown round.
inline std::string getAnimationName(RoundType round) {
    constexpr std::array Names{"",         "Round1",   "Round2",   "Round3",
                               "RoundAce", "RoundEnd", "minimize", "maximize"};
    return rowOf<const char*>(Names, round, "");
}

}  // namespace RoundTypeHelper

}  // namespace korvani::chinesepoker
