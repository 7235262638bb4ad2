/*
 * Adds the switch for the ace round to the table settings. Two widgets stand for on and off, and
 * which one is visible is the only record of the state here: showValues() sets it from the table,
 * and a press sends the opposite to TableManager.
 */
#include "Classes/games/chinesepoker/SettingDialog.hpp"

#include "Classes/model/TableManager.hpp"
#include "Classes/net/ModuleType.hpp"
#include "Classes/ui/RepeatGate.hpp"
#include "Classes/ui/Widget.hpp"

namespace korvani {

void SettingDialog::ChinesePoker::onAssignMember(engine::Members& members) {
    SettingDialog::onAssignMember(members);
    members.bind("btnSelect", btnSelect_);
    members.bind("btnUnSelect", btnUnSelect_);
}

void SettingDialog::ChinesePoker::onResolveControlSelector(engine::Selectors& selectors) {
    SettingDialog::onResolveControlSelector(selectors);
    selectors.bind("onSelect", this, &ChinesePoker::onSelect);
}

void SettingDialog::ChinesePoker::showValues(const TableInfo& table) {
    SettingDialog::showValues(table);
    showChiAce(table.getChiAt());
}

void SettingDialog::ChinesePoker::onSelect() {
    if (!RepeatGate::pass("ChiAce"))
        return;
    playSound(SoundId::ButtonClick);
    // Read before showChiAce() changes it: a visible btnSelect_ means on, so the press asks for
    // off.
    const bool on = !btnSelect_->isVisible();
    TableManager::getInstance()->changeSetting(ModuleType::Table::Other::Control::Setting::Ace, on);
    // Shown at once, without waiting for an answer; the next showValues() sets it from the table
    // again.
    showChiAce(on);
}

void SettingDialog::ChinesePoker::showChiAce(bool on) {
    btnSelect_->setVisible(on);
    btnUnSelect_->setVisible(!on);
}

}  // namespace korvani
