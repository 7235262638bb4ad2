/*
 * Plays random people against one table in each of five games to show that no order of events
 * leaves a hand open or changes the sum of the chips. In each step one of five clients does
 * something, fitting or not, and a little time passes. After the last step everyone falls silent,
 * and the state of the table and the chips are checked.
 */
#include "Classes/rules/DeckUtils.hpp"
#include "tests/server/HouseFixture.hpp"

namespace korvani::server {
namespace {

/// People who join, leave, drop out and send any move at any moment.
class Chaos : public HouseFixture {
protected:
    void misbehave(Client& client, Table& place) {
        // One throw picks the action, and a case that doesn't apply falls through to the next.
        // With 5, someone offline signs in, someone online without a table joins, and someone
        // seated leaves.
        const int choice = dice.between(0, 99);
        if (choice < 2)
            house->disconnect(client.connection);
        else if (choice < 12 && !client.player().line)
            client.signIn(ModuleType::Author::Login);
        else if (!client.player().table)
            client.join(place);
        else if (choice < 13)
            client.leave();
        else if (choice < 15)
            client.kick(dice.between(0, 5));
        else if (choice < 17)
            client.set(Setting::MaxPlayer, dice.between(2, 4));
        else if (choice < 50)
            &client.player() == place.host() ? client.begin() : client.setReady();
        else
            makeAnyMove(client, place);
        // The replies aren't looked at, and over thousands of steps they would pile up.
        client.inbox.clear();
    }

    void makeAnyMove(Client& client, const Table& place) {
        // Someone who isn't in the hand draws from the whole deck, so moves out of place and cards
        // not held are tried too.
        Cards held = place.isPlaying(client.player()) ? place.hand()->entrantOf(client.player())->cards
                                                      : DeckUtils::getDeckCards();
        dice.shuffle(held);
        if (place.game() != GameType::ChinesePoker)
            held.resize(1);
        // 37 stands twice in the list and is therefore picked twice as often as the others.
        const int action = std::array{33, 34, 35, 37, 37, 43, 44}[dice.between(0, 6)];
        client.move(action, {{"cards", idsOf(held)}, {"card", held.front().getIndex()}, {"ready", true}});
    }

    Chance dice{7};
};

TEST_F(Chaos, NoOrderOfEventsBreaksATableOrLeavesAHandOpen) {
    using enum GameType;
    for (const GameType game : {Thirteen, ThirteenCounter, ChinesePoker, SamLoc, Phom}) {
        restart();
        Table& place = gather(game, 4, {.bet = 1, .turnSeconds = 10});
        // A fifth person for a table of at most four, so somebody can always be waiting for a
        // seat.
        signUp("latecomer");
        int hands = 0;
        // The comma counts the hand before the cards are dealt.
        house->venue().dealer = [&](const Table& table) { return ++hands, dealShuffled(table); };

        for (int step = 0; step < 6000; ++step) {
            misbehave(clients[dice.between(0, 4)], place);
            wait(dice.seconds(0, 0.8));
        }
        // Nobody acts any more, so an open hand has to end through its time-outs.
        wait(3600);

        long long chips = 0;
        for (const Client& client : clients)
            chips += client.player().chips;
        // Chips may only pass between the five people: none may appear or vanish.
        EXPECT_EQ(chips, 5 * config.startingChips);
        EXPECT_EQ(place.hand(), nullptr);
        // Guards against a run in which hardly a hand was dealt and the other checks prove little.
        EXPECT_GT(hands, 10);
    }
}

}  // namespace
}  // namespace korvani::server
