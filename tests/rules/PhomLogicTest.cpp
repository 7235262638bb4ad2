/*
 * Pins down the Phom rules: what type a group of cards gets, that one meld never outranks the
 * other in the pair compared, and which melds are found in a hand and in what order. The tests
 * share one `Logic`, got by game type.
 */
#include <gtest/gtest.h>

#include "tests/rules/Cards.hpp"

namespace korvani {
namespace {

using enum GroupType;

const Logic& logic() {
    return Logic::forGame(GameType::Phom);
}

TEST(Phom, TellsMeldsFromGroupsOneCardShort) {
    // `Prepair` marks a group that one more card would complete: 7h 9h lacks 8h, and 5h 7h 8h
    // lacks 6h. The ace is low, so Ac 2c 3c is a meld but Qc Kc Ac is not. Ten cards may form a
    // run; eleven are `Invalid`.
    expectTypes(logic(), {
                             {"", Invalid},
                             {"7s", Nothing},
                             {"7s 7h", Prepair},
                             {"7h 8h", Prepair},
                             {"7h 9h", Prepair},
                             {"7h Th", Nothing},
                             {"7h 8s", Nothing},
                             {"7s 7d 7h", PhomGroup},
                             {"7s 7c 7d 7h", PhomGroup},
                             {"5h 7h 8h", Prepair},
                             {"5h 6h 7s", Nothing},
                             {"Ac 2c 3c", PhomGroup},
                             {"Qc Kc Ac", Nothing},
                             {"3d 4d 5d 6d 8d", Prepair},
                             {"3d 4d 5d 6d 7d 8d 9d Td Jd Qd", PhomGroup},
                             {"3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd", Invalid},
                         });
    expectNeitherBeats(logic(), "3s 3c 3d", "7s 7c 7d");
    EXPECT_TRUE(logic().isSequence(group("5h 6h 7h")));
    EXPECT_FALSE(logic().isSequence(group("5h 6h 7s")));
}

TEST(Phom, ListsRunsFromTheLongestOfHeartsDownAndSetsLast) {
    // A run of four yields itself and then both runs of three inside it.
    expectFinds(logic(),
                {
                    {PhomGroup, "4s 4c 4d 8h 9h Th Jh", "8h 9h Th Jh | 8h 9h Th | 9h Th Jh | 4s 4c 4d"},
                    {PhomGroup, "As 2s 3s 2c 2d 2h 3c 3d 4d", "3d 4d 2d | 3s As 2s | 3s 3c 3d | 2s 2c 2d 2h"},
                    {Triple, "4s 4c 4d", ""},
                });
    EXPECT_EQ(spell(logic().getSequenceRanks(group("8h 9h 3s 4s Ks"), 2, 1)), "3s 4s");
}

}  // namespace
}  // namespace korvani
