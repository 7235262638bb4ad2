/*
 * Checks the rules, payments and recovery of the shedding games by playing prepared hands move by
 * move. The helpers send a move for a seat, let two seconds pass and judge it by whether that seat
 * heard the matching event; script chains such moves and stops at the first one refused. Ranks are
 * collected from the Win frames seat 1 heard, and winnings are compared in units of Bet. The last
 * test also takes in ChinesePoker and Phom.
 */
#include "tests/server/HouseFixture.hpp"
#include "tests/support/CardNotation.hpp"

namespace korvani::server {
namespace {

using enum GameType;
using enum WinnerRank;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Event = struct ModuleType::Game::SamLoc;

/// Goes out in two plays.
constexpr const char* SamRun = "3s 4c 5d 6h 7s 8c 9d Th Js Ks";

class Shedding : public HouseFixture {
protected:
    /// Whether the table was told of the play.
    bool play(int number, const std::string& text) {
        return attempt(number, Event::PlaceCards, {{"cards", idsOf(cards(text))}});
    }

    bool pass(int number) { return attempt(number, Event::Pass); }

    // Counts the matching events the seat has heard before and after the move; a refusal leaves
    // the count unchanged. The clock moves two seconds either way, which matters to tests that
    // depend on time-outs.
    bool attempt(int number, unsigned char action, engine::ValueMap members = {}) {
        const std::size_t before = heard(action, number).size();
        seat(number).move(action, std::move(members));
        wait(2);
        return heard(action, number).size() > before;
    }

    /// Moves such as "1 3s 4s 5s", or "2" for a pass.
    void script(const std::vector<std::string>& moves) {
        for (const std::string& move : moves) {
            // A single digit names the seat, and substr(2) skips it and the space: "1 3s 4s" is
            // seat 1 playing "3s 4s".
            const int number = move[0] - '0';
            ASSERT_TRUE(move.size() == 1 ? pass(number) : play(number, move.substr(2))) << move;
        }
    }

    // The zone is read through the player's table pointer, so the seat asked must still be at a
    // table.
    std::vector<Frame> heard(unsigned char event, int number = 1) {
        return seat(number).heard(seat(number).player().table->zone(), event);
    }

    Frame last(unsigned char event, int number = 1) {
        return seat(number).last(seat(number).player().table->zone(), event);
    }

    // The map puts the ranks in order of seat, not of finish. Seats without a Win frame are left
    // out, so seat 3 First and seat 4 Dead give a list of two.
    std::vector<WinnerRank> ranks() {
        std::map<long long, WinnerRank> bySeat;
        for (const Frame& frame : heard(Event::Win))
            bySeat[numberAt(frame, "playerIdx")] = static_cast<WinnerRank>(numberAt(frame, "rank"));
        std::vector<WinnerRank> list;
        for (const auto& [number, rank] : bySeat)
            list.push_back(rank);
        return list;
    }

    void allDecline() {
        for (Client& client : clients)
            client.move(Event::BoSam);
        wait(1);
    }
};

TEST_F(Shedding, OnlyALegalMoveOfThePlayerInTurnCounts) {
    gather(Thirteen, 2);
    deal({{1, "3s 3c 5s 9h"}, {2, "3d 4s 4c 6s"}});
    EXPECT_FALSE(play(2, "3d")) << "out of turn";
    EXPECT_FALSE(pass(1)) << "he leads";
    EXPECT_FALSE(play(1, "5s")) << "without the lowest card";
    EXPECT_FALSE(play(1, "3s 3d")) << "not his card";
    EXPECT_FALSE(play(1, "3s 5s")) << "no combination";
    EXPECT_FALSE(play(1, ""));
    EXPECT_FALSE(attempt(1, Event::PlaceCards, {{"cards", std::vector{0, 99, -7}}}));
    // Seven refused moves of two seconds each have used 14 seconds of this same opening turn.
    EXPECT_TRUE(play(1, "3s 3c"));
    EXPECT_FALSE(play(2, "6s")) << "no pair";
    EXPECT_TRUE(play(2, "4s 4c"));
}

TEST_F(Shedding, ATimeOutPassesOrLeadsTheLowestCardAndAPassLastsTheRound) {
    gather(Thirteen, 3, {Bet, 10});
    deal({{1, "3s 4s 9s"}, {3, "5s"}});
    // At 10.5 seconds nothing has been led for seat 1 yet; by 11.5 its 3s has been.
    wait(10.5);
    EXPECT_THAT(heard(Event::PlaceCards), IsEmpty());
    wait(1);
    EXPECT_EQ(cardsAt(last(Event::PlaceCards), "cards"), cards("3s"));
    wait(12);
    EXPECT_EQ(at(last(Event::Pass), "playerIdx"), 2);

    script({"3 5s", "1 9s"});
    // The turn skips seat 2, because the pass made for it holds until the round ends.
    EXPECT_EQ(at(last(Event::Change), "playerIdx"), 3);
    script({"3"});
    // One is the opening round, the other begins when seat 3 passes and leaves seat 1's 9s
    // unbeaten.
    EXPECT_THAT(heard(Event::NewRound), SizeIs(2));
    EXPECT_EQ(at(last(Event::NewRound), "playerIdx"), 1);
}

TEST_F(Shedding, TienLenPaysByPlacesAndItsWinnerLeadsTheNextHand) {
    gather(Thirteen, 4);
    deal({{1, "3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As 2s"},
          {2, "3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac 2c"},
          {3, "3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ad 2d"},
          {4, "3h 4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah 2h"}});
    script({"1 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As", "2 3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac",
            "3 3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ad", "4", "1", "2", "3 2d"});
    EXPECT_THAT(ranks(), ElementsAre(First, Dead)) << "seat 4 has played no card";

    // Seats 3 and 4 are out of the hand, so two passes give the lead back to seat 1, whose last
    // card is the 2s.
    script({"1", "2", "1 2s"});
    EXPECT_THAT(ranks(), ElementsAre(Second, Third, First, Dead));
    // Counted in bets, what the losers pay is what the winners get: 8 + 1 against 3 + 6.
    EXPECT_THAT(winnings(), ElementsAre(1, -3, 8, -6));
    EXPECT_EQ(at(last(Event::End), "players.2.winCoin"), -3 * Bet);
    EXPECT_EQ(cardsAt(last(Event::End), "players.2.cards"), cards("2c"));

    wait(5);
    // Seat 1 gets the 3s, yet seat 3 must lead because it came First, and firstCard is -1 instead
    // of naming a card.
    deal({{1, "3s"}});
    EXPECT_EQ(at(last(Event::NewRound, 3), "playerIdx"), 3);
    EXPECT_EQ(at(last(Event::NewRound, 3), "firstCard"), -1);
}

TEST_F(Shedding, DemLaEndsWithTheFirstOutAndChargesForEachCardLeft) {
    gather(ThirteenCounter, 3);
    deal({{1, "3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As 2h"},
          {2, "3c 4c 5c 6c 7c 8c 9c Tc Jc Qc Kc Ac 2c"},
          {3, "3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ad 3h"}});
    script({"1 3s", "2 3c", "3", "1 2h", "2", "1 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As"});
    EXPECT_THAT(ranks(), ElementsAre(Win, Second, Dead));
    // Seat 2 pays 12 for its 12 cards and 3 more with the 2c among them. Seat 3 has played nothing
    // and pays 26 for 13 cards, two for each. Seat 1 collects 15 + 26 = 41.
    EXPECT_THAT(winnings(), ElementsAre(41, -(12 + 3), -26));
}

TEST_F(Shedding, AChopIsPaidAtOnceAndPassesOnToWhoeverIsChoppedInTurn) {
    gather(Thirteen, 3);
    deal({{1, "3s 2h"}, {2, "4s 4c 5s 5c 6s 6c 7s"}, {3, "9s 9c 9d 9h 8s"}});
    script({"1 3s", "2 7s", "3 8s", "1 2h", "2 4s 4c 5s 5c 6s 6c"});
    // Seat 1 has paid for its 2h although the hand is still running.
    EXPECT_THAT(winnings(), ElementsAre(-2, 2, 0));
    script({"3 9s 9c 9d 9h"});
    // Seat 2 had gained 2 and now pays 5, which leaves it at -3; seat 1's loss stays at 2.
    EXPECT_THAT(winnings(), ElementsAre(-2, -3, 5));
    EXPECT_EQ(at(last(Event::Damage), "players.2.winCoin"), -5 * Bet);
}

TEST_F(Shedding, AnInstantWinEndsTheHandAndNobodyPaysMoreThanHeHas) {
    gather(Thirteen, 3);
    seat(3).setReady();
    // Set before the deal, because the instant win is settled as soon as the cards are out.
    seat(3).player().chips = 150;
    deal({{2, "2s 2c 2d 2h 3s 4s 6s 7s 9s Ts Qs Ks 3c"}});
    const Frame win = last(Event::InstantWin);
    EXPECT_EQ(at(win, "winPlayerIdx"), 2);
    // Seat 1 pays four bets, seat 3 just the 150 it has.
    EXPECT_EQ(at(win, "players.2.winCoin"), 4 * Bet + 150);
    EXPECT_EQ(at(win, "players.3.coin"), 0);

    wait(7);
    EXPECT_THAT(heard(Event::End), IsEmpty());
    EXPECT_THAT(seat(1).heard(TableModule, Control::NewGame), SizeIs(1));
}

TEST_F(Shedding, ADeserterPaysEachOpponentAndTheHandGoesOn) {
    gather(Thirteen, 3);
    deal({{1, "4s"}, {2, "3s"}, {3, "5s"}});
    seat(2).leave();
    wait(1);
    // The deserter pays four bets to each of two opponents, and the turn then falls to seat 3.
    EXPECT_THAT(winnings(), ElementsAre(4, -8, 4));
    script({"3 5s"});

    seat(3).leave();
    wait(2);
    EXPECT_THAT(ranks(), ElementsAre(First));
    EXPECT_THAT(heard(Event::End), SizeIs(1));
}

TEST_F(Shedding, SamLocWarnsOfTheLastCardAndChargesForEachCardLeft) {
    gather(SamLoc, 2);
    deal({{1, SamRun}, {2, "4s 4d 6s 6d 8s Ts Qs Qd As 2h"}});
    EXPECT_FALSE(play(1, "3s")) << "the declarations are open";
    allDecline();
    EXPECT_EQ(at(last(Event::EndBaoSam), "baoSamPlayerIdx"), -1);
    EXPECT_FALSE(attempt(2, Event::BaoSam)) << "too late";

    script({"1 3s", "2 4s", "1 Ks", "2", "1 4c 5d 6h 7s 8c 9d Th"});
    // Seat 1 has played 1 + 1 + 7 of its ten cards, so the Js is the last.
    EXPECT_EQ(at(last(Event::BaoMot), "playerIdx"), 1);
    script({"2", "1 Js"});
    EXPECT_THAT(ranks(), ElementsAre(Win, Second));
    // Seat 2 got rid of the 4s alone: nine cards are left at one bet each, and 6 more are charged
    // with the 2h among them.
    EXPECT_THAT(winnings(), ElementsAre(9 + 6, -15));
}

TEST_F(Shedding, ASamThatGoesThroughIsPaidByEverybody) {
    gather(SamLoc, 3);
    deal({{2, SamRun}});
    seat(2).move(Event::BaoSam);
    EXPECT_FALSE(attempt(1, Event::BaoSam)) << "the first to declare has it";
    script({"2 3s 4c 5d 6h 7s 8c 9d Th Js", "3", "1", "2 Ks"});
    EXPECT_THAT(ranks(), ElementsAre(Dead, Win, Dead));
    // Each opponent pays 20, so a third player doubles what the declarer gets.
    EXPECT_THAT(winnings(), ElementsAre(-20, 40, -20));
}

TEST_F(Shedding, ABlockedSamEndsTheHandAndPaysEverybody) {
    gather(SamLoc, 3);
    deal({{1, "As"}, {2, SamRun}});
    attempt(2, Event::BaoSam);
    // One higher card is enough: the As over the Ks ends the hand while seat 2 still holds nine
    // cards.
    script({"2 Ks", "3", "1 As"});
    EXPECT_THAT(ranks(), ElementsAre(Win, DenLang, Draw));
    // Seat 3 is paid 20 as well, although it had passed.
    EXPECT_THAT(winnings(), ElementsAre(20, -40, 20));
}

TEST_F(Shedding, ARestoreDuringTheDeclarationsKeepsTheAnswersAndSilenceDeclines) {
    gather(SamLoc, 2);
    deal({{2, SamRun}});
    seat(1).move(Event::BoSam);
    wait(10);
    seat(2).signIn(ModuleType::Author::Login);
    wait(1);

    const Frame restore = last(Event::ReConect, 2);
    EXPECT_EQ(at(restore, "onBaoSam"), true);
    // Ten seconds have gone and 20 remain, so signing in again doesn't restart the clock.
    EXPECT_EQ(at(restore, "timeOutRemaning"), 20);
    EXPECT_EQ(at(restore, "players.1.baoSamStatus"), 2);
    EXPECT_EQ(at(restore, "players.2.baoSamStatus"), 0);
    EXPECT_EQ(cardsAt(restore, "playerCards"), cards(SamRun));

    // This outlasts the remaining 20 seconds; seat 2's silence then shows as status 2, the same as
    // seat 1's spoken refusal.
    wait(21);
    EXPECT_EQ(at(last(Event::EndBaoSam), "players.2.baoSamStatus"), 2);
}

TEST_F(Shedding, TheTurnOfAPlayerWhoseConnectionHasGonePassesAtOnceAndHeComesBackToTheHand) {
    Table& here = gather(Thirteen, 3);
    deal({{1, "3s 4s"}});
    house->disconnect(seat(2).connection);
    ASSERT_TRUE(play(1, "3s"));
    wait(2);
    EXPECT_THAT(heard(Event::Pass, 3), SizeIs(1));
    EXPECT_EQ(numberAt(last(Event::Pass, 3), "playerIdx"), 2);

    Client& back = connect("player2");
    back.signIn(ModuleType::Author::Login);
    wait(1);
    EXPECT_EQ(cardsAt(back.last(here.zone(), Event::ReConect), "playerCards"),
              here.hand()->entrantOf(back.player())->cards);
    // Seat 2's earlier pass has ended its part in the round, so seat 3's pass lets seat 1 lead
    // anew.
    script({"3", "1 4s"});
    wait(10);
    // The two are the pass made for seat 2 and seat 3's own; ten seconds into the new turn no
    // third has been added.
    EXPECT_THAT(heard(Event::Pass, 3), SizeIs(2)) << "his turn waits for him again";
    back.move(Event::Pass);
    EXPECT_THAT(heard(Event::Pass, 3), SizeIs(3));
}

TEST_F(Shedding, NoGameWaitsForPlayersWhoseConnectionsHaveGone) {
    // Each would take ten minutes or more if every turn ran out its clock.
    const std::pair<GameType, double> cases[] = {
        {Thirteen, 200}, {SamLoc, 200}, {ChinesePoker, 5}, {Phom, 5}};
    // Thirteen and SamLoc get 200 seconds to finish, ChinesePoker and Phom 5.
    for (const auto& [game, seconds] : cases) {
        SCOPED_TRACE(static_cast<int>(game));
        restart();
        Table& here = gather(game, 3);
        deal();
        for (int number = 1; number <= 3; ++number)
            house->disconnect(seat(number).connection);
        wait(seconds);
        // A hand that has already been cleared away counts as finished, so the null test must come
        // first.
        EXPECT_TRUE(!here.hand() || here.hand()->isOver());
    }
}

}  // namespace
}  // namespace korvani::server
