/*
 * Defines the stored values, each with its storage key and its default. The types come from the
 * header through `decltype`, so a type is changed there alone; the `extern` there also gives these
 * constants external linkage.
 */
#include "Classes/model/Data.hpp"

namespace korvani::data {

decltype(SignInNativeState) SignInNativeState("SignInNativeState", false);
decltype(GamerInfoJson) GamerInfoJson("GamerInfoJson", "");
decltype(CurrentBackground) CurrentBackground("CurrentBackground", BackgroundType::CommonRoom);
decltype(CurrentMailCounterNotify) CurrentMailCounterNotify("CurrentMailCounterNotify", 0);
decltype(CurrenFriendsCounterNotify) CurrenFriendsCounterNotify("CurrenFriendsCounterNotify", 0);
// Not 0, which would read as a gift that is already due.
decltype(RemainGiftTime) RemainGiftTime("RemainGiftTime", GiftTimeUnknown);
decltype(CurrentExperience) CurrentExperience("CurrentExperience", ExperienceType::OneStar);

decltype(TableHeaderSort) TableHeaderSort("TableHeaderSort", HeaderIndex::Table);
decltype(TableFooterSort) TableFooterSort("TableFooterSort", RoomIndex::Common);
decltype(MaxRowFooter) MaxRowFooter("MaxRowFooter", 0);
decltype(HideEmptyTable) HideEmptyTable("HideEmptyTable", false);
decltype(HideFullTable) HideFullTable("HideFullTable", false);
decltype(HideLockedTable) HideLockedTable("HideLockedTable", false);
decltype(ShowFittingTable) ShowFittingTable("ShowFittingTable", false);

// A limit reads as 0 until the server's number has been stored, so 0 here need not be a real
// limit.
decltype(RequireGameChipXTime) RequireGameChipXTime("RequireGameChipXTime", 0);
decltype(MinChipRoomInTable) MinChipRoomInTable("MinChipRoomInTable", 0);
decltype(MaxChipRoomInTable) MaxChipRoomInTable("MaxChipRoomInTable", 0);
decltype(MaxGamePlayer) MaxGamePlayer("MaxGamePlayer", 0);
decltype(MinGamePlayer) MinGamePlayer("MinGamePlayer", 0);

}  // namespace korvani::data
