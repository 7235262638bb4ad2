/*
 * Matches a game's tables to a room's pooled rows by position, then works out which rows to show.
 * The groups share the same buttons: `Pooled` keeps them all, the kinds are refilled from it, and
 * `Shown` is the union of the kinds less what the filters hide. The calls go in the order
 * `addButtons`, `sortTablesData`, `updateDataFilter`.
 */
#include "Classes/lobby/tables/rows/RoomRows.hpp"

#include "Classes/lobby/tables/rows/SheetRow.hpp"
#include "Classes/lobby/tables/rows/UIContainer.hpp"
#include "Classes/model/AccountManager.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/TableManager.hpp"

namespace korvani {
namespace {

using enum RoomRows::ItemType;

// A kind left out here would be neither cleared nor shown. `Pooled` must stay out, or the first
// clearing would lose the rows.
constexpr std::array Kinds{Empty, Full, Locked, Unaffordable, Joinable};

/// Each filter, and the kind that it hides.
constexpr std::array Filters{std::pair{&data::HideFullTable, Full}, std::pair{&data::HideEmptyTable, Empty},
                             std::pair{&data::HideLockedTable, Locked},
                             std::pair{&data::ShowFittingTable, Unaffordable}};

// A table can be of several kinds. With 5000 chips and 10 bets required, a locked, empty table
// with a bet of 1000 is `Empty`, `Locked` and `Unaffordable`, as 5000 is less than 10000.
std::vector<RoomRows::ItemType> kindsOf(const TableInfo& table, float chips, float betsRequired) {
    std::vector<RoomRows::ItemType> kinds;
    if (table.getSize() == 0)
        kinds.push_back(Empty);
    else if (table.getSize() == table.getCurrentMaxTableSize())
        kinds.push_back(Full);
    if (table.isLocked())
        kinds.push_back(Locked);
    if (chips < betsRequired * static_cast<float>(table.getChip()))
        kinds.push_back(Unaffordable);
    if (kinds.empty())
        kinds.push_back(Joinable);
    return kinds;
}

}  // namespace

void RoomRows::addButtons() {
    unsigned position = 0;
    for (RowButton* button : UIContainer::getButtons(room_))
        items_[Pooled][++position] = button;
}

void RoomRows::sortTablesData(GameType game) {
    for (const ItemType kind : Kinds)
        items_[kind].clear();

    const auto chips = static_cast<float>(AccountManager::getInstance()->getGamerInfo()->getChip());
    const float betsRequired = data::RequireGameChipXTime.get(game, room_);
    int rowsLeft = data::MaxRowFooter.get(room_);
    for (const auto& [position, table] : TableManager::getInstance()->getTableIndexInfos(game, room_)) {
        const auto pooled = items_[Pooled].find(position);
        if (pooled == items_[Pooled].end())
            continue;
        pooled->second->getRow()->setTableInfo(table);
        for (const ItemType kind : kindsOf(*table, chips, betsRequired))
            items_[kind].insert(*pooled);
        // Tables without a row do not count towards the limit.
        if (--rowsLeft <= 0)
            break;
    }
}

void RoomRows::updateDataFilter() {
    TableView::Rows& shown = items_[Shown];
    shown.clear();
    for (const ItemType kind : Kinds)
        shown.insert(items_[kind].begin(), items_[kind].end());
    // Erasing after the union lets any one filter hide a row: a full, locked table goes when only
    // locked ones are hidden.
    for (const auto& [filter, kind] : Filters) {
        if (!filter->get())
            continue;
        for (const auto& [position, button] : items_[kind])
            shown.erase(position);
    }
}

}  // namespace korvani
