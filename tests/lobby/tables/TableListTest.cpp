/*
 * Checks what the table list asks the server for and which rows it shows under the chosen room,
 * sort column and filters. A test opens a game's list, feeds it tables through list or browse, and
 * reads the rows back from the top with numbers. Choices are kept in data:: under the game, so a
 * test may set them before it enters. The rows come from a pool that the games share, and some
 * tests switch games to see that nothing of the last one remains.
 */
#include "Classes/lobby/scenes/HomeScene.hpp"
#include "Classes/lobby/tables/rows/SheetRow.hpp"
#include "Classes/lobby/tables/rows/TableSheet.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/TableInfo.hpp"
#include "engine/input/Input.hpp"
#include "tests/lobby/tables/TableListFixture.hpp"

namespace korvani::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

struct TableList : TableListFixture {
    // The expected orders below use row numbers, not ids: 1 to 4 stand for tables 11 to 14 as
    // listed here. The table with two of two seats taken is full and locked, the one without
    // players is empty, and the rest differ in bet and turn time.
    const std::vector<Table> mixed{
        {.id = 11, .bet = 5000, .turnSeconds = 15, .players = seated(2)},
        {.id = 12, .bet = 500, .turnSeconds = 60, .players = {}},
        {.id = 13, .bet = 2000, .turnSeconds = 10, .players = seated(4)},
        {.id = 14, .bet = 1000, .maxPlayers = 2, .password = "x", .players = seated(2)},
    };

    // Opens the filter panel, switches one filter and folds the panel with a touch beside it. A
    // second call with the same filter switches it back.
    void toggle(std::string_view filter) {
        press("filterButton/btn");
        tap(filter);
        press(engine::Point{100, 100});
    }
};

TEST_F(TableList, AsksForTheChosenRoomFirstAndWaitsForThatOneAlone) {
    data::TableFooterSort.set(RoomIndex::Rich, GameType::Thirteen);
    enter(GameType::Thirteen);
    // The chosen room, 1, comes first and the others follow in ascending order.
    EXPECT_THAT(server.takeRequests(), ElementsAre(dataRequest(1), dataRequest(0), dataRequest(2)));

    // Neither an answer for another room nor one for the same room of another game may end the
    // wait.
    list(mixed, RoomIndex::Common);
    list(mixed, RoomIndex::Rich, GameType::SamLoc);
    EXPECT_TRUE(isWaiting());
    list({mixed[0]}, RoomIndex::Rich);
    EXPECT_FALSE(isWaiting());
    EXPECT_THAT(numbers(), ElementsAre(1));
    EXPECT_TRUE(seesFrame("background-2.png"));

    tap("btnRefresh");
    EXPECT_THAT(server.takeRequests(), ElementsAre(dataRequest(1), dataRequest(0), dataRequest(2)));
    EXPECT_TRUE(isWaiting());
}

TEST_F(TableList, AStoredRoomOrColumnThatDoesNotExistStillGivesAList) {
    // Neither value names an existing choice. The list then marks no tab and no column as
    // selected, but still stops waiting and shows the tables for room 0.
    data::TableFooterSort.set(RoomIndex{9}, GameType::Thirteen);
    data::TableHeaderSort.set(HeaderIndex{-1}, GameType::Thirteen);
    browse(mixed);
    EXPECT_FALSE(isWaiting() || find("btnSelect"));
    EXPECT_THAT(numbers(), ElementsAre(1, 2, 3, 4));
}

TEST_F(TableList, ReusesTablesOfTheSameGameForFiveSeconds) {
    browse(mixed);
    pressBack();
    ASSERT_TRUE(reaches<HomeScene>());
    // Drops whatever was sent on the way home, so the next check covers the second visit alone.
    server.takeRequests();
    enter(GameType::Thirteen);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_THAT(numbers(), ElementsAre(1, 2, 3, 4));

    enter(GameType::Thirteen, true);
    // The tables are still fresh, so the list itself asks for nothing. This one request comes from
    // opening the screen with its wait flag set.
    EXPECT_THAT(server.takeRequests(), ElementsAre(dataRequest(0)));
    list(mixed);
    EXPECT_FALSE(isWaiting());

    // Both the list and the screen ask now, and one answer closes both spinners.
    wait(5);
    enter(GameType::Thirteen, true);
    // The list asks for its three rooms again and the screen adds its own request, which makes
    // four.
    EXPECT_EQ(server.takeRequests().size(), 4);
    list(mixed);
    EXPECT_FALSE(isWaiting());
    tapText("Cược");
    EXPECT_THAT(numbers(), ElementsAre(1, 3, 4, 2));
}

TEST_F(TableList, ARowShowsItsTableWithTheSeatsKeptInBounds) {
    // Tables seat four unless told otherwise, so row 1 reads 1/4. Five players raise the seats to
    // 5/5, seven are cut to 6/6, and a table for one is shown with two seats, 0/2.
    browse({{.id = 5, .bet = 1250000, .turnSeconds = 15, .password = "x", .players = seated(1)},
            {.id = 6, .players = seated(5)},
            {.id = 7, .players = seated(7)},
            {.id = 8, .maxPlayers = 1, .players = {}}});
    EXPECT_THAT(texts(rowOfTable(1)), ElementsAre("1", testing::StartsWith("15"), "1.250.000", "1/4"));
    EXPECT_TRUE(seesFrame("ico-lock.png", rowOfTable(1)));
    EXPECT_FALSE(seesFrame("seats-full.png", rowOfTable(1)));

    EXPECT_EQ(texts(rowOfTable(2)).back(), "5/5");
    EXPECT_TRUE(seesFrame("seats-full.png", rowOfTable(2)));
    EXPECT_FALSE(seesFrame("ico-lock.png", rowOfTable(2)));
    EXPECT_EQ(texts(rowOfTable(3)).back(), "6/6");
    EXPECT_EQ(texts(rowOfTable(4)).back(), "0/2");
}

TEST_F(TableList, MauBinhShowsTheAceRoundInPlaceOfTheTurnTime) {
    browse({{.id = 1, .chiAt = true}, {.id = 2}}, GameType::ChinesePoker);
    EXPECT_TRUE(seesFrame("zone-maubinh.png"));
    EXPECT_TRUE(seesFrame("table-chi-ace.png", rowOfTable(1)));
    EXPECT_FALSE(seesFrame("table-chi-ace.png", rowOfTable(2)));
    EXPECT_FALSE(find("turnTimer") || sees("Thời gian"));

    // The same flag is set for a game that has no ace round, and must not show there.
    browse({{.id = 1, .chiAt = true}}, GameType::SamLoc);
    EXPECT_TRUE(seesFrame("zone-txt-samloc.png"));
    EXPECT_FALSE(seesFrame("table-chi-ace.png"));
    EXPECT_TRUE(find("turnTimer") && sees("Thời gian"));
}

TEST_F(TableList, ARowThatAnotherGameUsedMeanwhileShowsItsOwnTableAgain) {
    browse({{.bet = 1000}});
    // This puts the other game's bet into the shared rows. Unless the first game fills its rows
    // again, its list would still read 7.000.
    browse({{.bet = 7000}}, GameType::SamLoc);
    // As after an invitation: the game is current already when its list opens.
    TableSelectScene::openScene(GameType::Thirteen, false);
    browse({{.bet = 1000}});
    EXPECT_THAT(texts(rowOfTable(1)), testing::Contains("1.000"));
}

TEST_F(TableList, ShowsNoMoreTablesThanItHasRowsOrTheRoomAllows) {
    // Seventeen tables meet twelve pooled rows, so twelve are shown. The limit of three set below
    // is smaller than the pool and then decides instead.
    std::vector<Table> many(PooledRows + 5);
    for (int id = 1; Table & table : many)
        table.id = id++;
    browse(many);
    EXPECT_EQ(numbers().size(), PooledRows);

    data::MaxRowFooter.set(3, RoomIndex::Common);
    list(many);
    EXPECT_THAT(numbers(), ElementsAre(1, 2, 3));
}

TEST_F(TableList, EachClickOnAColumnSortsItTheOtherWay) {
    browse(mixed);
    // Clicks run in this order and build on each other. The last one sorts by bet from the
    // highest: 5000, 2000, 1000, 500 are rows 1, 3, 4, 2. Rows 1 and 4 both have two players, and
    // they change places too when that column is reversed.
    const std::vector<std::pair<const char*, std::vector<int>>> clicks{
        {"Bàn", {1, 2, 3, 4}},       {"Bàn", {4, 3, 2, 1}},        {"Thời gian", {2, 4, 1, 3}},
        {"Thời gian", {3, 1, 4, 2}}, {"Người chơi", {3, 1, 4, 2}}, {"Người chơi", {2, 4, 1, 3}},
        {"Cược", {1, 3, 4, 2}},
    };
    for (const auto& [column, order] : clicks) {
        tapText(column);
        EXPECT_THAT(numbers(), ElementsAreArray(order)) << column;
    }

    list(mixed);
    EXPECT_THAT(numbers(), ElementsAre(2, 4, 3, 1)) << "new tables ascend by the stored column";
    EXPECT_TRUE(find("betHeader/btnSelect"));
    EXPECT_FALSE(find("tableNumHeader/btnSelect"));
}

TEST_F(TableList, EachFilterHidesItsKindOfTable) {
    std::vector<Table> tables = mixed;
    enter(GameType::Thirteen);
    list(tables);
    // The most a table may bet for a player with 100,000 chips. Row 5 bets exactly that and still
    // fits, while row 6 bets one chip more and does not.
    const auto affordable = static_cast<long long>(
        100000 / data::RequireGameChipXTime.get(GameType::Thirteen, RoomIndex::Common));
    tables.push_back({.id = 15, .bet = affordable, .players = seated(1)});
    tables.push_back({.id = 16, .bet = affordable + 1, .players = seated(1)});
    list(tables);

    // Row 2 is empty, rows 3 and 4 are full with 4/4 and 2/2, row 4 is locked and row 6 is too
    // dear. With all four filters on, rows 1 and 5 remain.
    const std::vector<std::pair<const char*, std::vector<int>>> filters{
        {"btnHideEmptyTable", {1, 3, 4, 5, 6}},
        {"btnHideFullTable", {1, 2, 5, 6}},
        {"btnHideLockedTable", {1, 2, 3, 5, 6}},
        {"btnShowFittingTable", {1, 2, 3, 4, 5}},
    };
    for (const auto& [filter, left] : filters) {
        toggle(filter);
        EXPECT_THAT(numbers(), ElementsAreArray(left)) << filter;
        toggle(filter);
    }
    for (const auto& [filter, left] : filters)
        toggle(filter);
    EXPECT_THAT(numbers(), ElementsAre(1, 5));
    // The three are the room requests from enter, which were left in place on purpose.
    EXPECT_THAT(server.takeRequests(), testing::SizeIs(3)) << "the touch that folds the panel joins nothing";
}

TEST_F(TableList, ChoosingARoomShowsItsPresentTablesUnderThePresentFilters) {
    browse(mixed);
    // Tables that arrive for a room out of view are kept until its tab is chosen.
    list({mixed[0], mixed[1]}, RoomIndex::SuperRich);
    tapText("Siêu giàu");
    EXPECT_THAT(numbers(), ElementsAre(1, 2));
    EXPECT_TRUE(seesFrame("background-3.png"));

    tapText("Bình dân");
    toggle("btnHideEmptyTable");
    // The filter was switched on in another room, yet it applies here too and hides the empty row
    // 2.
    list(mixed, RoomIndex::SuperRich);
    tapText("Siêu giàu");
    EXPECT_THAT(numbers(), ElementsAre(1, 3, 4));

    enter(GameType::SamLoc);
    EXPECT_TRUE(find("normalFooter/btnSelect")) << "each game has its own room";
}

TEST_F(TableList, ARoomTabActsOnlyOnAFullPressWhileItIsNotSelected) {
    browse(mixed);
    // This tab is selected already, so the tap must do nothing, not even sound.
    tapText("Bình dân");
    // The highlight leaves the old tab while the finger rests on the new one. It returns when the
    // finger slides off, and lifting it there changes neither the room nor the stored choice.
    engine::input().beginTouch(find("richFooter")->worldPosition());
    EXPECT_FALSE(find("normalFooter/btnSelect"));
    engine::input().moveTouch({5, 5});
    EXPECT_TRUE(find("normalFooter/btnSelect"));
    engine::input().endTouch({5, 5});
    settle();

    EXPECT_THAT(sounds, IsEmpty());
    EXPECT_EQ(data::TableFooterSort.get(GameType::Thirteen), RoomIndex::Common);
}

TEST_F(TableList, ASheetGrowsAndShrinksWithItsTables) {
    TableSheet* sheet = TableSheet::create();
    sheet->setSize({400, 0});
    // The rows can only be found and read once the sheet is part of the running scene.
    engine::director().runningScene()->addChild(sheet);
    std::map<unsigned, TableInfo> tables;
    for (const unsigned key : {0, 1, 2})
        tables.try_emplace(key, nullptr, key, "", key + 1, 4, key, TimerType{}, false, 500, false, true);
    sheet->setTableInfos(tables);
    const float rowHeight = find<SheetRow>()->size().height;
    // Heights count from the bottom, so with three rows the first one sits two row heights up. 200
    // is the middle of the width of 400.
    EXPECT_EQ(find<SheetRow>()->position(), (engine::Point{200, 2 * rowHeight}));

    tables.erase(2);
    sheet->setTableInfos(tables);
    EXPECT_EQ(sheet->size().height, 2 * rowHeight);
    // Key 1 gives the row that reads 1/4. The row for key 2 read 2/4 and must be gone, not merely
    // pushed out of the sheet.
    EXPECT_TRUE(sees("1/4") && !sees("2/4"));
}

}  // namespace
}  // namespace korvani::test
