/*
 * Draws one table across the columns of a row, and opens such rows from their layout, alone or
 * inside a button. A row borrows its table: setting one only stores the pointer, and `updateUI`
 * draws it later. Fitting takes the parent's width first, then draws, then moves the parts to
 * their noted fractions.
 */
#include "Classes/lobby/tables/rows/SheetRow.hpp"

#include "Classes/lobby/tables/rows/RowButton.hpp"
#include "Classes/lobby/tables/rows/RowItem.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/InfoUtils.hpp"
#include "Classes/model/TableInfo.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

class SheetRow::Impl final : public SheetRow {
public:
    TableInfo* getTableInfo() const override { return table_; }
    void setTableInfo(TableInfo* table) override { table_ = table; }

    void updateUI() override {
        // The table's own flag tells of changed contents, and `drawn_` of a changed table. Both
        // are settled after drawing, so calling again at once costs nothing.
        if (!table_ || !table_->isValid() || (table_ == drawn_ && !table_->isNeedLayout()))
            return;
        tableNum_->setIndex(table_->getIndex());
        drawStatus();
        info_->setTable(table_);
        bet_->setChip(InfoUtils::formatWithCommas(table_->getChip()));
        table_->needLayoutDone();
        drawn_ = table_;
    }

    void updateUIUX() override {
        SheetRow::updateUIUX();
        // A row that has not been added to a parent yet keeps its present width.
        if (parent()) {
            // A sheet is as high as all its rows together.
            setSize({parent()->size().width, size().height});
            container_->setSize(size());
            line_->setSize({size().width, line_->size().height});
        }
        updateUI();
        // This comes after the resizing, because the fractions are taken of the new width.
        updatePositionX();
    }

private:
    void onAssignMember(Members& members) override {
        members.bind("container", container_);
        members.bind("lineSprite", line_);
        members.bind("bet", bet_);
        members.bind("status", status_);
        members.bind("tableNum", tableNum_);
        members.bind("info", info_);
    }

    // The places are noted on loading, while the row still has the width it was drawn for.
    void onLoaded() override { initPercentX({container_, line_, bet_, status_, tableNum_, info_}); }

    void drawStatus() {
        status_->setSize(static_cast<int>(table_->getSize()));
        status_->setMaxSize(static_cast<int>(table_->getCurrentMaxTableSize()));
        status_->setLocked(table_->isLocked());
        status_->setMaxConfigSize(data::MaxGamePlayer.get(GameTypeManager::getInstance()->getType()));
        // The bar only stores the counts, so this call has to come last to draw them.
        status_->updateUIUX();
    }

    TableInfo* table_ = nullptr;
    /// Rows are shared by all games, so an unchanged table may still be new to this one.
    const TableInfo* drawn_ = nullptr;

    Node* container_ = nullptr;
    NineSlice* line_ = nullptr;
    RowItem::Bet* bet_ = nullptr;
    RowItem::Status* status_ = nullptr;
    RowItem::TableNum* tableNum_ = nullptr;
    RowItem::Info* info_ = nullptr;
};

SheetRow* SheetRow::create() {
    // The row's layout names these column classes, so their loaders are registered before the row
    // is made.
    zk::registerLoader<RowItem::Bet>("RowItem-Bet");
    zk::registerLoader<RowItem::Status>("RowItem-Status");
    zk::registerLoader<RowItem::TableNum>("RowItem-TableNum");
    zk::registerLoader<RowItem::Info>("RowItem-Info");
    return make<Impl>();
}

SheetRow* SheetRow::openRow(TableInfo* table) {
    auto* row = GReaderUtils::openNode<SheetRow>("table/data-sheet/row/SheetRow");
    // The table is stored here but not drawn, so the caller still has to update the row.
    if (row)
        row->setTableInfo(table);
    return row;
}

RowButton* SheetRow::openRow(TableInfo* table, float width, bool layoutNow) {
    SheetRow* row = openRow(table);
    if (!row)
        return nullptr;
    // The height comes from the layout and the width from the caller. Without `layoutNow` the row
    // stays unfitted and undrawn until a later update.
    RowButton* button = RowButton::create({width, row->size().height});
    button->addRow(row, layoutNow);
    return button;
}

}  // namespace korvani
