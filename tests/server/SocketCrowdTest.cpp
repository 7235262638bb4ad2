/*
 * Brings 200 players to the server at once and checks that each count, from connecting to seating,
 * reaches 200 and that requests and answers match after play.
 */
#include <gtest/gtest.h>

#include "tests/support/SocketCrowd.hpp"

namespace korvani::server {
namespace {

TEST(SocketCrowd, EveryPlayerOfTheRealServerSignsUpIsSeatedAndHearsEveryAnswer) {
    constexpr std::size_t Players = 200;
    test::SocketCrowd crowd(Players);
    EXPECT_EQ(crowd.connected(), Players);
    EXPECT_EQ(crowd.signedIn(), Players);
    EXPECT_EQ(crowd.seated(), Players);

    crowd.play(8);
    EXPECT_EQ(crowd.seated(), Players);
    EXPECT_GE(crowd.asked(), Players);
    EXPECT_EQ(crowd.answered(), crowd.asked());
}

}  // namespace
}  // namespace korvani::server
