/*
 * Tests how Mậu Binh hands are named, found and ordered. Kinds are checked by counting every
 * five-card hand and by examples of fronts and special hands of thirteen cards. The order is
 * checked with lists in which each play must beat all those before it. One test changes the ace
 * option on the shared instance and compares it with a separate object that keeps the default.
 */
#include <gmock/gmock.h>

#include "Classes/rules/ChinesePokerLogic.hpp"
#include "tests/rules/Cards.hpp"
#include "tests/support/FiveCardHands.hpp"

namespace korvani {
namespace {

using enum GroupType;

const Logic& logic() {
    return Logic::forGame(GameType::ChinesePoker);
}

// The textbook frequencies of poker, but for J Q K A 2, which is a straight here.
TEST(ChinesePoker, EveryKindOfFiveCardHandIsAsFrequentAsInPoker) {
    // The counts add up to 2'598'960, all five-card hands of a deck. With J Q K A 2 there are 11
    // runs of ranks: 11 * 4 = 44 are in one suit, 8 + 36 here, and 11 * (1024 - 4) = 11'220 are
    // not. Flushes lose the same 44: 5'148 - 44 = 5'104.
    std::map<GroupType, int> counts;
    test::forEachFiveCardHand([&](const Group& hand) { ++counts[logic().parseType(hand)]; });
    const std::map<GroupType, int> expected{
        {SeqInSuitUp, 8},         {SeqInSuitNormal, 36},      {FoakAce, 48},        {FoakNormal, 576},
        {TripleCouple, 3'744},    {Suitable, 5'104},          {SeqNormal, 11'220},  {Triple2Single, 54'912},
        {Single2Couple, 123'552}, {Couple3Single, 1'098'240}, {Nothing, 1'301'520},
    };
    EXPECT_EQ(counts, expected);
}

TEST(ChinesePoker, NamesFrontsAndSpecialHands) {
    // Three cards make no straight or flush, and four cards are no hand at all. A spare card may
    // repeat a triple's rank, as 9h does in the last FourTriple, but four threes do not pass for
    // two pairs, so the hand after it is Nothing.
    expectTypes(logic(), {
                             {"3h 4h 5h", Nothing},
                             {"9s 9h 4c", CoupleSingle},
                             {"9s 9h 9c", Triple},
                             {"9s 9h 9c 9d", Invalid},
                             {"3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah 2h", Dragon},
                             {"3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah 2s", DragonHead},
                             {"3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah As", TwelveRedBlack},
                             {"3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac As", TwelveBlackRed},
                             {"3s 3c 3d 5s 5c 7s 7c 9s 9c Js Jc Ks Kc", FiveCoupleTriple},
                             {"3s 3c 4d 5s 5c 7s 7c 9s 9c Js Jc Ks Kc", SixCoupleSingle},
                             {"3s 3c 3d 5s 5c 5d 7s 7c 7d 9s 9c 9d Kc", FourTriple},
                             {"3s 3c 3d 5s 5c 5d 7s 7c 7d 9s 9c 9d 9h", FourTriple},
                             {"3s 3c 3d 3h 5s 5c 7s 7c 9s 9c Js Jc Ks", Nothing},
                         });
    const char* sixPairs = "3s 3c 4d 5s 5c 7s 7c 9s 9c Js Jc Ks Kc";
    EXPECT_EQ(spell(logic().getInstants(group(sixPairs))), sixPairs);
    // With 6c for 5c only five pairs are left, and the hand is no longer special.
    EXPECT_EQ(spell(logic().getInstants(group("3s 3c 4d 5s 6c 7s 7c 9s 9c Js Jc Ks Kc"))), "");
    EXPECT_EQ(spell(logic().getInstants(group("9s 9h 9c"))), "");
}

TEST(ChinesePoker, OrdersGroupsByKindThenBySetsFromTheLargestDown) {
    // Twos are lowest here. The larger set decides before the smaller one: threes with a pair of
    // twos beat twos with a pair of aces. Where the sets are equal the single card decides, as 6s
    // does over 5s beside kings and threes.
    expectAscending(
        logic(), {
                     "Qs Kc Ad",       "Qs Kc Ad 2h 3h", "Qs Kc Ad 2h 4h", "2s 2h As Kc Qd", "9s 9h 4c",
                     "9c 9d As 7c 5d", "Qs Qh Js Jh As", "Ks Kh 3s 3h 5s", "Ks Kh 3s 3h 6s", "2s 2c 2d",
                     "3s 3c 3d As Kh", "2s 3c 4d 5h 6h", "8s 9c Td Jh Qh", "9c Td Jh Qh Ks", "2h 4h 5h 6h 7h",
                     "2s 4s 5s 6s As", "2s 2c 2d As Ac", "3s 3c 3d 2s 2c", "2s 2c 2d 2h As", "Ks Kc Kd Kh As",
                     "As Ac Ad Ah 7s", "2h 3h 4h 5h 6h", "Ah 2h 3h 4h 5h", "Th Jh Qh Kh Ah",
                 });
    // Two flushes are level when their highest cards are, here both kings; the queen against the
    // six below them does not count.
    expectNeitherBeats(logic(), "2h 3h 4h 6h Kh", "8s 9s Js Qs Ks");
    expectNeitherBeats(logic(), "9s 9c As 7c 5d", "9d 9h Ah 7h 5h");
    EXPECT_EQ(logic().getRules().size(), 67U);
    // ElementsAre fixes the order too: the pair itself first, then every kind that beats it.
    EXPECT_THAT(
        logic().getCanBeatListFor(Couple3Single),
        testing::ElementsAre(Couple3Single, Single2Couple, Triple2Single, SeqNormal, Suitable, TripleCouple,
                             FoakAce, FoakNormal, FoakSingle, SeqInSuitNormal, SeqInSuitUp));
}

TEST(ChinesePoker, ARunHoldsEachRankOnce) {
    const Group hand = group("As 2c 3d 4h 5s 6c 7d 8h 9s Tc Jd Qh Ks");
    const std::string deck = spell({hand});
    // Thirteen ranks make a run from each place in the rank list that starts one; fourteen make none.
    EXPECT_EQ(spell(logic().getSequenceRanks(hand, 13, 1)), deck + " | " + deck + " | " + deck);
    EXPECT_EQ(spell(logic().getSequenceRanks(hand, 14, 1)), "");
}

TEST(ChinesePoker, EachTablesAceOptionPlacesTheAceTwoStraights) {
    const char* aceToFive = "As 2c 3d 4h 5h";
    const char* twoToSix = "2c 3d 4h 5h 6s";
    const char* tenToAce = "Ts Jc Qd Kh Ah";
    const Logic::ChinesePoker otherTable;
    Logic::ChinesePoker::getInstance()->setChiAce(false);
    // Without the option, ace to five is the lowest straight; with it, it passes even ten to ace.
    // The other two keep their order.
    expectAscending(logic(), {aceToFive, twoToSix, tenToAce});
    expectAscending(otherTable, {twoToSix, tenToAce, aceToFive});
    // J Q K A 2 ranks level with ace to five under either setting, so it moves along with it.
    expectNeitherBeats(logic(), aceToFive, "Js Qc Kd Ah 2h");
    expectNeitherBeats(otherTable, aceToFive, "Js Qc Kd Ah 2h");
}

}  // namespace
}  // namespace korvani
