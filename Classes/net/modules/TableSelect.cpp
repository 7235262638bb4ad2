/*
 * Keeps the known tables up to date and takes the player into one. A data reply files room limits
 * and tables under their game and room. A join and a quick join share one handler, which finds or
 * files the table, enters it, fills in its settings, seats the gamers and announces success last,
 * so that listeners receive a table already filled.
 */
#include "Classes/model/Events.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/net/ParseUtils.hpp"
#include "Classes/net/ServerMessage.hpp"
#include "Classes/net/modules/Modules.hpp"
#include "Classes/net/modules/TableEntry.hpp"

namespace korvani {
namespace {

using Codes = struct ModuleType::Table::Select;

void onDataReply(const ServerMessage& reply) {
    const int code = reply.code();
    const ServerMessage list = reply.body();
    const GameType game = list.game();
    const RoomIndex room = list.room();
    // Done before the code is checked, so the limits are stored whatever code the reply carries.
    storeRoomLimits(list);
    if (!Code::isValid(code))
        return;

    if (code == Code::Success) {
        for (const TableInfo& table : ParseUtils::parseJsonBodyToTables(list.json()))
            TableManager::getInstance()->updateTableInfo(game, room, table);
    } else {
        // Any other valid code asks for a new login, and OnReciveTableData follows in both cases.
        event::ReLogin.dispatch(code);
    }
    event::OnReciveTableData.dispatch(game, room);
}

/// A quick join or an invitation may lead to a table that no list has shown.
TableInfo* findOrFile(const ServerMessage& joined) {
    TableManager* const tables = TableManager::getInstance();
    if (TableInfo* const known = tables->getTable(joined.game(), joined.room(), joined.tableId()))
        return known;
    TableInfo table;
    table.setId(joined.tableId());
    tables->updateTableInfo(joined.game(), joined.room(), table);
    // Looked up again because the local table ends with this function and the caller needs the
    // stored one. It may still be null, which onJoinReply() reports as a failure.
    return tables->getTable(joined.game(), joined.room(), joined.tableId());
}

void seatGamers(const ServerMessage& joined, TableInfo& table) {
    GamerManager::getInstance()->me()->resetPrevGameInfo();
    joined.updateGamers(GamerUpdate::ResetAndNotify, [&](int seat, GamerInfo& gamer) {
        table.addGamer(seat, &gamer);
        gamer.setShowControl(true);
    });
    lockSeats(joined, table);

    // Notices name players by their seats from now on, before any screen has laid the table out.
    PositionManager::getInstance()->newGame();
}

void onJoinReply(const ServerMessage& reply) {
    const int code = reply.code();
    if (!Code::isValid(code))
        return;
    if (code != Code::Success)
        return event::JoinTableFail.dispatch(code);

    const ServerMessage joined = reply.body();
    TableInfo* const table = findOrFile(joined);
    if (!table)
        return event::JoinTableFail.dispatch(Code::Unknown);

    // Set before the table is entered, since code such as CardHelper::getInstance() takes the
    // current game from here.
    GameTypeManager::getInstance()->setType(joined.game());
    enterTable(joined);
    table->setChip(joined.get<long long>("betCoin"));
    table->setPassword(joined.get<std::string>("password"));
    table->setTurnSeconds(joined.get<int>("timeOut"));
    seatGamers(joined, *table);
    event::JoinTableSuccess.dispatch(table);
}

}  // namespace

void Module::Table::Select::init() {
    bindActions({Codes::Data, Codes::Join, Codes::QuickJoin});
    bindEvent(Codes::Data, onDataReply);
    bindEvent(Codes::Join, onJoinReply);
    bindEvent(Codes::QuickJoin, onJoinReply);
}

}  // namespace korvani
