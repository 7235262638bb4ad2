/*
 * Takes the player from the home scene through the table list to a seat. The tests cover sorting,
 * filtering, the password of a locked table, quick play in a chosen room and the way back after a
 * broken connection. Where a seat is taken directly, me().table is compared with the address of
 * the server's table, so the right scene with the wrong table would fail.
 */
#include "Classes/lobby/scenes/HomeScene.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "tests/support/client/Tour.hpp"

namespace korvani {
namespace {

using TableListTour = test::Tour;

TEST_F(TableListTour, APlayerSortsAndFiltersTheTablesAndJoinsALockedOne) {
    walkToHome();
    chooseGame(GameType::Thirteen);
    screenshot("tables");

    tapText("Người chơi");
    press("filterButton/btn");
    tapText("Ẩn bàn đã đủ người");
    screenshot("filter");
    EXPECT_FALSE(sees("4/4"));
    // The same button that opened the filter is pressed again before a row is tapped.
    press("filterButton/btn");

    tapItem(rowOfTable(4));
    settle();
    type("123456");
    wait(3);
    screenshot("password");
    tapText("Vào bàn");
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(me().table, &server.table(GameType::Thirteen, 4));
}

TEST_F(TableListTour, QuickPlaySeatsThePlayerInTheChosenRoom) {
    walkToHome();
    // Written straight into the server's record, before the game is chosen, so that the player is
    // rich enough for the room picked below.
    me().chips = 50'000'000;
    chooseGame(GameType::ThirteenCounter);
    tapText("Đại gia");
    screenshot("tables-rich");

    tapText("Chơi ngay");
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(me().table, &server.table(GameType::ThirteenCounter, 1, RoomIndex::Rich));
}

TEST_F(TableListTour, APlayerWhoseConnectionBreaksFindsTheWayBackToTheTables) {
    walkToHome();
    chooseGame(GameType::SamLoc);
    server.cutConnection(PlayerName);
    settle();
    tapText("Thử lại");
    ASSERT_TRUE(reaches<HomeScene>());
    settle();

    // The retry ends at home and not in the list, so the game has to be chosen again before table
    // 4 can be joined.
    chooseGame(GameType::SamLoc);
    joinTable(4, "123456");
}

}  // namespace
}  // namespace korvani
