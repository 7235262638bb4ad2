/*
 * Seats the player by way of AtTable, opens the settings with a tap, and gives a test both sides
 * of a change: the request that the client should send, and a refusal from the server.
 */
#pragma once

#include "Classes/table/dialogs/SettingDialog.hpp"
#include "engine/ui/RadioButton.hpp"
#include "tests/support/client/AtTable.hpp"

namespace korvani::test {

/// The host in the settings dialog of a table.
class AtSettings : public AtTable {
public:
    using Control = ModuleType::Table::Other::Control;
    using Setting = struct Control::Setting;

    void openSettings(const Table& table = {}) {
        sit(table);
        tap("btnSetting");
        settle();
    }

    Request change(unsigned char kind, engine::Value value) const {
        return server.requestAtTable(ModuleType::Table::Other, Control::Setting,
                                     {{"action", kind}, {"value", std::move(value)}});
    }

    // The code is one above Success, so the client gets an answer that is not a success.
    void refuseChange() { server.reply(ModuleType::Table::Other, Control::Setting, Code::Success + 1); }

    /// The captions of the chosen cells, from the top row down.
    static std::vector<std::string> chosen() {
        std::vector<std::string> captions;
        for (engine::Node* node : shownNodes(find<SettingDialog>())) {
            // A selected cell needs at least one text, as at(0) throws without it.
            if (auto* cell = dynamic_cast<engine::RadioButton*>(node); cell && cell->isSelected())
                captions.push_back(texts(cell).at(0));
        }
        return captions;
    }
};

}  // namespace korvani::test
