#pragma once

#include <array>
#include <string>

namespace korvani {

enum class GameType { Thirteen, ThirteenCounter, ChinesePoker, SamLoc, Phom, XiTo };

/// The names of an unknown game are empty.
namespace GameTypeHelper {

constexpr std::array<GameType, 6> getTypes() {
    using enum GameType;
    return {Thirteen, ThirteenCounter, ChinesePoker, SamLoc, Phom, XiTo};
}

/// The name in the code, such as "ChinesePoker".
std::string getGameNameByType(GameType type);

/// The names that players know.
std::string getShortGameNameByType(GameType type);
std::string getVeryShortGameNameByType(GameType type);

/// The code of the game's protocol module, which is also its "zoneId"; 0 for an unknown game.
unsigned char getModuleByType(GameType type);

/// Tien len for a code that is no game's.
GameType getTypeByModule(unsigned char moduleCode);

}  // namespace GameTypeHelper

}  // namespace korvani
