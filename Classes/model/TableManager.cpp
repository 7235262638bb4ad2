/*
 * Files listed tables by game, room and id, and tracks the one the player sits at. Rows enter
 * through `updateTableInfo`, which files a new table or changes the known one in place. `lists_`
 * and `current_` hold pointers into `tables_`, so its entries must stay where they are. The
 * request methods only put parameters together and pass them on, without touching these records.
 */
#include "Classes/model/TableManager.hpp"

#include "Classes/model/GameTypeManager.hpp"
#include "Classes/net/ModuleManager.hpp"
#include "Classes/net/ModuleType.hpp"
#include "Classes/net/TableRequest.hpp"

namespace korvani {
namespace {

// `params` is the function's own copy, so the zone and the room can be added without changing
// anything of the caller's.
void requestInRoom(unsigned char action, GameType game, RoomIndex room, engine::ValueMap params = {}) {
    params["zoneId"] = GameTypeHelper::getModuleByType(game);
    params["roomId"] = room;
    ModuleManager::getInstance()->exuteAction(ModuleType::Table::Select, action, params);
}

}  // namespace

TableManager* TableManager::getInstance() {
    // Never destroyed: whatever points at a table may outlive any static object.
    static auto* const instance = new TableManager;
    return instance;
}

TableInfo* TableManager::getTable(GameType game, RoomIndex room, unsigned id) {
    const auto found = tables_.find({game, room, id});
    return found == tables_.end() ? nullptr : &found->second;
}

void TableManager::updateTableInfo(GameType game, RoomIndex room, const TableInfo& info) {
    if (!info.isValid())
        return;

    TableInfo* const known = getTable(game, room, info.getId());
    if (!known)
        return file(game, room, info);
    // A row that shows nothing new ends here, so a repeated list does not make the table be drawn
    // again.
    if (known->isListedAs(info))
        return;

    // A list says nothing of the seats, and we may be in the middle of a hand at the current table.
    if (known == current_) {
        known->listAs(info);
    } else {
        // The assignment also copies the index of the incoming row. Without saving and restoring
        // its own, the table would no longer agree with its key in `lists_`.
        const unsigned position = known->getIndex();
        *known = info;
        known->setIndex(position);
    }
    known->requestNeedLayout();
}

void TableManager::file(GameType game, RoomIndex room, const TableInfo& info) {
    // Creates the entry. The assignment below brings the index, the zone and the redraw flag of
    // `info` along, so all three are set after it.
    TableInfo& table = tables_[{game, room, info.getId()}];
    table = info;
    table.requestNeedLayout();

    TableList& list = lists_[game][room];
    // Positions start at 1: a table filed after two others in the room gets 3.
    table.setIndex(static_cast<unsigned>(list.size()) + 1);
    list[table.getIndex()] = &table;

    table.setZone(GameTypeManager::getInstance()->getZone(game));
    table.getZone()->addTable(room, &table);
}

// Choosing the current table again keeps its players, because only a different id leads to
// `leftTable`. An id that is not on file still ends the stay at a table with another id, and the
// result is false.
bool TableManager::setCurrentTable(GameType game, RoomIndex room, unsigned id) {
    TableInfo* const table = getTable(game, room, id);
    if (current_ && current_->getId() != id)
        leftTable();
    if (table)
        current_ = table;
    return table != nullptr;
}

// Empties the seats while `current_` still points at the table, then drops only that pointer; the
// table itself stays on file and in its list.
void TableManager::leftTable() {
    if (current_)
        current_->removeGamers();
    current_ = nullptr;
}

void TableManager::requestData(GameType game, RoomIndex room) {
    requestInRoom(ModuleType::Table::Select::Data, game, room, {{"search", ""}});
}

void TableManager::requestJoin(GameType game, RoomIndex room, unsigned id, const std::string& password) {
    requestInRoom(ModuleType::Table::Select::Join, game, room,
                  {{"tableId", static_cast<int>(id)}, {"password", password}});
}

void TableManager::requestQuickJoin(GameType game, RoomIndex room) {
    requestInRoom(ModuleType::Table::Select::QuickJoin, game, room);
}

// The setting to change travels as "action" inside the parameters, while the request itself goes
// out as the `Setting` control.
void TableManager::changeSetting(unsigned char action, engine::Value value) {
    requestAtTable(ModuleType::Table::Other, ModuleType::Table::Other::Control::Setting,
                   {{"action", action}, {"value", std::move(value)}});
}

}  // namespace korvani
