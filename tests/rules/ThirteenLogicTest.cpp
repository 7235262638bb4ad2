/*
 * Pins down the Thirteen rules: how a group is named, which group beats which, what the table of
 * beating rules holds, and which plays and instant wins a hand offers. Most tests go through the
 * shared `Logic`, while the one on the rule table builds its own because it adds a rule.
 */
#include <gmock/gmock.h>

#include "Classes/rules/ThirteenLogic.hpp"
#include "tests/rules/Cards.hpp"

namespace korvani {
namespace {

using enum GroupType;
using testing::ElementsAre;

const Logic& logic() {
    return Logic::forGame(GameType::Thirteen);
}

TEST(Thirteen, NamesItsPlays) {
    // A two never joins a run, single or paired, so A 2 3, K A 2 and K K A A 2 2 are `Invalid`.
    // That makes 3 to ace, twelve cards, the longest run. Paired runs go from three to six pairs:
    // two pairs are too few and seven too many.
    expectTypes(logic(), {
                             {"", Invalid},
                             {"Ah", SNormal},
                             {"2s", STwo},
                             {"4s 5s", Invalid},
                             {"9s 9h", CNormal},
                             {"2s 2h", CTwo},
                             {"2s 2c 2h", Triple},
                             {"7s 7c 7d 7h", Foak},
                             {"2s 2c 2d 2h", FoakOfTwo},
                             {"Qs Kc Ad", Sequence3},
                             {"Ks Ac 2d", Invalid},
                             {"As 2c 3d", Invalid},
                             {"3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks Ah", Sequence12},
                             {"3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks Ah 2h", Invalid},
                             {"3s 3c 4s 4c", Invalid},
                             {"3s 3c 4s 4c 5s 5c", DSequence3},
                             {"3s 3c 3d 4s 4c 5s", Invalid},
                             {"3s 3c 4s 4c 5s 5c 9h", Invalid},
                             {"Ks Kc As Ac 2s 2c", Invalid},
                             {"3s 3c 4s 4c 5s 5c 6s 6c 7s 7c 8s 8c", DSequence6},
                             {"3s 3c 4s 4c 5s 5c 6s 6c 7s 7c 8s 8c 9s 9c", Invalid},
                             {"3s 3c 5s 5c 7s 7c 9s 9c Js Jc Ks Kc", Invalid},
                             {"3s 3c 3d 3h 7s 7c 9s 9c Js Jc Ks Kc", SixCouple},
                             {"3s 3c 3d 3h 7s 7c 7d 7h Js Jc Jd Kc", Invalid},
                         });
    // A default-constructed card still makes a group of one, which must not pass as a single.
    EXPECT_EQ(logic().parseType(Group(Card())), Invalid);
}

TEST(Thirteen, SuitsBreakTiesAndBombsCutTheTwos) {
    const char* threePairs = "4s 4c 5s 5c 6s 6c";
    const char* fourPairs = "3s 3c 4s 4c 5s 5c 6s 6c";
    const char* four = "3s 3c 3d 3h";
    expectAscending(logic(), {"3s", "3h", "Ah", "2s", "2h"});
    expectAscending(logic(), {"9c 9d", "9s 9h", "2s 2c", "2d 2h"});
    // Runs of one length are decided by their top card, suit included. 7s 8s 9h beats 7h 8h 9d
    // because 9h is above 9d, although its lower cards have weaker suits.
    expectAscending(logic(), {"7d 8d 9s", "7s 8s 9c", "7h 8h 9d", "7s 8s 9h", "Qs Ks As"});
    // Three pairs in a row are enough for a single two. A pair of twos needs a four of a kind or
    // four pairs in a row, as the next checks show, and a bomb doesn't cut an ace.
    expectAscending(logic(), {"2h", threePairs, "4d 4h 5d 5h 6d 6h", four, "As Ac Ad Ah", fourPairs});
    expectAscending(logic(), {"2d 2h", four, fourPairs});
    expectNeitherBeats(logic(), "2s 2c", threePairs);
    expectNeitherBeats(logic(), "Ah", four);
    // Runs of different lengths can't be compared, however high the longer one is.
    expectNeitherBeats(logic(), "3s 4s 5s 6s", "4h 5h 6h 7h 8h");
    expectNeitherBeats(logic(), four, "2s 2c 2d 2h");
}

TEST(Thirteen, ListsItsRulesOnceEach) {
    const auto rules = Logic::Thirteen::create();
    // The first argument is the type that is beaten, the second the type that beats it. `STwo`
    // must then stand once in the list for `Foak`. Both lists are compared in order.
    rules->add(STwo, Foak);
    EXPECT_EQ(rules->getRules().size(), 28U);
    EXPECT_THAT(rules->getCanBeatListFor(DSequence3), ElementsAre(Foak, DSequence3, DSequence4));
    EXPECT_THAT(rules->getBeatableList(Foak), ElementsAre(STwo, CTwo, Foak, DSequence3));
}

TEST(Thirteen, FindsPlaysInAFixedOrder) {
    const char* hand = "3s 3h 4c 4d 4h 5s 5d 6c Ks As 2s 2d";
    // The top rank of a run takes its highest suits and the ranks below take their lowest. So 5d
    // closes 3s 4c 5d, yet 5s stands inside 4c 5s 6c, and three fives close a paired run with 5c
    // 5h. Pairs are made of neighbours only: four sevens give three pairs, not six. `Sequence` and
    // `DSequence`, which name no length, find nothing.
    expectFinds(logic(), {
                             {Single, "2s 3h", "3h | 2s"},
                             {SNormal, "2s 3h Ad", "3h | Ad"},
                             {STwo, hand, "2s | 2d"},
                             {Couple, "7s 7c 7d 7h", "7s 7c | 7c 7d | 7d 7h"},
                             {CNormal, hand, "3s 3h | 4c 4d | 4d 4h | 5s 5d"},
                             {CTwo, hand, "2s 2d"},
                             {Triple, hand, "4c 4d 4h"},
                             {Foak, "2s 2c 2d 2h", "2s 2c 2d 2h"},
                             {Sequence3, hand, "3s 4c 5d | 4c 5s 6c"},
                             {DSequence3, hand, "3s 3h 4c 4d 5s 5d"},
                             {DSequence3, "3s 3c 3d 4s 4c 5s 5c 5h", "3s 3c 4s 4c 5c 5h"},
                             {Sequence, hand, ""},
                             {DSequence, hand, ""},
                         });
    // The hand does hold 3 and 4, but two cards are too short for a run here. A count of zero also
    // gives an empty list.
    EXPECT_EQ(spell(logic().getSequenceRanks(group(hand), 2, 1)), "");
    EXPECT_EQ(spell(logic().getRanks(group(hand), 0)), "");
}

TEST(Thirteen, FindsTheFirstInstantWin) {
    // Four twos are reported ahead of six pairs, although the first hand has both. Five pairs in a
    // row also come before six pairs, so the second hand gives 3 to 7 and leaves out the eights.
    // In the third hand the spare 3d is dropped. A run of thirteen ranks that ends in a two is no
    // instant win.
    expectFinds(
        logic(),
        {
            {Instant, "3s 3c 5s 5c 7s 7c 9s 9c 2s 2c 2d 2h Ah", "2s 2c 2d 2h"},
            {Instant, "3s 3c 3d 4s 4c 5s 5c 6s 6c 7s 7c 8s 8c", "3s 3c 4s 4c 5s 5c 6s 6c 7s 7c"},
            {Instant, "3s 3c 3d 5s 5c 7s 7c 9s 9c Js Jc Ks Kc", "3s 3c 5s 5c 7s 7c 9s 9c Js Jc Ks Kc"},
            {Instant, "3s 3c 3d 5s 5c 5d 7s 7c 9s 9c Js Jc Ks", ""},
            {Instant, "3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks Ah 2h", ""},
        });
}

}  // namespace
}  // namespace korvani
