/*
 * Ties the shared setting dialog to the Sam loc layout, which openDialog loads for the given
 * table.
 */
#pragma once

#include "Classes/table/dialogs/SettingDialog.hpp"

namespace korvani {

class SettingDialog::SamLoc final : public SettingDialog {
public:
    static SamLoc* create() { return engine::make<SamLoc>(); }
    static SettingDialog* openDialog(const TableInfo* table) {
        return open("samloc/dialog/SettingDialog", table);
    }
};

}  // namespace korvani
