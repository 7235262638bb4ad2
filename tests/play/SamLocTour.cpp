/*
 * Plays Sâm Lốc around its declaration: declined, declared and then blocked by another seat, and
 * still open after a lost connection. Stacked decks settle who can beat whom, so that the block is
 * sure to come. Each deck is stacked before getReady, because the deal follows from that.
 */
#include "server/table/Table.hpp"
#include "tests/support/client/TableTour.hpp"

namespace korvani {
namespace {

using namespace test;

using SamLocTour = TableTour;

TEST_F(SamLocTour, AHandWithoutSamAndThenOneThatIsDeclaredAndBlocked) {
    ASSERT_NO_FATAL_FAILURE(walkToTable(GameType::SamLoc, 1));
    server.stackDeck({{3, "3s"}});
    getReady();
    ASSERT_TRUE(comesToShow("btnBaoSam"));
    wait(2.8f);
    screenshot("samloc-declare");
    tap("btnHuySam");

    ASSERT_TRUE(comesToShow("btnFire"));
    selectPlay();
    settle();
    screenshot("samloc-turn");
    playToTheEnd();
    screenshot("samloc-end");

    // The player in seat 4 has only singles and pairs to lead, and seat 1 holds something higher
    // for each: 4s 4c over the threes, 8s over 7s, the aces over the kings. Whatever takeTurn
    // plays, the declaration can be blocked.
    server.stackDeck({{4, "3s 3c 5d 5h 7s 9c 9d Jh Ks Kc"}, {1, "4s 4c 6d 6h 8s Tc Ad Ah 2s 2c"}});
    const long long chips = me().chips;
    getReady();
    ASSERT_TRUE(comesToShow("btnBaoSam"));
    tap("btnBaoSam");
    ASSERT_TRUE(comesToShow("btnFire"));
    EXPECT_TRUE(find("botGamer/nodeTxtBaoSam"));
    takeTurn();
    ASSERT_TRUE(comesToShow("chanSamSprite"));
    wait(0.7f);
    screenshot("samloc-blocked");
    ASSERT_TRUE(find("botGamer/denLangSprite"));
    // The two signs must not overlap: the upper edge of the player's lies below the lower edge of
    // the other.
    EXPECT_LT(find("botGamer/denLangSprite")->worldBounds().top(),
              find("chanSamSprite")->worldBounds().bottom());
    playToTheEnd();
    EXPECT_TRUE(find("botGamer/denLangSprite"));
    EXPECT_LT(me().chips, chips);
}

TEST_F(SamLocTour, ALostConnectionComesBackToTheDeclaration) {
    ASSERT_NO_FATAL_FAILURE(walkToTable(GameType::SamLoc, 1));
    getReady();
    ASSERT_TRUE(comesToShow("btnBaoSam"));

    ASSERT_NO_FATAL_FAILURE(reconnect());
    expectHandAsOnServer();
    // The other three have made their choice, while the player's own is still open and can be made
    // after the return.
    EXPECT_EQ(findAll("nodeTxtBoSam").size(), 3);
    tap("btnHuySam");
    playToTheEnd();
}

}  // namespace
}  // namespace korvani
