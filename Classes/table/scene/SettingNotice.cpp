/*
 * Turns a host's change of a table setting into a toast, and passes on the changes that other code
 * depends on. The values are read from the table, so it must already hold the new ones when
 * announceSetting is called.
 */
#include "Classes/table/scene/SettingNotice.hpp"

#include "Classes/model/Events.hpp"
#include "Classes/model/InfoUtils.hpp"
#include "Classes/model/TableInfo.hpp"
#include "Classes/net/ModuleType.hpp"
#include "Classes/rules/ChinesePokerLogic.hpp"
#include "Classes/ui/NotifySystem.hpp"
#include "engine/base/Text.hpp"

namespace korvani {

bool isAnnouncedSetting(unsigned char kind) {
    // Rests on Ace being the highest announced kind. A new kind below it also passes this test and
    // needs its own case in the switch, or it would go by without a notice.
    return kind <= ModuleType::Table::Other::Control::Setting::Ace;
}

void announceSetting(unsigned char kind, const TableInfo& table) {
    using engine::format;
    using Setting = struct ModuleType::Table::Other::Control::Setting;

    switch (kind) {
        case Setting::BetChip:
            return toast(engine::format("Chủ phòng vừa cập nhật chip ván bài %s",
                                        InfoUtils::formatWithCommas(table.getChip()).c_str()));
        case Setting::Pass:
            // An empty password means that it was removed. The text never shows the password
            // itself.
            return toast(table.getPassword().empty() ? "Chủ phòng vừa xoá mật khẩu"
                                                     : "Chủ phòng vừa cập nhật mật khẩu");
        case Setting::MaxPlayer:
            // Listeners hear of the new number of players before the toast appears.
            event::TableSettingImpl.dispatch();
            return toast(format("Chủ phòng vừa cập nhật số người chơi %d",
                                static_cast<int>(table.getCurrentMaxTableSize())));
        case Setting::Time:
            return toast(format("Chủ phòng vừa cập nhật thời gian %ds",
                                TimerTypeHelper::getValue(table.getTimerType())));
        case Setting::Ace:
            // The rules object is shared and keeps its own setting, so it must be told even when
            // the choice is turned off.
            Logic::ChinesePoker::getInstance()->setChiAce(table.getChiAt());
            return toast(table.getChiAt() ? "Chủ phòng vừa chọn chi Át" : "Chủ phòng bỏ chọn chi Át");
    }
}

}  // namespace korvani
