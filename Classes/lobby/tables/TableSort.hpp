#pragma once

#include "Classes/model/types/GameType.hpp"
#include "Classes/model/types/HeaderIndex.hpp"

namespace korvani {

class TableView;

/// Sorts the list by `column`. Each game remembers which way the next sort of each column goes:
/// `resetAscending` makes this one ascend, and `flipAfter` makes the next one go the other way.
void sort(TableView* list, GameType game, HeaderIndex column, bool resetAscending, bool flipAfter);

}  // namespace korvani
