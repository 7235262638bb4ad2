/*
 * Lets computer players play about a thousand hands of each game and checks every hand as it goes.
 * A referee listens on the line of each player at a table, rebuilds hands, turns and board from
 * the frames, and compares them with the rules and the result. The fixture runs four tables one
 * after the other, each with a referee of its own, and adds up how often each event came up. The
 * tests then ask that the rarer events did occur.
 */
#include <set>

#include "Classes/rules/Logic.hpp"
#include "tests/server/HouseFixture.hpp"
#include "tests/support/CardNotation.hpp"

namespace korvani::server {
namespace {

using Event = struct ModuleType::Game::SamLoc;

/// Follows a table of computer players through the frames that each of them is sent, and through nothing
/// else.
class Referee {
public:
    // The lambdas hold `this`, so a referee must stay at its address for as long as the lines are
    // set.
    explicit Referee(Table& table) : table_(table), rules_(Logic::forGame(table.game())) {
        for (Player* player : table.players())
            player->line = [this, seat = table.seatOf(*player)](const Frame& frame) { hear(seat, frame); };
    }

    int handsEnded = 0;
    std::map<int, int> eventCounts;

private:
    // Deals are private and taken from every listener. Other frames are checked for secrets when
    // they reach someone who isn't the actor, and then followed through seat 1 alone, since
    // counting them for each listener would repeat every move.
    void hear(int listener, const Frame& frame) {
        if (frame.module != table_.zone())
            return;
        if (frame.event == Event::DealCards)
            return takeDeal(listener, frame);

        const auto actor = static_cast<int>(numberAt(frame, "playerIdx"));
        // Chinese Poker has one result event, the other games two. Results show the cards openly,
        // so they are exempt from the check for secrets.
        const bool isResult = isMauBinh() ? frame.event == ModuleType::Game::ChinesePoker::Compare
                                          : frame.event == Event::End || frame.event == Event::InstantWin;
        if (!isResult && listener != actor)
            expectNoSecrets(frame);
        if (listener != 1)
            return;

        ++eventCounts[frame.event];
        if (isResult)
            checkResult(frame);
        else if (!isMauBinh())
            checkMove(actor, frame);
    }

    void takeDeal(int seat, const Frame& frame) {
        hands_[seat] = Group(cardsAt(frame, "cards"));
        chipsBefore_[seat] = numberAt(frame, "coin");
    }

    void expectNoSecrets(const Frame& frame) const {
        const bool isPlay = !isMauBinh() && frame.event == Event::PlaceCards;
        // The cards of a play are public, so there `cards` may be present and `card` may not. In
        // other frames it is `cards` that must be missing. A missing member reads as an empty
        // value.
        for (const char* key : {"handCards", "firstCard", isPlay ? "card" : "cards", "players.1.cards"})
            EXPECT_EQ(at(frame, key), engine::Value()) << frame.bytes();
    }

    void checkMove(int actor, const Frame& frame) {
        switch (frame.event) {
            case Event::NewRound:
                // A new round clears the board and lets those who passed play again. It also names
                // who begins, so it goes on as a change of turn.
                board_ = {};
                passed_.clear();
                [[fallthrough]];
            case Event::Change:
                EXPECT_FALSE(passed_.contains(actor) || hands_[actor].empty());
                inTurn_ = actor;
                break;
            case Event::Pass:
                // Taking the turn away here means that a second move without a new `Change` fails,
                // because no seat has the number 0.
                EXPECT_EQ(std::exchange(inTurn_, 0), actor);
                // Whoever opens a round has to play, since there is nothing to pass on.
                EXPECT_FALSE(board_.empty());
                passed_.insert(actor);
                break;
            case Event::PlaceCards: checkPlay(actor, Group(cardsAt(frame, "cards"))); break;
        }
    }

    void checkPlay(int actor, const Group& play) {
        EXPECT_EQ(std::exchange(inTurn_, 0), actor);
        // Ownership is checked before the cards are removed, and the play is measured against the
        // old board before it becomes the new one.
        EXPECT_TRUE(hands_[actor].contain(play));
        EXPECT_NE(rules_.parseType(play), GroupType::Invalid);
        EXPECT_TRUE(board_.empty() || rules_.canBeat(board_, play)) << spell({board_, play});
        hands_[actor].remove(play);
        board_ = play;
    }

    void checkResult(const Frame& frame) {
        ++handsEnded;
        long long sum = 0;
        // The gains and losses of a hand must cancel out. Nobody may fall below zero, and the
        // cards shown must be the ones this referee still counts for the seat.
        for (const auto& [seat, hand] : hands_) {
            const std::string player = "players." + std::to_string(seat);
            sum += numberAt(frame, player + ".coin") - chipsBefore_[seat];
            EXPECT_GE(numberAt(frame, player + ".coin"), 0);
            EXPECT_NE(numberAt(frame, player + ".rank"), 0);
            const Cards shown =
                isMauBinh() ? rowsAt(frame, player + ".cards") : cardsAt(frame, player + ".cards");
            // Both sides go through `Group`, so the order in which the cards were sent doesn't
            // matter.
            EXPECT_EQ(Group(shown).getCards(), hand.getCards());
            EXPECT_FALSE(isMauBinh() && numberAt(frame, player + ".rank") == 4) << "foul: " << spell({hand});
        }
        EXPECT_EQ(sum, 0);
    }

    static Cards rowsAt(const Frame& frame, const std::string& path) {
        Cards all;
        // Kept in a variable because `getIf` returns a pointer into it, which the loop uses to its
        // end.
        const engine::Value rows = at(frame, path);
        for (const engine::Value& row : *rows.getIf<engine::ValueVector>())
            std::ranges::copy(cardsAt({.members = {{"row", row}}}, "row"), std::back_inserter(all));
        return all;
    }

    bool isMauBinh() const { return table_.game() == GameType::ChinesePoker; }

    Table& table_;
    const Logic& rules_;
    // By seat number. Set by the deal and reduced by each play.
    std::map<int, Group> hands_;
    std::map<int, long long> chipsBefore_;
    // Empty at the start of a round, when any valid play is allowed.
    Group board_;
    std::set<int> passed_;
    // The seat that may move, or 0 between a move and the next `Change`.
    int inTurn_ = 0;
};

class ComputerPlay : public HouseFixture {
protected:
    /// Returns how often each event came up.
    std::map<int, int> playAThousandHands(GameType game) {
        house->venue().dealer = dealShuffled;
        // A deque, because adding at its end doesn't move the referees already in it, and the
        // players' lines point to them.
        std::deque<Referee> referees;
        // Four tables with 250 hands each make the thousand. The table of three also counts aces.
        for (const int players : {4, 4, 3, 2}) {
            // Nobody may need the time-out, which is longer than all the hands together.
            Table& place = table(game, static_cast<int>(referees.size()) + 1);
            const TableSettings settings{
                .turnSeconds = 1'000'000, .maxPlayers = players, .countsAces = players == 3};
            place.arrange({.settings = settings, .computers = players, .playsAlone = true});
            const Referee& referee = referees.emplace_back(place);
            // Stops after 1000 minutes, or at the first failure, so that a stuck table can't hang
            // the test.
            for (int minute = 0; referee.handsEnded < 250 && minute < 1000 && !HasFailure(); ++minute)
                wait(60);
            EXPECT_GE(referee.handsEnded, 250);
            // The table has to be left before the referees are destroyed on return.
            sendHome(place);
        }

        std::map<int, int> counts;
        for (const Referee& referee : referees) {
            for (const auto& [event, count] : referee.eventCounts)
                counts[event] += count;
        }
        return counts;
    }

private:
    void sendHome(Table& place) {
        // Lets the running hand end while the referee still listens. Then the lines are cleared,
        // since they would outlive the referee they call.
        for (int second = 0; place.hand() && second < 600; ++second)
            wait(1);
        for (Player* player : place.players())
            player->line = nullptr;
        place.arrange({});
    }
};

TEST_F(ComputerPlay, TienLenHandsAllEndWithLegalPlaysAndNoChipsLost) {
    // Not const, because `operator[]` may insert. An event that never came up reads as 0 and fails
    // the check.
    auto counts = playAThousandHands(GameType::Thirteen);
    EXPECT_GT(counts[Event::InstantWin], 0);
    EXPECT_GT(counts[Event::Damage], 0);
}

TEST_F(ComputerPlay, DemLaHandsAllEndWithLegalPlaysAndNoChipsLost) {
    EXPECT_GT(playAThousandHands(GameType::ThirteenCounter)[Event::Damage], 0);
}

TEST_F(ComputerPlay, SamLocHandsAllEndWithLegalPlaysAndNoChipsLost) {
    auto counts = playAThousandHands(GameType::SamLoc);
    EXPECT_GT(counts[Event::InstantWin], 0);
    EXPECT_GT(counts[Event::BaoSam], 0);
    EXPECT_GT(counts[Event::BaoMot], 0);
}

TEST_F(ComputerPlay, MauBinhHandsAllEndWithoutAFoulAndNoChipsLost) {
    // The counts aren't needed here: the referee itself checks for fouls and lost chips.
    playAThousandHands(GameType::ChinesePoker);
}

}  // namespace
}  // namespace korvani::server
