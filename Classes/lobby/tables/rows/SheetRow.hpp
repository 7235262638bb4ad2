#pragma once

#include "Classes/lobby/tables/TableNode.hpp"

namespace korvani {

class RowButton;
class TableInfo;

/// One table of the list: its number, turn time, bet and seats.
class SheetRow : public TableNode {
public:
    static SheetRow* create();

    /// Both give null when the layout cannot be read. `table` must outlive the row.
    static SheetRow* openRow(TableInfo* table);
    static RowButton* openRow(TableInfo* table, float width, bool layoutNow);

    virtual TableInfo* getTableInfo() const = 0;
    virtual void setTableInfo(TableInfo* table) = 0;

    /// Draws the table, if it has changed or is not the one last drawn.
    virtual void updateUI() = 0;

private:
    class Impl;
};

}  // namespace korvani
