/*
 * Completes a request with the ids of the place it is about and hands it to the module manager.
 * The short form only looks up the current game; the long one does the work.
 */
#include "Classes/net/TableRequest.hpp"

#include "Classes/model/Data.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/net/ModuleManager.hpp"

namespace korvani {

void requestAtTable(unsigned char module, unsigned char action, engine::ValueMap params) {
    requestAtTable(GameTypeManager::getInstance()->getType(), module, action, std::move(params));
}

void requestAtTable(GameType game, unsigned char module, unsigned char action, engine::ValueMap params) {
    const TableInfo* const table = TableManager::getInstance()->getCurrentTable();
    if (!table)
        return;
    params["zoneId"] = GameTypeHelper::getModuleByType(game);
    params["roomId"] = data::TableFooterSort.get(game);
    // The table id is the current table's even when another game is passed. The ids go into this
    // function's own `params`, replacing entries of the same names.
    params["tableId"] = static_cast<int>(table->getId());
    ModuleManager::getInstance()->exuteAction(module, action, params);
}

}  // namespace korvani
