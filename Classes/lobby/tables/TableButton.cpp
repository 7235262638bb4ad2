/*
 * Handles the tabs of the column and room bars. A click selects its own tab at once, stores the
 * choice and dispatches it; the other tabs of the bar hear the event and deselect themselves. A
 * second event changes only the selected tab's look while another is being pressed. Each bar has
 * its own pair of events, so the two never disturb each other.
 */
#include "Classes/lobby/tables/TableButton.hpp"

#include "Classes/lobby/tables/Browsing.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/ui/UIUtils.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

void TableButton::setState(TableButtonState state) {
    state_ = state;
    updateUI(state);
}

// The chosen tab hears its own event too, and keeps the state it has just taken.
void TableButton::onTabChosen(int index) {
    if (index != getIndex())
        setState(TableButtonState::Normal);
}

// Changes the look but not `state_`, so the tab still knows it is selected and can be restored.
void TableButton::onSelectedLook(TableButtonState look) {
    if (state_ == TableButtonState::Selected)
        updateUI(look);
}

void TableButton::onEnter() {
    UIUtils::correctButtonsSize({normal_, selected_});
}

void TableButton::onAssignMember(Members& members) {
    members.bind("btnNormal", normal_);
    members.bind("btnSelect", selected_);
    members.bind("dummySprite", dummy_);
}

void TableButton::onLoaded() {
    dummy_->setVisible(false);
    setState(TableButtonState::Normal);
    // Both share one handler, as either may be the visible one.
    for (ControlButton* button : {normal_, selected_})
        button->setOnEvent([this](ControlButton*, ControlEvent event) { onClicked(event); });
}

void TableButton::onClicked(ControlEvent event) {
    const bool wasSelected = state_ == TableButtonState::Selected;
    if (event == ControlEvent::TouchUpInside) {
        setState(TableButtonState::Selected);
        // A room tab stops here when clicked again; a column tab goes on, which lets the list
        // reverse its order.
        if (wasSelected && !ignorePreviousState())
            return;
        playSound(SoundId::ButtonClick);
        onClickedHandle();
    } else if (!wasSelected) {
        // With tab 0 selected, pressing tab 2 makes tab 0 look normal. Dragging off brings its
        // look back; releasing inside takes the branch above instead.
        const bool pressed = event == ControlEvent::TouchDown || event == ControlEvent::DragEnter;
        sendSelectedOneEvent(pressed ? TableButtonState::Normal : TableButtonState::Selected);
    }
}

void TableButton::updateUI(TableButtonState look) {
    normal_->setVisible(look == TableButtonState::Normal);
    selected_->setVisible(look != TableButtonState::Normal);
}

void HeaderButton::onClickedHandle() {
    data::TableHeaderSort.set(getHeaderIndex(), Browsing::game());
    event::TableUpdateHeaderSort.dispatch(getHeaderIndex());
}

void HeaderButton::sendSelectedOneEvent(TableButtonState look) {
    event::TableUpdateHeaderSelectedUIState.dispatch(look);
}

void HeaderButton::onEnter() {
    TableButton::onEnter();
    event::TableUpdateHeaderSort.listen(
        this, [this](HeaderIndex column) { onTabChosen(static_cast<int>(column)); });
    event::TableUpdateHeaderSelectedUIState.listen(this, &HeaderButton::onSelectedLook);
}

void FooterButton::onClickedHandle() {
    // Stored first, so a listener that reads `Browsing::room()` already finds the new room.
    data::TableFooterSort.set(getRoomIndex(), Browsing::game());
    event::TableUpdateFooterSort.dispatch(getRoomIndex());
}

void FooterButton::sendSelectedOneEvent(TableButtonState look) {
    event::TableUpdateFooterSelectedUIState.dispatch(look);
}

void FooterButton::onEnter() {
    TableButton::onEnter();
    event::TableUpdateFooterSort.listen(this,
                                        [this](RoomIndex room) { onTabChosen(static_cast<int>(room)); });
    event::TableUpdateFooterSelectedUIState.listen(this, &FooterButton::onSelectedLook);
}

}  // namespace korvani
