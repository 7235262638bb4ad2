/*
 * Keeps the room's row buttons as list items, changing them by copying the items, editing the copy
 * and setting it back whole. A tap leads from the button through its row to the table, which goes
 * to the password dialog.
 */
#include "Classes/lobby/tables/TableView.hpp"

#include <algorithm>

#include "Classes/lobby/tables/PasswordDialog.hpp"
#include "Classes/lobby/tables/rows/RowButton.hpp"
#include "Classes/lobby/tables/rows/SheetRow.hpp"
#include "Classes/ui/SoundManager.hpp"

namespace korvani {

using namespace engine;

namespace {

/// The list holds nothing else.
const RowButton* asButton(const Node* item) {
    return static_cast<const RowButton*>(item);
}

}  // namespace

TableView::TableView() {
    setOnItemTapped([](const Node* item) {
        playSound(SoundId::ButtonClick);
        onItemClicked(asButton(item)->getRow()->getTableInfo());
    });
}

void TableView::addMapItems(const Rows& rows) {
    std::vector<Node*> buttons = items();
    for (const auto& [position, button] : rows) {
        // A pooled row may have been handed another table since it was last drawn.
        button->getRow()->updateUI();
        buttons.push_back(button);
    }
    setItems(std::move(buttons));
}

void TableView::sortItems(Comparator goesBefore) {
    std::vector<Node*> buttons = items();
    // Being stable, the sort leaves rows that tie in the order they already had.
    std::ranges::stable_sort(buttons, goesBefore, asButton);
    setItems(std::move(buttons));
}

void TableView::onItemClicked(const TableInfo* table) {
    PasswordDialog::showDialog(table);
}

}  // namespace korvani
