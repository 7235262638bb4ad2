/*
 * Shows tables as a stack of rows, reusing the rows it has and opening more only when the tables
 * outnumber them. Rows from the layout and rows added later share one vector, and the first row's
 * height spaces them all.
 */
#include "Classes/lobby/tables/rows/TableSheet.hpp"

#include "Classes/lobby/tables/rows/SheetRow.hpp"
#include "Classes/model/TableInfo.hpp"
#include "Classes/zk/ZKLoader.hpp"

namespace korvani {

using namespace engine;

TableSheet* TableSheet::create() {
    zk::registerLoader<SheetRow>("SheetRow");
    return make<TableSheet>();
}

void TableSheet::setTableInfos(std::map<unsigned, TableInfo>& tables) {
    for (SheetRow* row : rows_)
        row->setVisible(false);

    std::size_t count = 0;
    for (auto& [key, table] : tables) {
        if (count == rows_.size()) {
            SheetRow* added = SheetRow::openRow(&table);
            // If a row cannot be opened, the tables placed so far stay, and the height covers just
            // those.
            if (!added)
                break;
            addChild(rows_.emplace_back(added));
        }
        // From here on `count` is the row's number: the third row, at a height of 40, stands at
        // 80.
        SheetRow* row = rows_[count++];
        row->setTableInfo(&table);
        row->updateUIUX();
        row->setVisible(true);
        updateRowPosition(count);
    }
    // With no tables the old height stays, and `rows_` may be empty, so its front must not be
    // read.
    if (count > 0)
        setSize({size().width, count * rows_.front()->size().height});
}

void TableSheet::updateUIUX() {
    TableNode::updateUIUX();
    updateRowsPosition();
}

void TableSheet::onLoaded() {
    for (Node* child : childList()) {
        if (auto* row = dynamic_cast<SheetRow*>(child))
            rows_.push_back(row);
    }
}

void TableSheet::updateRowsPosition() {
    for (std::size_t number = 1; number <= rows_.size(); ++number)
        updateRowPosition(number);
}

void TableSheet::updateRowPosition(std::size_t number) {
    rows_[number - 1]->setPosition({size().width / 2, (number - 1) * rows_.front()->size().height});
}

}  // namespace korvani
