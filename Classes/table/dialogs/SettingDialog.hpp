#pragma once

#include <string>
#include <vector>

#include "Classes/model/types/TimerType.hpp"
#include "Classes/table/dialogs/OptionRow.hpp"
#include "Classes/ui/dialogs/DialogBase.hpp"

namespace korvani {

class EditBox;
class TableInfo;

/// Where the host changes the table's bet, password, player count and turn time. It keeps no values of its
/// own: every change goes to the server, and every answer makes it show the table again.
class SettingDialog : public DialogBase {
public:
    class ChinesePoker;
    class Phom;
    class SamLoc;
    class Thirteen;

    void setTable(const TableInfo* table) { table_ = table; }
    void updateUI();

protected:
    /// The root of `layout`, showing `table`; the caller shows it. Null when the layout cannot be read.
    static SettingDialog* open(const std::string& layout, const TableInfo* table);

    // What the two rows offer, from the left. A single turn time needs no row.

    virtual std::vector<int> getPlayerCounts() const { return {2, 3, 4}; }
    virtual std::vector<TimerType> getTimerTypes() const;

    virtual void showValues(const TableInfo& table);

    void onAssignMember(engine::Members& members) override;
    void onResolveControlSelector(engine::Selectors& selectors) override;

private:
    void onLoaded() override;
    void onEnter() override;
    void buildRows();

    static void onChangePlayerNum(int count);
    static void onChangePlayTime(int seconds);
    void onBetEntered();
    void onPasswordEntered();
    void onClicked();

    const TableInfo* table_ = nullptr;
    OptionRow playerButtons_;
    OptionRow timerButtons_;
    EditBox* betBox_ = nullptr;
    EditBox* passBox_ = nullptr;

    engine::Node* betNodeBg_ = nullptr;
    engine::Node* passNodeBg_ = nullptr;
    engine::Node* numPlayerBg_ = nullptr;
    engine::Node* numTimeBg_ = nullptr;
    engine::Label* chipText_ = nullptr;
    engine::Label* passText_ = nullptr;
    engine::ControlButton* btnDone_ = nullptr;
};

}  // namespace korvani
