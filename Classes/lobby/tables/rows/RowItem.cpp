/*
 * Fills the columns of a table's row from the values handed to them. Loading binds the parts by
 * name, with the base class binding the shared container, so the setters need a loaded node. They
 * take effect at once, except the seat counts, which wait for `updateUIUX`.
 */
#include "Classes/lobby/tables/rows/RowItem.hpp"

#include "Classes/lobby/tables/rows/LockedItem.hpp"
#include "Classes/lobby/tables/rows/StatusBar.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/TableInfo.hpp"
#include "Classes/table/effects/TurnTimer.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

using namespace engine;

void RowItem::onAssignMember(Members& members) {
    members.bind("container", container_);
}

void RowItem::TableNum::setIndex(unsigned index) {
    number_->setText(std::to_string(index));
}

void RowItem::TableNum::onAssignMember(Members& members) {
    RowItem::onAssignMember(members);
    members.bind("numLabel", number_);
}

void RowItem::Info::setTable(const TableInfo* table) {
    // The current game decides, not the table. Chinese poker hides the timer and shows the ace
    // mark if the table has it, while other games show the timer and never the mark.
    const bool timed = GameTypeManager::getInstance()->getType() != GameType::ChinesePoker;
    chiAce_->setVisible(!timed && table->getChiAt());
    turnTimer_->setVisible(timed);
    if (timed)
        turnTimer_->setType(table->getTimerType());
}

void RowItem::Info::onAssignMember(Members& members) {
    RowItem::onAssignMember(members);
    members.bind("turnTimer", turnTimer_);
    members.bind("chiAce", chiAce_);
}

void RowItem::Bet::setChip(const std::string& amount) {
    amount_->setText(amount);
}

void RowItem::Bet::onAssignMember(Members& members) {
    RowItem::onAssignMember(members);
    members.bind("chipLabel", amount_);
}

RowItem::Status* RowItem::Status::create() {
    // The loaders are registered before the node is made, so that its layout can name these
    // classes.
    zk::registerLoader<StatusBar>("StatusBar");
    zk::registerLoader<LockedItem>("LockedItem");
    return make<Status>();
}

void RowItem::Status::setSize(int players) {
    bar_->setSize(players);
}

void RowItem::Status::setMaxSize(int seats) {
    bar_->setMaxSize(seats);
}

void RowItem::Status::setMaxConfigSize(int seats) {
    bar_->setMaxConfigSize(seats);
}

void RowItem::Status::setLocked(bool locked) {
    padlock_->setState(locked ? LockedItem::State::Locked : LockedItem::State::Unlocked);
}

void RowItem::Status::updateUIUX() {
    RowItem::updateUIUX();
    // The base class reaches direct children only, so the bar is called by itself in case it sits
    // deeper. A second call is harmless, as it draws the same stored counts again.
    bar_->updateUIUX();
}

void RowItem::Status::onAssignMember(Members& members) {
    RowItem::onAssignMember(members);
    members.bind("statusBar", bar_);
    members.bind("lockedItem", padlock_);
}

}  // namespace korvani
