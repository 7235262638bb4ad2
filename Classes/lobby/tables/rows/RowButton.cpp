/*
 * Wraps a table's row in a pressable button and keeps the two the same width.
 */
#include "Classes/lobby/tables/rows/RowButton.hpp"

#include "Classes/lobby/tables/rows/SheetRow.hpp"
#include "engine/render/FrameCache.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr int RowZOrder = 1000;

}  // namespace

RowButton* RowButton::create(Size size) {
    return make<RowButton>(frames::find("blank.png"), frames::find("blank-yellow.png"), size);
}

void RowButton::addRow(SheetRow* row, bool layoutNow) {
    row_ = row;
    addChild(row, RowZOrder);
    setAnchor(row->anchor());
    if (layoutNow)
        updateUI(size().width);
}

void RowButton::updateUI(float width) {
    // The button is resized first because the row takes its width from its parent. `addRow` must
    // have been called by now.
    setSize({width, size().height});
    row_->updateUIUX();
    row_->setRelativePosition({0.5f, 0.5f});
}

}  // namespace korvani
