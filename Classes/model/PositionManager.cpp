/*
 * Maps positions on the screen to seats of the current table, turned so that the local player's
 * seat takes the first position. `newGame` rebuilds `places_` from the table and the game type,
 * and `updateGamers` refreshes only the players in it. The lookups search that list, so they
 * answer from the last layout and not from the table; `isLooked` then also asks the table for its
 * closed seats.
 */
#include "Classes/model/PositionManager.hpp"

#include <algorithm>
#include <optional>

#include "Classes/model/Data.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/net/ModuleType.hpp"
#include "Classes/net/TableRequest.hpp"

namespace korvani {
namespace {

TableInfo* currentTable() {
    return TableManager::getInstance()->getCurrentTable();
}

std::optional<unsigned> mySeat() {
    if (!currentTable())
        return std::nullopt;
    for (const auto& [seat, gamer] : currentTable()->getMapIndexPlayers()) {
        if (gamer == GamerManager::getInstance()->me())
            return seat;
    }
    return std::nullopt;
}

}  // namespace

PositionManager* PositionManager::getInstance() {
    static PositionManager instance;
    return &instance;
}

// A default `Place` already holds `None`, `NoSeat` and null, so callers read the member they want
// without testing whether the search found anything.
template <class Field, class Wanted>
PositionManager::Place PositionManager::placeWith(Field Place::*field, Wanted value) const {
    const auto found = std::ranges::find(places_, value, field);
    return found == places_.end() ? Place() : *found;
}

void PositionManager::newGame() {
    // Cleared before the seat is checked, so that a player without a seat is left with no layout
    // at all and not with that of an earlier table.
    places_.clear();
    std::optional<unsigned> seat = mySeat();
    if (!seat)
        return;

    const GameType game = GameTypeManager::getInstance()->getType();
    const auto& positions = UIPositionHelper::getUIPosition(game);
    // The limit comes with a table list, and an invited player may never have seen one.
    const auto limit = static_cast<unsigned>(data::MaxGamePlayer.get(game));
    // Without a limit, the seats wrap around after as many as there are positions on the screen.
    const auto lastSeat = limit != 0 ? limit : positions.size();
    // Seats count from 1. With four positions, a limit of 4 and the local player in seat 3, the
    // positions get the seats 3, 4, 1 and 2 in turn.
    for (const UIPosition position : positions) {
        places_.push_back({position, static_cast<int>(*seat)});
        seat = *seat < lastSeat ? *seat + 1 : 1;
    }
    updateGamers();
}

// An empty seat gets null here. Without a current table, the places keep the players they had.
void PositionManager::updateGamers() {
    if (!currentTable())
        return;
    for (Place& place : places_)
        place.gamer = currentTable()->getGamerAt(place.seat);
}

GamerInfo* PositionManager::getGamerAt(UIPosition position) const {
    return placeWith(&Place::position, position).gamer;
}

GamerInfo* PositionManager::getGamerAt(int seat) const {
    return placeWith(&Place::seat, seat).gamer;
}

UIPosition PositionManager::getUIPositionPlaceBy(const GamerInfo* gamer) const {
    // Null must not reach the search: empty seats hold a null `gamer`, so it would find the first
    // empty seat and return its position.
    return gamer ? placeWith(&Place::gamer, gamer).position : UIPosition::None;
}

UIPosition PositionManager::getPositionPlaceBy(int seat) const {
    return placeWith(&Place::seat, seat).position;
}

int PositionManager::getPositionPlaceBy(UIPosition position) const {
    return placeWith(&Place::position, position).seat;
}

int PositionManager::getPositionPlaceBy(const GamerInfo* gamer) const {
    return getPositionPlaceBy(getUIPositionPlaceBy(gamer));
}

int PositionManager::getMePosition() const {
    return getPositionPlaceBy(GamerManager::getInstance()->me());
}

bool PositionManager::isLooked(UIPosition position) const {
    const int seat = getPositionPlaceBy(position);
    return currentTable() && seat != NoSeat &&
           std::ranges::count(currentTable()->getLookedIndexs(), seat) > 0;
}

void PositionManager::requestLeftTable() {
    requestAtTable(ModuleType::Table::Other, ModuleType::Table::Other::Control::Left);
}

}  // namespace korvani
