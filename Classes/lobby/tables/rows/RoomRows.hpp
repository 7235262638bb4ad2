#pragma once

#include <map>

#include "Classes/lobby/tables/TableView.hpp"
#include "Classes/model/types/GameType.hpp"
#include "Classes/model/types/RoomIndex.hpp"

namespace korvani {

/// The pooled rows of one room, grouped by the kinds of table that the filters tell apart.
class RoomRows {
public:
    enum class ItemType {
        Shown = 1,
        Empty = 2,
        Full = 4,
        Locked = 8,
        Unaffordable = 16,
        Joinable = 32,
        Pooled = 64
    };

    explicit RoomRows(RoomIndex room) : room_(room) {}

    /// Takes the room's rows from the pool.
    void addButtons();
    /// Hands each of the game's tables to the row of its position, and groups the rows.
    void sortTablesData(GameType game);
    /// Applies the player's filters to the groups.
    void updateDataFilter();

    const TableView::Rows& shown() { return items_[ItemType::Shown]; }

private:
    RoomIndex room_;
    std::map<ItemType, TableView::Rows> items_;
};

}  // namespace korvani
