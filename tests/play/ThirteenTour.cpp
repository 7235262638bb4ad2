/*
 * Plays Tiến Lên and its counting variant from the first deal to the end of a hand, along with the
 * less usual ways into and out of one. Covered are joining in mid-hand, a lost connection, a
 * client started anew and an instant win. Stacked decks decide who leads or wins, and the helpers
 * of TableTour play the turns. After each return the screen must agree with what was there before
 * or with the server.
 */
#include "Classes/table/scene/GameScene.hpp"
#include "server/table/Table.hpp"
#include "tests/support/CardNotation.hpp"
#include "tests/support/client/TableTour.hpp"

namespace korvani {
namespace {

using namespace test;

struct ThirteenTour : TableTour {
    void playHand() {
        // Both steps end the helper early if they fail, so playToTheEnd never starts without a
        // hand.
        ASSERT_NO_FATAL_FAILURE(getReady());
        ASSERT_TRUE(comesToShow(MyHand));
        playToTheEnd();
    }
};

TEST_F(ThirteenTour, TwoHandsOfTienLen) {
    ASSERT_NO_FATAL_FAILURE(walkToTable(GameType::Thirteen, 1));
    // The 39 cards named here leave exactly 13 for seat 1, so the whole deal is fixed. Seat 2
    // holds 3s and leads; the player in seat 4 comes after seat 3.
    server.stackDeck({{2, "3s 3d 5s 5c 7s 7c 9s 9c Jc Ks Kd As 2c"},
                      {3, "3h 4s 4c 6c 6d 8s 8d Ts Tc Qs Qc Ac 2d"},
                      {4, "3c 4d 6s 7h 8c Td Js Jh Qd Kc Ah 2s 2h"}});
    wait(2);
    screenshot("thirteen-ready");
    getReady();

    ASSERT_TRUE(comesToShow("btnFire"));
    wait(4);
    selectPlay();
    settle();
    screenshot("thirteen-turn");
    playToTheEnd();
    screenshot("thirteen-end");
    playHand();
}

TEST_F(ThirteenTour, TwoHandsOfTienLenDemLa) {
    ASSERT_NO_FATAL_FAILURE(walkToTable(GameType::ThirteenCounter, 1));
    playHand();
    screenshot("thirteen-counter-end");
    playHand();
}

TEST_F(ThirteenTour, WhoJoinsInMidHandWatchesItAndPlaysTheNext) {
    ASSERT_NO_FATAL_FAILURE(walkToHome());
    chooseGame(GameType::Thirteen);
    // Started on the server while the client is still in the list, so that the hand is under way
    // when the player joins.
    server.table(GameType::Thirteen, 2).begin();
    wait(8);
    ASSERT_NO_FATAL_FAILURE(joinTable(2));

    ASSERT_TRUE(waitUntil([] { return !cardsIn(OnTable).empty(); }));
    EXPECT_FALSE(find("btnReady"));
    EXPECT_FALSE(find(MyHand));
    screenshot("thirteen-watching");
    // The others' hand may still be running here; the player gets ready for the one after it.
    playHand();
}

TEST_F(ThirteenTour, ALostConnectionComesBackToTheTurnAndPlaysOn) {
    ASSERT_NO_FATAL_FAILURE(walkToTable(GameType::Thirteen, 1));
    // With the lead at seat 3, the player in seat 4 has a play to beat at the first turn.
    server.stackDeck({{3, "3s"}});
    getReady();
    ASSERT_TRUE(comesToShow("btnFire"));
    // Bright cards are those of the play to beat. After the return the table must show these and
    // no older ones.
    const std::vector<Card> toBeat = brightIn(OnTable);

    ASSERT_NO_FATAL_FAILURE(reconnect());
    EXPECT_EQ(cardsIn(OnTable), toBeat);
    ASSERT_TRUE(find("btnFire") && find("btnPassTurn") && find("timerNode"));
    playToTheEnd();
}

TEST_F(ThirteenTour, AClientStartedAnewReturnsToItsRunningHand) {
    launchAfter([this] { walkToHome(); });
    // The server as a killed client leaves it: the player dealt in, and the line dead.
    server::Player& player = server.player(PlayerName);
    server::Table& table = server.table(GameType::Thirteen, 1);
    table.add(player);
    server.stackDeck({{1, "3s"}});
    for (server::Player* seated : table.players())
        table.setReady(*seated, true);
    // The hand may have begun as soon as the last player was ready, and it must not be started
    // twice.
    if (!table.hand())
        table.begin();
    table.dropOut(player);
    server.advance(8);

    ASSERT_TRUE(reaches<GameScene>());
    ASSERT_TRUE(comesToShow(MyHand));
    wait(1.5f);
    // All 13 cards are still there, so nothing was played for the player during the eight seconds
    // away.
    EXPECT_EQ(cardsIn(MyHand).size(), 13u);
    expectHandAsOnServer();
    playToTheEnd();
}

TEST_F(ThirteenTour, AnInstantWinAndTheWayBackToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(walkToTable(GameType::Thirteen, 1));
    server.stackDeck({{4, "2s 2c 2d 2h 3s 4c 5d 7h 8s 9c Jd Qh Ks"}});
    getReady();
    ASSERT_TRUE(comesToShow("instantSprite"));
    wait(0.8f);
    screenshot("thirteen-instant");
    // Just the four twos that win are laid out, not the other nine cards of the hand.
    EXPECT_EQ(cardsIn(OnTable), cards("2s 2c 2d 2h"));
    expectChipsAsOnServer();

    tap("btnBack");
    EXPECT_TRUE(comesToSee("Bạn vừa rời khỏi bàn"));
    EXPECT_EQ(me().table, nullptr);
}

}  // namespace
}  // namespace korvani
