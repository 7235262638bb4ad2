/*
 * Ties the shared setting dialog to the Tien len layout, which openDialog loads for the given
 * table.
 */
#pragma once

#include "Classes/table/dialogs/SettingDialog.hpp"

namespace korvani {

class SettingDialog::Thirteen final : public SettingDialog {
public:
    static Thirteen* create() { return engine::make<Thirteen>(); }
    static SettingDialog* openDialog(const TableInfo* table) {
        return open("thirteen/dialog/SettingDialog", table);
    }
};

}  // namespace korvani
