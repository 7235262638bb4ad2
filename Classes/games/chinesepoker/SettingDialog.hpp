#pragma once

#include "Classes/table/dialogs/SettingDialog.hpp"

namespace korvani {

/// Mau binh has one turn time, and a switch for the ace round in place of that row.
class SettingDialog::ChinesePoker final : public SettingDialog {
public:
    static ChinesePoker* create() { return engine::make<ChinesePoker>(); }
    static SettingDialog* openDialog(const TableInfo* table) {
        return open("chinese_poker/dialog/SettingDialog", table);
    }

private:
    std::vector<TimerType> getTimerTypes() const override { return {TimerType::Seconds60}; }
    void showValues(const TableInfo& table) override;
    void onAssignMember(engine::Members& members) override;
    void onResolveControlSelector(engine::Selectors& selectors) override;
    void onSelect();
    void showChiAce(bool on);

    engine::ControlButton* btnSelect_ = nullptr;
    engine::ControlButton* btnUnSelect_ = nullptr;
};

}  // namespace korvani
