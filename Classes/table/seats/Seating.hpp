#pragma once

#include "Classes/model/GamerInfo.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/model/TableInfo.hpp"
#include "Classes/model/TableManager.hpp"

/// Who sits where, as every widget of the table asks it.
namespace korvani::seating {

inline GamerInfo* me() {
    return GamerManager::getInstance()->me();
}

/// Null when the player sits at none.
inline TableInfo* table() {
    return TableManager::getInstance()->getCurrentTable();
}

/// The seated players, in seat order.
inline std::vector<GamerInfo*> gamers() {
    return table() ? table()->getGamers() : std::vector<GamerInfo*>();
}

/// By the server's seat number or by `UIPosition`. Null for a seat that is empty or does not exist.
template <class Place>
GamerInfo* gamerAt(Place place) {
    return PositionManager::getInstance()->getGamerAt(place);
}

inline int seatOf(const GamerInfo* gamer) {
    return PositionManager::getInstance()->getPositionPlaceBy(gamer);
}

/// Whether the player was dealt in and has not finished.
inline bool isInHand(const GamerInfo* gamer) {
    return gamer && gamer->isPlaying() && gamer->getRank() == WinnerRank::None;
}

}  // namespace korvani::seating
