#pragma once

#include <array>
#include <string>

#include "Classes/model/types/EnumTable.hpp"

namespace korvani {

/// The rooms of a game, from the lowest bets to the highest. Travels as "roomId".
enum class RoomIndex { Common, Rich, SuperRich };

namespace RoomHelper {

constexpr std::array<RoomIndex, 3> getTypes() {
    return {RoomIndex::Common, RoomIndex::Rich, RoomIndex::SuperRich};
}

inline std::string getName(RoomIndex room) {
    return rowOf<const char*>(std::array{"Bình dân", "Đại gia", "Siêu giàu"}, room, "");
}

/// From the server's room number to the room. An unknown number gives the first room.
struct RoomMap {
    constexpr RoomIndex operator[](int roomId) const { return rowOf(getTypes(), roomId); }
};

constexpr RoomMap getMap() {
    return {};
}

}  // namespace RoomHelper

}  // namespace korvani
