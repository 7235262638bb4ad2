#pragma once

namespace korvani::chinesepoker {

/// The steps of a Mau binh comparison, and the two timelines of the player's own hand.
enum class RoundType { None, Top, Middle, Bottom, Ace, End, Minimize, Maximize };

}  // namespace korvani::chinesepoker
