#pragma once

#include <vector>

#include "Classes/model/types/GameType.hpp"

namespace korvani {

/// A seat as it lies on the screen. The local player is always at the bottom.
enum class UIPosition { None = -1, Bot, Left, Top, Right };

namespace UIPositionHelper {

/// The seats that the game's table shows; none for a game that has no table.
const std::vector<UIPosition>& getUIPosition(GameType type);

}  // namespace UIPositionHelper

}  // namespace korvani
