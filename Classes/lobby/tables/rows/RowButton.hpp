#pragma once

#include "engine/ui/ItemButton.hpp"

namespace korvani {

class SheetRow;

/// The item of the table list that holds one row, and lights up while it is pressed.
class RowButton final : public engine::ItemButton {
public:
    using ItemButton::ItemButton;

    static RowButton* create(engine::Size size);

    void addRow(SheetRow* row, bool layoutNow);
    SheetRow* getRow() const { return row_; }

    /// Fits the button and its row to `width`.
    void updateUI(float width);

private:
    SheetRow* row_ = nullptr;
};

}  // namespace korvani
