#pragma once

#include <map>

#include "engine/ui/ListView.hpp"

namespace korvani {

class RowButton;
class TableInfo;

/// The scrolling list of one room's tables. A tap on a row joins its table.
class TableView final : public engine::ListView {
public:
    /// Rows by the position of their tables in the room.
    using Rows = std::map<unsigned, RowButton*>;
    using Comparator = bool (*)(const RowButton*, const RowButton*);

    TableView();

    static TableView* create() { return engine::make<TableView>(); }

    /// Draws the rows and appends them.
    void addMapItems(const Rows& rows);
    void removeAllItems() { setItems({}); }
    void sortItems(Comparator goesBefore);

private:
    static void onItemClicked(const TableInfo* table);
};

}  // namespace korvani
