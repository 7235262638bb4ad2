#pragma once

#include <limits>
#include <string>

#include "Classes/model/types/AccountType.hpp"
#include "Classes/model/types/BackgroundType.hpp"
#include "Classes/model/types/ExperienceType.hpp"
#include "Classes/model/types/GameType.hpp"
#include "Classes/model/types/HeaderIndex.hpp"
#include "Classes/model/types/RoomIndex.hpp"
#include "Classes/zk/ZKData.hpp"

/// What the game remembers between runs.
namespace korvani::data {

// The player
extern const zk::ZKData<bool, AccountType> SignInNativeState;
extern const zk::ZKData<std::string> GamerInfoJson;  ///< The local player, as last seen.
extern const zk::ZKData<BackgroundType> CurrentBackground;
extern const zk::ZKData<int> CurrentMailCounterNotify;
extern const zk::ZKData<int> CurrenFriendsCounterNotify;
/// Seconds until the next daily gift, or `GiftTimeUnknown` while the server has yet to be asked for it.
extern const zk::ZKData<int> RemainGiftTime;
constexpr int GiftTimeUnknown = std::numeric_limits<int>::max();
extern const zk::ZKData<ExperienceType> CurrentExperience;

// The table list
extern const zk::ZKData<HeaderIndex, GameType> TableHeaderSort;  ///< The column that the list is sorted by.
extern const zk::ZKData<RoomIndex, GameType> TableFooterSort;    ///< The room that the player chose.
extern const zk::ZKData<int, RoomIndex> MaxRowFooter;            ///< The most rows that a room lists.
extern const zk::ZKData<bool> HideEmptyTable;
extern const zk::ZKData<bool> HideFullTable;
extern const zk::ZKData<bool> HideLockedTable;
extern const zk::ZKData<bool> ShowFittingTable;

// The limits that the server sets
extern const zk::ZKData<float, GameType, RoomIndex> RequireGameChipXTime;  ///< Bets that a player must hold.
extern const zk::ZKData<int, GameType, RoomIndex> MinChipRoomInTable;
extern const zk::ZKData<int, GameType, RoomIndex> MaxChipRoomInTable;
extern const zk::ZKData<int, GameType> MaxGamePlayer;
extern const zk::ZKData<int, GameType> MinGamePlayer;

}  // namespace korvani::data
