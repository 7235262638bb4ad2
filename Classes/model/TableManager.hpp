#pragma once

#include <map>
#include <string>
#include <tuple>

#include "Classes/model/TableInfo.hpp"
#include "Classes/model/types/GameType.hpp"
#include "Classes/model/types/RoomIndex.hpp"
#include "engine/base/Value.hpp"

namespace korvani {

/// Every table the client has heard of, and the one it sits at. No record is ever freed or moved, so a
/// pointer to one may be kept.
class TableManager {
public:
    /// A room's tables by their position in its list, from 1, in the order of first arrival.
    using TableList = std::map<unsigned, TableInfo*>;

    static TableManager* getInstance();

    TableInfo* getTable(GameType game, RoomIndex room, unsigned id);
    const std::map<RoomIndex, TableList>& getGameTableIndexInfos(GameType game) { return lists_[game]; }
    const TableList& getTableIndexInfos(GameType game, RoomIndex room) { return lists_[game][room]; }

    /// Files a new table or refreshes a known one. A table without an id is not filed.
    void updateTableInfo(GameType game, RoomIndex room, const TableInfo& info);

    /// The table last joined, even after the player has got up from it.
    TableInfo* getCurrentTable() const { return current_; }

    /// Leaves the current table unless it has the id named, then makes the one named current. False, and
    /// no table is made current, when that one is unknown.
    bool setCurrentTable(GameType game, RoomIndex room, unsigned id);
    void leftTable();

    void requestData(GameType game, RoomIndex room);
    void requestJoin(GameType game, RoomIndex room, unsigned id, const std::string& password);
    void requestQuickJoin(GameType game, RoomIndex room);

    /// `action` is one of `ModuleType::Table::Other::Control::Setting`.
    void changeSetting(unsigned char action, engine::Value value);

private:
    TableManager() = default;

    void file(GameType game, RoomIndex room, const TableInfo& info);

    std::map<std::tuple<GameType, RoomIndex, unsigned>, TableInfo> tables_;
    std::map<GameType, std::map<RoomIndex, TableList>> lists_;
    TableInfo* current_ = nullptr;
};

}  // namespace korvani
