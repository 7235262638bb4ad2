/*
 * Covers table records read from JSON, the manager that lists them by game and room, and the
 * mapping between seats at a table and places on the screen. The table list is filled directly
 * through a small helper, while the tests that need seated players go through a scripted server.
 * The managers are shared instances, so what a join or an update changes is read back from them
 * afterwards.
 */
#include <gtest/gtest.h>

#include "Classes/model/Data.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/model/TableManager.hpp"
#include "tests/support/ScriptedServer.hpp"

namespace korvani::test {
namespace {

constexpr auto Game = GameType::Thirteen;
constexpr auto Room = RoomIndex::Common;

// Stands for one table arriving in the fixed game and room. An id already listed updates its row
// instead of adding another.
void list(const std::string& json) {
    TableManager::getInstance()->updateTableInfo(Game, Room, TableInfo(json));
}

TEST(TableInfo, ReadsATableObject) {
    // The key curentPlayers is matched in this spelling; the 2 in "size 2/3" depends on it.
    const TableInfo table(
        R"({"tableId":5,"maxPlayers":3,"curentPlayers":2,"betCoin":5000000000,"secure":true,"chiAt":true})");

    EXPECT_EQ(table.getDescription(), "id = 5 | index = 0 | size 2/3 | chip = 5000000000");
    EXPECT_TRUE(table.isLocked());
    EXPECT_TRUE(table.getChiAt());
    // A missing timeOut gives 30 seconds, while 45, which matches no timer, gives 10.
    EXPECT_EQ(table.getTimerType(), TimerType::Seconds30);
    EXPECT_EQ(TableInfo(R"({"timeOut":45})").getTimerType(), TimerType::Seconds10);
    EXPECT_FALSE(TableInfo(R"({"tableId":5)").isValid());
}

TEST(TableInfo, SeatsEachPlayerOnce) {
    GamerInfo an(R"({"id":"an"})");
    GamerInfo binh(R"({"id":"binh"})");
    TableInfo table;
    table.addGamer(1, &an);
    table.addGamer(2, &binh);
    // Adding a player who is already seated moves them: seat 1 becomes empty and the list still
    // names "an" once.
    table.addGamer(3, &an);

    EXPECT_EQ(table.getGamers(), (std::vector{&binh, &an}));
    EXPECT_EQ(table.getGamerAt(1), nullptr);

    table.removeGamer(&an);
    EXPECT_FALSE(table.isExistGamer(&an));
    EXPECT_EQ(table.getGamerAt(3), nullptr);
}

TEST(Tables, KeepTheirPositionOfFirstArrivalAndAskForLayoutOnlyWhenChanged) {
    // The ids arrive out of numeric order, so that sorting by id could not pass for order of
    // arrival.
    for (const std::string id : {"7", "3", "9"})
        list(R"({"tableId":)" + id + "}");
    const auto& rows = TableManager::getInstance()->getTableIndexInfos(Game, Room);
    // Clears the marks left by the first arrival, so that those read at the end come from the
    // three updates below.
    for (const auto& [position, table] : rows)
        table->needLayoutDone();

    list(R"({"tableId":9})");
    list(R"({"tableId":12})");
    list(R"({"tableId":7,"curentPlayers":2})");

    // A star marks a table that asks for layout. Table 9 came again unchanged and has none; 12 is
    // new and 7 has another player count, so both have one, and 7 keeps its first position.
    std::string shown;
    for (const auto& [position, table] : rows) {
        EXPECT_EQ(table->getIndex(), position);
        EXPECT_EQ(table->getZone()->getId(), 35);
        shown += std::to_string(table->getId()) + (table->isNeedLayout() ? "* " : " ");
    }
    EXPECT_EQ(shown, "7* 3 9 12* ");
    EXPECT_EQ(GameTypeManager::getInstance()->getZone(Game)->getSize(Room), 4u);
}

TEST(Tables, AskingForAnUnknownTableLeavesTheCurrentOneUnlessItHasTheSameId) {
    ScriptedServer server;
    server.seat();
    TableManager* const tables = TableManager::getInstance();
    const TableInfo* const previous = tables->getCurrentTable();

    // The id matches the current table but the room does not. The call fails and leaves that table
    // with its four players.
    EXPECT_FALSE(tables->setCurrentTable(Game, RoomIndex::Rich, previous->getId()));
    EXPECT_EQ(tables->getCurrentTable(), previous);
    EXPECT_EQ(previous->getGamerCount(), 4u);

    // No table has this id either, but as it differs from the current one, the current table is
    // dropped and its seats are emptied. The old record itself can still be read.
    EXPECT_FALSE(tables->setCurrentTable(Game, Room, previous->getId() + 1));
    EXPECT_EQ(tables->getCurrentTable(), nullptr);
    EXPECT_EQ(previous->getGamerCount(), 0u);
}

TEST(Positions, SeatsGoRoundFromTheLocalPlayerAndWrapAtTheLimit) {
    struct Case {
        int limit;
        int mySeat;
        std::vector<int> shown;
    };
    // Counting starts at the local seat and wraps after the limit: with limit 4 and seat 4 the
    // places show 4, 1, 2, 3. A limit of 2 runs through its seats twice to fill the four places,
    // and 0 is treated as 4.
    const Case cases[] = {
        {4, 1, {1, 2, 3, 4}},
        {4, 4, {4, 1, 2, 3}},
        {2, 2, {2, 1, 2, 1}},
        {0, 3, {3, 4, 1, 2}},
    };
    ScriptedServer server;
    server.signIn();

    for (const auto& [limit, mySeat, expected] : cases) {
        // The limit is set before the join, so it is in force when the seats are given their
        // places.
        data::MaxGamePlayer.set(limit, Game);
        server.acceptJoin({.players = {{mySeat, "me"}}});

        std::vector<int> shown;
        for (const UIPosition position : UIPositionHelper::getUIPosition(Game))
            shown.push_back(PositionManager::getInstance()->getPositionPlaceBy(position));
        EXPECT_EQ(shown, expected);
    }
}

TEST(Positions, TurnSeatsPlayersAndPositionsIntoEachOther) {
    ScriptedServer server;
    // From the local seat 3 the round goes on to 4 on the left, 1 at the top and the locked 2 on
    // the right.
    server.seat({.players = {{3, "me"}, {1, "an"}}, .lockedSeats = {2}});
    const PositionManager* const positions = PositionManager::getInstance();
    const GamerInfo* const an = GamerManager::getInstance()->getGamer("an");

    EXPECT_EQ(positions->getGamerAt(UIPosition::Top), an);
    EXPECT_EQ(positions->getGamerAt(1), an);
    EXPECT_EQ(positions->getUIPositionPlaceBy(an), UIPosition::Top);
    EXPECT_EQ(positions->getPositionPlaceBy(4), UIPosition::Left);
    EXPECT_EQ(positions->getUIPositionPlaceBy(nullptr), UIPosition::None);
    EXPECT_TRUE(positions->isLooked(UIPosition::Right));
    EXPECT_FALSE(positions->isLooked(UIPosition::Left));

    // The local player has no seat at this table, so there is no point to count from: seat 1 gives
    // no player although "an" sits there.
    server.seat({.players = {{1, "an"}}});
    EXPECT_EQ(positions->getGamerAt(1), nullptr);
    EXPECT_EQ(positions->getMePosition(), PositionManager::NoSeat);
}

}  // namespace
}  // namespace korvani::test
