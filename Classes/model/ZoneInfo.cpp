/*
 * Files table pointers by room and counts them; asking for the size of an unseen room adds no
 * entry.
 */
#include "Classes/model/ZoneInfo.hpp"

#include "Classes/model/TableInfo.hpp"

namespace korvani {

unsigned ZoneInfo::getSize(RoomIndex room) const {
    const auto found = tables_.find(room);
    return found == tables_.end() ? 0 : static_cast<unsigned>(found->second.size());
}

void ZoneInfo::addTable(RoomIndex room, TableInfo* table) {
    tables_[room].emplace(table->getId(), table);
}

}  // namespace korvani
