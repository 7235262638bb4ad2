#pragma once

#include <map>
#include <string>

#include "Classes/model/types/RoomIndex.hpp"

namespace korvani {

class TableInfo;

/// One game's tables, by room and id. `TableManager` owns them.
class ZoneInfo {
public:
    ZoneInfo() = default;
    ZoneInfo(unsigned char code, std::string name) : code_(code), name_(std::move(name)) {}

    /// The copy has no tables.
    ZoneInfo(const ZoneInfo& other) : ZoneInfo(other.code_, other.name_) {}
    ZoneInfo& operator=(const ZoneInfo&) = default;

    /// The module code of the game.
    unsigned char getId() const { return code_; }
    const std::string& getName() const { return name_; }

    /// The number of tables in the room.
    unsigned getSize(RoomIndex room) const;

    /// Does nothing when the room has a table of that id already.
    void addTable(RoomIndex room, TableInfo* table);

private:
    unsigned char code_ = 0;
    std::string name_;
    std::map<RoomIndex, std::map<unsigned, TableInfo*>> tables_;
};

}  // namespace korvani
