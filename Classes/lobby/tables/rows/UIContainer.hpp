#pragma once

#include <vector>

#include "Classes/lobby/tables/rows/RowButton.hpp"
#include "Classes/model/types/RoomIndex.hpp"

/// The rows of the table list. The splash builds them all, so that browsing never has to.
namespace korvani::UIContainer {

using Buttons = std::vector<engine::Ptr<RowButton>>;

/// Adds `count` rows to the room's pool.
void loadRowButtons(RoomIndex room, int count);

const Buttons& getButtons(RoomIndex room);

}  // namespace korvani::UIContainer
