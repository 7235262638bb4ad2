#pragma once

#include "Classes/model/Data.hpp"
#include "Classes/model/GameTypeManager.hpp"

/// What the player has chosen to look at in the table list. The room and the column are kept for each game.
namespace korvani::Browsing {

inline GameType game() {
    return GameTypeManager::getInstance()->getType();
}

inline bool gameChanged() {
    return game() != GameTypeManager::getInstance()->getPrevType();
}

/// The first room stands in for a stored number that is no room's: its tables would never come.
inline RoomIndex room() {
    return rowOf(RoomHelper::getTypes(), data::TableFooterSort.get(game()));
}

inline HeaderIndex column() {
    return data::TableHeaderSort.get(game());
}

}  // namespace korvani::Browsing
