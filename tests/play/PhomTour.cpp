/*
 * Plays one stacked hand of Phỏm, from the invitation at home to the button for the next hand.
 * After the draw and again after the discard, the hand on the screen is compared with the one on
 * the server.
 */
#include "Classes/table/scene/GameScene.hpp"
#include "server/table/Table.hpp"
#include "tests/support/CardNotation.hpp"
#include "tests/support/client/TableTour.hpp"

namespace korvani {
namespace {

using namespace test;

using PhomTour = TableTour;

TEST_F(PhomTour, AnInvitedPlayerDrawsAndDiscards) {
    ASSERT_NO_FATAL_FAILURE(walkToHome());
    server.invite(PlayerName, server.table(GameType::Phom, 1));
    ASSERT_TRUE(comesToShow("btnOk"));
    settle();
    tap("btnOk");
    ASSERT_TRUE(reaches<GameScene>());
    settle();

    // Seat 4 is the player's. The nine cards hold three threes and the run 7h 8h 9h, which leaves
    // Js, Qc and Kd loose, so Kd can go without breaking a group.
    server.stackDeck({{4, "3s 3c 3d 7h 8h 9h Js Qc Kd"}});
    getReady();
    ASSERT_TRUE(comesToShow(MyHand));
    wait(2);
    tap("btnPlayCard");
    settle();
    expectHandAsOnServer();
    tap(gripOf(card("Kd")));
    settle();
    screenshot("phom");

    tap("btnFire");
    frame();
    // Nine cards dealt, one drawn and one discarded make nine again.
    EXPECT_THAT(server.cardsOf(PlayerName),
                testing::AllOf(testing::SizeIs(9), testing::Not(testing::Contains(card("Kd")))));
    // The others discard too, and the hand ends a second after the last of them.
    settle();
    screenshot("phom-discarded");
    expectHandAsOnServer();
    EXPECT_FALSE(find("btnFire"));
    EXPECT_FALSE(find("timerNode"));
    EXPECT_TRUE(comesToShow("btnReady"));
}

}  // namespace
}  // namespace korvani
