/*
 * Applies the server's replies and notices about a table to the shared gamer and table models,
 * then announces them through events. init() ties each command to one handler. Handlers bound with
 * bindEvent check the reply code or find the table themselves, while those bound with
 * bindTableEvent are handed the table. Where a handler changes the models, its closing event goes
 * out last, so that listeners find the new state.
 */
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerInfo.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/net/ServerMessage.hpp"
#include "Classes/net/modules/Modules.hpp"
#include "Classes/net/modules/TableEntry.hpp"

namespace korvani {
namespace {

using Control = ModuleType::Table::Other::Control;

void onJoin(const ServerMessage& notice) {
    // The player's record is refreshed even if the table turns out to be unknown here; only the
    // seating and the event are skipped then.
    GamerInfo* const gamer = notice.member("player").updateGamer(GamerUpdate::ResetAndNotify);
    TableInfo* const table =
        TableManager::getInstance()->getTable(notice.game(), notice.room(), notice.tableId());
    if (!gamer || !table || notice.seat() == ServerMessage::Absent)
        return;
    table->addGamer(notice.seat(), gamer);
    PositionManager::getInstance()->updateGamers();
    event::NotifyJoin.dispatch(notice.game(), notice.room(), table->getId());
}

/// Whose ready flag a Ready reply sets: a seat that nobody holds here means the local player, and a reply
/// that names no seat (a refusal) changes nobody's.
GamerInfo* readyGamer(const ServerMessage& body) {
    if (GamerInfo* const seated = body.seatedGamer())
        return seated;
    return body.namesSeat() ? GamerManager::getInstance()->me() : nullptr;
}

void onReady(const ServerMessage& reply) {
    const int code = reply.code();
    if (!Code::isValid(code))
        return;

    const ServerMessage body = reply.body();
    const bool ready = body.get<bool>("ready");
    if (GamerInfo* const gamer = readyGamer(body)) {
        gamer->setReady(ready);
        gamer->setPlaying(false);
    }
    // A refusal that names no seat changes no flag, yet the event still goes out with the local
    // player's position and the refusal's code.
    const int seat = body.seatedGamer() ? body.seat() : PositionManager::getInstance()->getMePosition();
    event::OnReadyState.dispatch(ready, seat, code);
}

void onBegin(const ServerMessage& reply) {
    const int code = reply.code();
    if (!Code::isValid(code))
        return;
    if (code != Code::Success)
        return event::OnBeginState.dispatch(false, code);
    const ServerMessage body = reply.body();
    // Success counts only for the current table: a reply that names no table, or one that is not
    // current, is reported as false with Code::Unknown.
    const bool here = body.namesTable() && body.currentTable();
    event::OnBeginState.dispatch(here, here ? Code::Success : Code::Unknown);
}

void applySetting(const ServerMessage& setting, TableInfo& table) {
    // A change of something else need not repeat the turn time.
    const int seconds = setting.get("timeOut", TimerTypeHelper::getValue(table.getTimerType()));
    table.update(setting.json());
    table.setTurnSeconds(seconds);
    lockSeats(setting, table);
}

void onSetting(const ServerMessage& reply) {
    const int code = reply.code();
    if (!Code::isValid(code))
        return;
    const ServerMessage setting = code == Code::Success ? reply.body() : ServerMessage("");
    if (TableInfo* const table = setting.currentTable())
        applySetting(setting, *table);
    event::UpdateTableSetting.dispatch(code, static_cast<unsigned char>(setting.number("action")));
}

void onLeft(const ServerMessage& notice, TableInfo& table) {
    if (!notice.namesTable())
        return;
    // The gamer is used after its removal and again in the event, so removeGamer() must leave the
    // object alive. A seat nobody holds gives null, which the event passes on.
    GamerInfo* const gamer = notice.seatedGamer();
    if (gamer) {
        table.removeGamer(gamer);
        gamer->resetPrevGameInfo();
    }
    event::LeftTable.dispatch(gamer);
}

void onChangeAdmin(const ServerMessage& notice, TableInfo& table) {
    if (!notice.namesTable())
        return;
    if (GamerInfo* const admin = notice.seatedGamer()) {
        admin->setReady(false);
        for (GamerInfo* gamer : table.getGamers()) {
            // One pass gives the flag to the new admin and takes it from the others. If nobody is
            // known at the seat, the flags stay as they are, but ChangeAdmin still goes out.
            gamer->setAdmin(gamer == admin);
            gamer->clearKickedList();
            event::UpdateGamerInfo.dispatch(gamer);
        }
    }
    event::ChangeAdmin.dispatch(notice.seat());
}

void onNewGame(const ServerMessage& notice, TableInfo& table) {
    if (!notice.namesTable())
        return;
    for (GamerInfo* gamer : table.getGamers()) {
        gamer->resetPrevGameInfo();
        gamer->setShowControl(true);
    }
    table.setRequireCards({});
    event::OnNewGame.dispatch();
}

}  // namespace

void Module::Table::Other::init() {
    bindActions({Control::Ready, Control::Begin, Control::Setting, Control::Left});
    bindEvent(ModuleType::Table::Other::Notify::Join, onJoin);
    bindEvent(Control::Ready, onReady);
    bindEvent(Control::Begin, onBegin);
    bindEvent(Control::Setting, onSetting);
    bindTableEvent(Control::Left, onLeft);
    bindTableEvent(Control::ChangeAdmin, onChangeAdmin);
    bindTableEvent(Control::NewGame, onNewGame);
}

}  // namespace korvani
