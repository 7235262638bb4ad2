#include "Classes/net/modules/TableEntry.hpp"

#include <algorithm>

#include "Classes/model/Data.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/net/ServerMessage.hpp"

namespace korvani {
namespace {

void storeLimit(const ServerMessage& message, const std::string& key, const zk::ZKData<int>& limit) {
    limit.set(message.get(key, limit.get()));
}

/// The rate is stored as a float, and the largest ints round to one that no int can hold.
int wholeRate(float rate) {
    constexpr float Largest = 2e9f;
    return static_cast<int>(std::clamp(rate, -Largest, Largest));
}

}  // namespace

void storeRoomLimits(const ServerMessage& message) {
    const GameType game = message.game();
    const RoomIndex room = message.room();
    storeLimit(message, "minBetCoinConfig", data::MinChipRoomInTable.at(game, room));
    storeLimit(message, "maxBetCoinConfig", data::MaxChipRoomInTable.at(game, room));
    storeLimit(message, "minPlayersConfig", data::MinGamePlayer.at(game));
    storeLimit(message, "maxPlayersConfig", data::MaxGamePlayer.at(game));

    const auto rate = data::RequireGameChipXTime.at(game, room);
    rate.set(static_cast<float>(message.get("betCoinRateConfig", wholeRate(rate.get()))));
}

TableInfo* enterTable(const ServerMessage& message) {
    TableManager* const tables = TableManager::getInstance();
    const GameType game = message.game();
    const RoomIndex room = message.room();
    TableInfo* const table = tables->getTable(game, room, message.tableId());
    if (!table)
        return nullptr;

    // Leaving resets the players of the previous table, so it comes before anybody is seated here.
    tables->setCurrentTable(game, room, table->getId());
    table->removeGamers();
    // The messages of the table are taken for it only while its room is the chosen one.
    data::TableFooterSort.set(room, game);
    return table;
}

void lockSeats(const ServerMessage& message, TableInfo& table) {
    table.clearLookedIndexs();
    for (const int seat : message.numbers("playersIdxLocked"))
        table.addLookedIndex(seat);
}

}  // namespace korvani
