/*
 * Plays 300 clients against one server, drops a tenth of them midway, then opens the same database
 * anew and compares each chip count with the one held in memory.
 */
#include <gtest/gtest.h>

#include "server/accounts/Roster.hpp"
#include "tests/support/Crowd.hpp"
#include "tests/support/ScratchFolder.hpp"

namespace korvani::server {
namespace {

TEST(Crowd, EverybodyIsSeatedAndPlaysAndEveryResultReachesTheDisk) {
    constexpr int Players = 300;
    const test::ScratchFolder folder;
    const std::string database = folder.path("accounts.sqlite");
    std::map<std::string, long long> chips;
    {
        // The crowd is destroyed at the end of this scope, so the roster opened below reads the
        // database after the crowd has gone.
        test::Crowd crowd(Players, database);
        crowd.play(60);
        EXPECT_EQ(crowd.seated(), Players);
        crowd.dropSome(Players / 10);
        crowd.play(120);
        EXPECT_EQ(crowd.seated(), Players);
        EXPECT_GT(crowd.handsDealt(), Players / 4);
        crowd.finishHands();
        for (int number = 0; number < Players; ++number) {
            const std::string name = "crowd_" + std::to_string(number);
            chips[name] = crowd.house().venue().roster.find(name)->chips;
        }
    }

    Roster stored(database);
    for (const auto& [name, held] : chips)
        EXPECT_EQ(stored.find(name)->chips, held) << name;
}

}  // namespace
}  // namespace korvani::server
