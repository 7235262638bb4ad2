/*
 * Picks a comparator by column and direction and hands it to the list. One flag for each pair of
 * game and column lasts as long as the process and says whether the next sort ascends. Rows are
 * compared through the tables they show, so each needs its table before a sort.
 */
#include "Classes/lobby/tables/TableSort.hpp"

#include "Classes/lobby/tables/TableView.hpp"
#include "Classes/lobby/tables/rows/RowButton.hpp"
#include "Classes/lobby/tables/rows/SheetRow.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/TableInfo.hpp"
#include "Classes/model/types/EnumTable.hpp"

namespace korvani {
namespace {

// Pairs compare by players first and then by seats: 2 of 4 comes before 2 of 6, and both before 3
// of 4.
std::pair<unsigned, unsigned> occupancy(const TableInfo* table) {
    return {table->getSize(), table->getCurrentMaxTableSize()};
}

template <auto Key>
bool ascending(const RowButton* a, const RowButton* b) {
    return std::invoke(Key, a->getRow()->getTableInfo()) < std::invoke(Key, b->getRow()->getTableInfo());
}

// Swapping the arguments, rather than negating the result, keeps equal rows equal in both
// directions, as a sort requires.
template <auto Key>
bool descending(const RowButton* a, const RowButton* b) {
    return ascending<Key>(b, a);
}

constexpr auto sortButtonByTableNumReserve = ascending<&TableInfo::getIndex>;
constexpr auto sortButtonByTableNum = descending<&TableInfo::getIndex>;
constexpr auto sortButtonByInfoReserve = ascending<&TableInfo::getTimerType>;
constexpr auto sortButtonByInfo = descending<&TableInfo::getTimerType>;
constexpr auto sortButtonByBetReserve = ascending<&TableInfo::getChip>;
constexpr auto sortButtonByBet = descending<&TableInfo::getChip>;
constexpr auto sortButtonByStatusReserve = ascending<occupancy>;
constexpr auto sortButtonByStatus = descending<occupancy>;

/// By column.
constexpr std::array Ascending{sortButtonByTableNumReserve, sortButtonByInfoReserve, sortButtonByBetReserve,
                               sortButtonByStatusReserve};
// The order of columns must match that of `Ascending`, since the same index looks up either array.
constexpr std::array Descending{sortButtonByTableNum, sortButtonByInfo, sortButtonByBet, sortButtonByStatus};

bool& ascendsNext(GameType game, HeaderIndex column) {
    static auto mapGameSorts = [] {
        std::map<GameType, std::map<HeaderIndex, bool>> flags;
        for (const GameType each : GameTypeHelper::getTypes()) {
            // On the first call, only the column that is the game's sort setting at that moment
            // starts out ascending.
            for (const HeaderIndex header : HeaderHelper::getTypes())
                flags[each][header] = header == data::TableHeaderSort.get(each);
        }
        return flags;
    }();
    return mapGameSorts[game][column];
}

}  // namespace

void sort(TableView* list, GameType game, HeaderIndex column, bool resetAscending, bool flipAfter) {
    bool& ascends = ascendsNext(game, column);
    if (resetAscending)
        ascends = true;
    if (const auto comparator = rowOf(ascends ? Ascending : Descending, column))
        list->sortItems(comparator);
    if (flipAfter)
        ascends = !ascends;
}

}  // namespace korvani
