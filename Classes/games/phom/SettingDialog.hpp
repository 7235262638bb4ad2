/*
 * Opens the shared settings dialog for a table, using the layout under Phom's own path.
 */
#pragma once

#include "Classes/table/dialogs/SettingDialog.hpp"

namespace korvani {

class SettingDialog::Phom final : public SettingDialog {
public:
    static Phom* create() { return engine::make<Phom>(); }
    static SettingDialog* openDialog(const TableInfo* table) {
        return open("phom/dialog/SettingDialog", table);
    }
};

}  // namespace korvani
