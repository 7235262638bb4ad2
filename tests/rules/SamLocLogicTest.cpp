/*
 * Pins down the Sam Loc rules in four steps: the type of a group, what beats what, runs as long as
 * the whole deck, and the instant win of a dealt hand. Cards are written as text and results are
 * compared as text, so the order of the cards and of the finds counts too.
 */
#include <gtest/gtest.h>

#include "tests/rules/Cards.hpp"

namespace korvani {
namespace {

using enum GroupType;

const Logic& logic() {
    return Logic::forGame(GameType::SamLoc);
}

TEST(SamLoc, RunsMayStartAtTheAceAndHaveNoPairs) {
    // The ace may open a run (A 2 3) or close it (Q K A), but a run can't pass through it, so K A
    // 2 is `Invalid`. Ten cards is the longest run.
    expectTypes(logic(), {
                             {"As 2c 3d", Sequence3},
                             {"2c 3d 4h", Sequence3},
                             {"Qs Kc Ad", Sequence3},
                             {"Ks Ac 2d", Invalid},
                             {"3s 3c 4s 4c 5s 5c", Invalid},
                             {"3s 4s 5s 6s 7s 8s 9s Ts Js Qs", Sequence10},
                             {"3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks", Invalid},
                         });
    // A run takes one card of each rank, here the lowest suit: 4c and not 4h, As and not Ah. The
    // cards are spelled with the two last, so the run 2 3 4 reads 3s 4c 2c.
    expectFinds(logic(), {
                             {Sequence3, "3s 4c 4h Qd Kd As Ah 2c", "3s As 2c | 3s 4c 2c | Qd Kd As"},
                             {DSequence3, "3s 3c 4s 4c 5s 5c", ""},
                         });
}

TEST(SamLoc, SuitsNeverDecideAndOnlyFourOfAKindBeatsATwo) {
    EXPECT_EQ(logic().getRules().size(), 16U);
    expectAscending(logic(), {"As 2s 3s", "2h 3h 4h", "3s 4s 5s", "Jh Qh Kh", "Qs Ks As"});
    expectAscending(logic(), {"3h", "As", "2s"});
    expectAscending(logic(), {"2h", "7s 7c 7d 7h", "8s 8c 8d 8h"});
    // One four of a kind is enough against a pair of twos as well as a single two.
    expectAscending(logic(), {"2d 2h", "7s 7c 7d 7h"});
    expectNeitherBeats(logic(), "2s", "2h");
    expectNeitherBeats(logic(), "9s 9c", "9d 9h");
    expectNeitherBeats(logic(), "2s 3s 4s", "2h 3h 4h");
}

TEST(SamLoc, ARunHoldsItsAceOnce) {
    const Group hand = group("As 2c 3d 4h 5s 6c 7d 8h 9s Tc Jd Qh Ks");
    const std::string deck = spell({hand});
    // Thirteen ranks make a run from each place in the rank list that starts one; fourteen make none.
    EXPECT_EQ(spell(logic().getSequenceRanks(hand, 13, 1)), deck + " | " + deck);
    EXPECT_EQ(spell(logic().getSequenceRanks(hand, 14, 1)), "");
}

TEST(SamLoc, FindsTheFirstInstantWin) {
    // The order of the checks shows where a hand fits several wins. Eleven hearts in a row give
    // the run of ten, not the single colour; four twos come before five pairs. A four of a kind
    // counts as two pairs, so 3 3 5 5 5 5 9 9 J J wins, while an empty hand gives nothing.
    expectFinds(logic(), {
                             {Instant, "3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh", "3h 4h 5h 6h 7h 8h 9h Th Jh Qh"},
                             {Instant, "3s 3c 5s 5c 7s 7h 2s 2c 2d 2h", "2s 2c 2d 2h"},
                             {Instant, "3d 3h 5d 5h 7d 7h 9d 9h Jd Kh", "3d 3h 5d 5h 7d 7h 9d 9h Jd Kh"},
                             {Instant, "3s 4c 6s", "3s 4c 6s"},
                             {Instant, "3s 3h 5s 5c 5d 5h 9d 9h Jd Jh", "3s 3h 5s 5c 5d 5h 9d 9h Jd Jh"},
                             {Instant, "3s 3h 5s 5c 5d 7h 9d 9h Jd Jh", ""},
                             {Instant, "", ""},
                         });
}

}  // namespace
}  // namespace korvani
