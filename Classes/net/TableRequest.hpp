#pragma once

#include "Classes/model/types/GameType.hpp"
#include "engine/base/Value.hpp"

namespace korvani {

/// Sends an action with the "zoneId", "roomId" and "tableId" of the current table added to `params`.
/// Sends nothing when there is no current table.
void requestAtTable(unsigned char module, unsigned char action, engine::ValueMap params = {});

/// The same, for `game` and its chosen room in place of the current game.
void requestAtTable(GameType game, unsigned char module, unsigned char action, engine::ValueMap params);

}  // namespace korvani
