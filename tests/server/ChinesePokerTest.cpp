/*
 * Checks how Chinese Poker hands are compared and paid, first on bare arrangements and then at a
 * table. Each hand is written as thirteen cards, with three in the top row and five in each of the
 * two below. The table tests deal known cards, send arrangements and read the comparison frame
 * that comes once everyone is done or the time is up.
 */
#include "Classes/rules/ChinesePokerLogic.hpp"
#include "server/games/Arrangement.hpp"
#include "tests/server/HouseFixture.hpp"
#include "tests/support/CardNotation.hpp"

namespace korvani::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Event = struct ModuleType::Game::ChinesePoker;
// The same name stands for a constant and a struct. Used plainly it gives the value, while the
// word `struct` in the line above picks the type.
constexpr unsigned char Zone = ModuleType::Game::ChinesePoker;

// Three hands of one deck, from the top row down.
constexpr const char* Strong = "Ks Kc 2s  As Ac 3s 4s 6c  9s 9c 9d 5s 7c";
constexpr const char* Middling = "Qs Jc 2c  Ts Tc 3c 4c 6d  8s 8c 7d 7h Ad";
constexpr const char* Weak = "2d 3d 5c  4d 6h 8d 9h Jd  Qc Qd 2h 3h 5d";

TEST(Arrangements, AreWorthTheChiOfTheHouseRules) {
    // Taking all three rows adds three points: 1 + 1 + 1 becomes 6, and 3 + 2 + 4 becomes 12.
    // Split rows add nothing. A foul hand loses every row, whatever its cards. Three straights and
    // a dragon are paid as a whole, so their rows stay at 0.
    const struct {
        const char* hand;
        std::array<int, 3> rows;
        int total;
    } againstMiddling[] = {
        {Strong, {1, 1, 1}, 6},
        {Weak, {-1, -1, -1}, -6},
        {"Qh Jh 2h  Js Jd 3d 4d 6h  Ks Kc 2s 5s 9c", {0, 1, -1}, 0},
        {"2s 2d 2h  3s 3d 3h 4s 4d  Ks Kc Kd Kh 5s", {3, 2, 4}, 12},
        {"As Ac 2s  Ks Kc 3s 4s 6c  9s 9c 9d 5s 7c", {-1, -1, -1}, -6},  // foul
        {"2s 3d 4h  4s 5c 6h 7s 8d  9s Td Jh Qc Kd", {0, 0, 0}, 6},      // three straights
        {"As Kc Qd  Jh Th 9s 8d 7s  6s 5s 4s 3s 2h", {0, 0, 0}, 12},     // a dragon, in any order
    };
    const Logic::ChinesePoker rules;
    const Arrangement other(rules, cards(Middling));
    for (const auto& [hand, rows, total] : againstMiddling) {
        const Arrangement own(rules, cards(hand));
        EXPECT_EQ(own.against(other, false).rows, rows) << hand;
        EXPECT_EQ(own.against(other, false).total, total) << hand;
        // Seen from the other side the total must be the exact opposite, or chips would appear or
        // vanish.
        EXPECT_EQ(other.against(own, false).total, -total) << hand;
    }
}

class MauBinh : public HouseFixture {
protected:
    void submit(int number, unsigned char action, const std::string& text, bool ready = true) {
        seat(number).move(action, {{"cards", idsOf(cards(text))}, {"ready", ready}});
    }

    engine::Value compared(const std::string& path) {
        return at(seat(1).last(Zone, Event::Compare), "players." + path);
    }
};

TEST_F(MauBinh, ComparesOnceAllAreDoneAndLeavesTimeForEveryRound) {
    gather(GameType::ChinesePoker, 3, {.turnSeconds = 60, .countsAces = true});
    deal({{1, Strong}, {2, Middling}, {3, Weak}});
    submit(1, Event::Done, Strong);
    submit(2, Event::Done, Middling);
    // Sent with `ready` false, `Done` is taken back. The later one with seat 1's cards doesn't
    // count either, so the table still waits for seat 2.
    submit(2, Event::Done, Middling, false);
    submit(3, Event::Done, Weak);
    submit(2, Event::Done, Strong);
    wait(5);
    EXPECT_THAT(seat(1).heard(Zone, Event::Compare), IsEmpty());

    submit(2, Event::Done, Middling);
    wait(1);
    // Three rows, aces, total. Strong wins each row against both others, which makes 6 + 6. It
    // holds two aces against one and none, which adds 1 + 2 and gives 15. Middling loses 6 and
    // wins 6, its aces cancel out, and it ends at 0.
    EXPECT_EQ(compared("1.chiPoints"), (std::vector{2, 2, 2, 3, 15}));
    EXPECT_EQ(compared("2.chiPoints"), (std::vector{0, 0, 0, 0, 0}));
    // The rank isn't a placing: 1 is for a gain, 2 for a loss and 3 for coming out even. A foul
    // gets 4, as the next test shows.
    EXPECT_EQ(compared("1.rank"), 1);
    EXPECT_EQ(compared("2.rank"), 3);
    EXPECT_EQ(compared("3.rank"), 2);
    EXPECT_THAT(winnings(), ElementsAre(15, 0, -15));

    // The next hand must leave time to show the comparison: there is none 18.7 seconds after the
    // last `Done`, but one by 20.7.
    wait(17.7);
    EXPECT_THAT(seat(1).heard(TableModule, Control::NewGame), IsEmpty());
    wait(2);
    EXPECT_THAT(seat(1).heard(TableModule, Control::NewGame), SizeIs(1));
}

TEST_F(MauBinh, ATimeOutTakesTheLastSwapAndArrangesAnUntouchedHand) {
    // The cards of `Strong`, but with the aces above the kings. A row may not be stronger than the
    // one below it, so the hand is foul.
    constexpr const char* Foul = "As Ac 2s  Ks Kc 3s 4s 6c  9s 9c 9d 5s 7c";
    gather(GameType::ChinesePoker, 2, {.turnSeconds = 60});
    deal({{1, Strong}, {2, "Qc Qd 2h 3h 5d 2d 3d 5c 4d 6h 8d 9h Jd"}});
    submit(1, Event::SwapCards, Foul);
    // Signing in again sends the state of the hand, which must show the cards in the order of the
    // last swap.
    seat(1).signIn(ModuleType::Author::Login);
    wait(1);
    const Frame restore = seat(1).last(Zone, Event::ReConect);
    EXPECT_EQ(cardsAt(restore, "playerCards"), cards(Foul));
    EXPECT_EQ(at(restore, "curentPlayerIdx"), 1);

    // Past the 60 seconds of the turn. Seat 1 is held to its foul arrangement, while seat 2, who
    // never touched the cards, has them arranged by the server and wins.
    wait(62);
    EXPECT_EQ(compared("1.rank"), 4);
    EXPECT_EQ(compared("2.rank"), 1);
    EXPECT_THAT(winnings(), ElementsAre(-6, 6));
}

}  // namespace
}  // namespace korvani::server
