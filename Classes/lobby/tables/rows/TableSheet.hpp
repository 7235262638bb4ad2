#pragma once

#include <map>
#include <vector>

#include "Classes/lobby/tables/TableNode.hpp"

namespace korvani {

class SheetRow;
class TableInfo;

/// A plain stack of rows, numbered from 1 at the bottom, that grows with the tables it is given.
class TableSheet final : public TableNode {
public:
    static TableSheet* create();

    /// Shows one row for each of `tables`, which must outlive the sheet, and hides the other rows.
    void setTableInfos(std::map<unsigned, TableInfo>& tables);

    void updateUIUX() override;

private:
    void onLoaded() override;

    void updateRowsPosition();
    void updateRowPosition(std::size_t number);

    std::vector<SheetRow*> rows_;
};

}  // namespace korvani
