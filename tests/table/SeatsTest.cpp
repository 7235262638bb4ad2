/*
 * Sits at the table of each game listed at the bottom and starts a new game while the deal is just
 * ending, to see that no hand appears and that the stack of cards returns to where it was.
 */
#include <array>

#include "tests/support/client/AtTable.hpp"

namespace korvani {
namespace {

using namespace test;

/// The seats of every game's table.
struct Seats : AtTable, testing::WithParamInterface<GameType> {};

TEST_P(Seats, ANewGameInTheLastMomentOfTheDealShowsNoHandAndKeepsTheStackInItsPlace) {
    sit({.game = GetParam()});
    server.deal(ids("3s 7d Ah 9s 9h 4c Jd 2d Ks Kc Kd 5s 5h"));
    const engine::Node* stack = find("botGamer/dealCards");
    ASSERT_TRUE(stack);
    // Read before the stack moves, since both the wait and the last check compare with it.
    const engine::Point home = stack->position();
    ASSERT_TRUE(waitUntil([&] { return stack->position().y < home.y; })) << "the stack drops to give way";
    server.newGame();
    wait(1);
    EXPECT_FALSE(find(MyHand));
    EXPECT_EQ(stack->position(), home);
}

std::string nameOf(const testing::TestParamInfo<GameType>& game) {
    // Indexed by the value of the enum, so ThirteenCounter keeps its place although no test runs
    // for it; at() throws for a value beyond the five.
    constexpr std::array<const char*, 5> Names{"Thirteen", "ThirteenCounter", "ChinesePoker", "SamLoc",
                                               "Phom"};
    return Names.at(static_cast<std::size_t>(game.param));
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Seats,
                         testing::Values(GameType::Thirteen, GameType::ChinesePoker, GameType::SamLoc,
                                         GameType::Phom),
                         nameOf);

}  // namespace
}  // namespace korvani
