#pragma once

namespace korvani {

/// How a hand ended for a player. Mau binh reads `Second` to `Fourth` as its whole-hand statuses.
enum class WinnerRank { DenLang = -2, Dead, None, First, Second, Third, Fourth, Win, Draw };

namespace WinnerRankHelper {

/// The rank of that number when the current game knows it, else `None`.
WinnerRank getWinnerRank(int code);

}  // namespace WinnerRankHelper

}  // namespace korvani
