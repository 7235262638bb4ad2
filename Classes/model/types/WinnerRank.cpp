/*
 * Turns a number into a rank, if it lies in the range that the current game admits.
 */
#include "Classes/model/types/WinnerRank.hpp"

#include "Classes/model/GameTypeManager.hpp"

namespace korvani {
namespace {

bool admits(GameType game, WinnerRank rank) {
    using enum WinnerRank;
    // The ranges rest on the enumerators' order, from `DenLang` at -2 to `Draw` at 6. So 6 is
    // `Draw` in `SamLoc` but becomes `None` in `Phom`.
    switch (game) {
        case GameType::Thirteen:
        case GameType::ThirteenCounter: return rank >= Dead && rank <= Draw;
        case GameType::ChinesePoker: return rank >= First && rank <= Win;
        case GameType::SamLoc: return rank >= DenLang && rank <= Draw;
        case GameType::Phom: return rank >= DenLang && rank <= Win;
        default: return false;
    }
}

}  // namespace

WinnerRank WinnerRankHelper::getWinnerRank(int code) {
    const auto rank = static_cast<WinnerRank>(code);
    return admits(GameTypeManager::getInstance()->getType(), rank) ? rank : WinnerRank::None;
}

}  // namespace korvani
