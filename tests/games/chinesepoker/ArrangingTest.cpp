/*
 * Plays the part of a Chinese poker hand in which the player orders thirteen cards in rows of
 * three, five and five. The tests drive the scene by drags and taps, act the server's messages
 * through declare and compare, and then look at the cards, labels and buttons on show and at the
 * requests sent. A drop sends the whole hand, and Done locks it until it is taken back.
 * takeRequests hands over the requests and empties the list, so a step is judged on what it alone
 * has sent.
 */
#include "Classes/games/chinesepoker/cards/CSGroup.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "engine/input/Input.hpp"
#include "tests/games/chinesepoker/ChinesePokerTable.hpp"

namespace korvani::test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Arranging : ChinesePokerTable {
    // The request a drop should send: the thirteen ids in their new order, not the two cards
    // exchanged.
    Request swap(const std::string& hand) const {
        return server.move(Codes::SwapCards, {{"cards", ids(hand)}});
    }

    Request done(bool ready, const std::string& hand) const {
        return server.move(Codes::Done, {{"ready", ready}, {"cards", ids(hand)}});
    }

    // Plays the server's word that a seat is done or no longer is. For seat 1, the player's own,
    // this is what locks or frees the hand.
    void declare(int seat, bool done) {
        server.play(Codes::Done, {{"playerIdx", seat}, {"ready", done}});
        settle();
    }

    // Seat 2 is already done, so there is an opponent's state to restore too. An empty map
    // restores no cards.
    void reconnectAs(const Player& me, ValueMap hand) {
        Table table = tableOfFour();
        table.players = {me, {2, "an", {{"binhDone", true}}}};
        reconnect(table, std::move(hand));
        settle();
    }
};

TEST_F(Arranging, ADropExchangesTwoCardsAndSendsTheWholeHand) {
    sit();
    deal();
    EXPECT_EQ(cardsAt("botGamer"), cards(Ordinary));

    // Each drop starts from the hand the one before has left. The first stays within the middle
    // row, the second crosses from top to middle, the third from bottom to top.
    const struct {
        const char *from, *to, *hand;
    } drops[] = {
        {"9s", "2d", "3s 7d Ah  2d 9h 4c Jd 9s  Ks Kc Kd 5s 5h"},
        {"3s", "4c", "4c 7d Ah  2d 9h 3s Jd 9s  Ks Kc Kd 5s 5h"},
        {"5h", "Ah", "4c 7d 5h  2d 9h 3s Jd 9s  Ks Kc Kd 5s Ah"},
    };
    for (const auto& [from, to, hand] : drops) {
        // Taken before the drag, for the other card is to end up here.
        const Point start = placeOf(from)->worldPosition();
        sounds.clear();
        dragCard(from, to);
        EXPECT_EQ(cardsAt("botGamer"), cards(hand));
        EXPECT_EQ(litCardsAt("botGamer"), cards(hand));
        EXPECT_LT((placeOf(to)->worldPosition() - start).length(), 0.01f);
        EXPECT_THAT(server.takeRequests(), ElementsAre(swap(hand)));
        EXPECT_THAT(sounds, Contains(testing::EndsWith("sfx-swapcard.mp3")));
    }
}

TEST_F(Arranging, ACardDroppedOnTheFeltGoesHomeAndTheFeltItselfCannotBeDragged) {
    sit();
    deal();
    const Point home = placeOf("7d")->worldPosition();
    const Point felt = home + Point{100, 0};
    sounds.clear();

    // Were the felt draggable, this would be a drop on 7d and send a request.
    drag(felt, home);
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    drag(home, felt);
    settle();
    EXPECT_LT((placeOf("7d")->worldPosition() - home).length(), 0.01f);
    // The hand is sent although its order is unchanged; the missing sound tells this from an
    // exchange.
    EXPECT_THAT(server.takeRequests(), ElementsAre(swap(Ordinary)));
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(Arranging, ACardDroppedOnOneThatHasJustSlidHomeTakesItsPlaceWhichStaysPut) {
    sit();
    deal();
    const CardSprite* target = placeOf("7d");
    const Point home = target->position();
    const Point onItsHome = target->worldPosition();
    drag(onItsHome, onItsHome + Point{100, 0});
    // As quickly as a finger goes: its slide home is over before this drop.
    drag(placeOf("3s")->worldPosition(), onItsHome);
    // The hand now has 7d first and 3s second, yet the sprite has not moved: it keeps its place
    // and shows another card.
    EXPECT_FALSE(target->hasActions());
    EXPECT_EQ(target->position(), home);
    EXPECT_EQ(cardsAt("botGamer"), cards("7d 3s Ah  9s 9h 4c Jd 2d  Ks Kc Kd 5s 5h"));
}

TEST_F(Arranging, EveryDropNamesTheRowsAgain) {
    sit();
    deal();
    EXPECT_EQ(labelsAt("botGamer"), (Words{"nothing", "couple", "tripleCouple"}));
    // Ks leaves for the top, and the bottom row's 3s Kc Kd 5s 5h is two pairs.
    dragCard("Ks", "3s");
    EXPECT_EQ(labelsAt("botGamer"), (Words{"nothing", "couple", "2CoupleSingle"}));
    // With Ks Kc Ah on top, a pair of kings outranks the pair of nines below it, and a row may not
    // beat the next: all three labels turn bad.
    dragCard("Kc", "7d");
    EXPECT_EQ(labelsAt("botGamer"), (Words{"badGroup", "badGroup", "badGroup"}));
}

TEST_F(Arranging, ASpecialHandHasABannerInPlaceOfLabels) {
    // Three labels name the rows; a single one is the banner for the whole hand. Three sequences
    // earn one, but not when two of them are in suit, nor when the middle row, 8 to Q, outranks
    // the bottom, 4 to 8. Three rows of one suit each, thirteen different ranks and six pairs earn
    // theirs too; the pairs count across rows, as the 8s in the middle and the 8c at the bottom
    // show.
    const std::pair<const char*, Words> hands[] = {
        {"4s 4c 4d  5s 6c 7d 8h 9s  2h 5h 9h Jh Kh", {"triple", "sequence", "suitable"}},
        {"2s 5c 9d  7s 7c 7d 7h 3s  As Ac Ad Ah 4s", {"nothing", "foak", "foakAce"}},
        {"2s 3s 9d  3c 4c 6c 7c 8c  Th Jh Qh Kh Ah", {"nothing", "suitable", "upSequenceInSuit"}},
        {"3s 4c 5d  4s 5c 6d 7h 8s  8c 9d Th Js Qs", {"3SeqSprite"}},
        {"3s 4c 5d  4h 5h 6h 7h 8h  8c 9c Tc Jc Qc", {"nothing", "sequenceInSuit", "sequenceInSuit"}},
        {"3s 4c 5d  8c 9d Th Js Qs  4s 5c 6d 7h 8s", {"badGroup", "badGroup", "badGroup"}},
        {"3s 4s 5s  2d 5d 9d Jd Kd  6h 7h 8h 9h Th", {"3ComboSuitSprite"}},
        {"As Kc Qd  Jh 2s 4c 6d 8h  3s 5c 7d 9h Ts", {"dragonHeadSprite"}},
        {"As Ac 3d  4s 4c 6d 6h 8s  8c Td Th Qs Qc", {"6CoupleSprite"}},
    };
    sit();
    for (const auto& [hand, labels] : hands) {
        server.newGame();
        deal(hand);
        EXPECT_EQ(labelsAt("botGamer"), labels) << hand;
    }
}

TEST_F(Arranging, DoneShrinksAndLocksTheHandOnceTheServerAgreesAndCanBeTakenBack) {
    const std::string arranged = "4c 7d Ah  9s 9h 3s Jd 2d  Ks Kc Kd 5s 5h";
    sit();
    deal();
    dragCard("3s", "4c");
    server.takeRequests();
    const float width = placeOf("Ks")->worldBounds().size.width;

    tap("btnRangeDone");
    // The second tap, before any answer, sends nothing.
    tap("btnRangeDone");
    EXPECT_THAT(server.takeRequests(), ElementsAre(done(true, arranged)));
    declare(2, true);
    EXPECT_FALSE(find("btnReRange"));

    declare(1, true);
    EXPECT_FALSE(find("btnRangeDone"));
    EXPECT_LT(placeOf("Ks")->worldBounds().size.width, width);
    // Ignored while locked: the next request still carries the arranged hand.
    dragCard("Ks", "5h");
    tap("btnReRange");
    EXPECT_THAT(server.takeRequests(), ElementsAre(done(false, arranged)));

    declare(1, false);
    EXPECT_FLOAT_EQ(placeOf("Ks")->worldBounds().size.width, width);
    dragCard("3s", "4c");
    EXPECT_THAT(server.takeRequests(), ElementsAre(swap(Ordinary)));
}

TEST_F(Arranging, WhileItsDoneIsUnansweredTheHandTakesNoDragAndItComesBackIfNoAnswerComes) {
    const std::string arranged = "4c 7d Ah  9s 9h 3s Jd 2d  Ks Kc Kd 5s 5h";
    sit();
    deal();
    dragCard("3s", "4c");
    server.takeRequests();

    // Answered: what was on show when Done went is what the server compares.
    tap("btnRangeDone");
    dragCard("Ks", "5h");
    EXPECT_EQ(cardsAt("botGamer"), cards(arranged));
    EXPECT_THAT(server.takeRequests(), ElementsAre(done(true, arranged)));
    EXPECT_TRUE(find("btnRangeDone"));
    declare(1, true);
    EXPECT_TRUE(find("btnReRange"));

    // Refused, so never answered: once it is clear that no answer comes, the player arranges again.
    declare(1, false);
    wait(1);
    tap("btnRangeDone");
    server.takeRequests();
    // After two seconds the hand is still locked; a second later it is free.
    wait(2);
    dragCard("Ks", "5h");
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    wait(1);
    dragCard("Ks", "5h");
    EXPECT_THAT(server.takeRequests(), ElementsAre(swap("4c 7d Ah  9s 9h 3s Jd 2d  5h Kc Kd 5s Ks")));
    EXPECT_TRUE(find("btnRangeDone"));
}

TEST_F(Arranging, EachOpponentShowsWhetherHeIsDone) {
    sit();
    EXPECT_THAT(findAll("cardsState"), IsEmpty());
    deal();
    // Three, not four: the player's own seat shows no such state.
    EXPECT_EQ(findAll("cardsState/arranging").size(), 3);

    declare(3, true);
    EXPECT_TRUE(find("topGamer/cardsState/finished"));
    EXPECT_EQ(findAll("cardsState/arranging").size(), 2);
    declare(3, false);
    EXPECT_THAT(findAll("cardsState/finished"), IsEmpty());
}

TEST_F(Arranging, AnOnlookerSeesWhoTakesBackHisDone) {
    Table table = tableOfFour();
    table.players = {{1, "me"}, {2, "an", {{"playing", true}, {"binhDone", true}}}};
    sit(table);
    EXPECT_TRUE(find("leftGamer/cardsState/finished"));
    declare(2, false);
    EXPECT_TRUE(find("leftGamer/cardsState/arranging"));
}

TEST_F(Arranging, TheOwnSeatNeverSaysThatADonePlayerIsArranging) {
    reconnectAs({1, "me"}, {{"playerCards", ids(Ordinary)}, {"curentPlayerIdx", 1}});
    declare(1, true);
    EXPECT_FALSE(find("botGamer/cardsState/arranging"));
}

TEST_F(Arranging, TimeRunningOutInMidDragSendsTheCardHomeAndSparesTheNextHand) {
    sit();
    deal();
    const CardSprite* dragged = placeOf("7d");
    const Point home = dragged->position();
    const Point elsewhere = placeOf("Ks")->worldPosition();
    input().beginTouch(dragged->worldPosition());
    input().moveTouch(elsewhere);
    EXPECT_NE(dragged->position(), home);

    // The finger is still down when the comparison arrives; lifting it afterwards must send
    // nothing.
    compare({{1, "me"}});
    settle();
    input().endTouch(elsewhere);
    EXPECT_EQ(dragged->position(), home);
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    server.newGame();
    deal();
    dragCard("3s", "7d");
    EXPECT_THAT(server.takeRequests(), ElementsAre(swap("7d 3s Ah  9s 9h 4c Jd 2d  Ks Kc Kd 5s 5h")));
}

TEST_F(Arranging, AfterADragEachRowStillLiesOverTheOneAboveIt) {
    sit();
    deal();
    dragCard("3s", "Ah");
    compare({{1, "me"}});
    settle();
    Words rows;
    // Children are drawn in order, a later one over an earlier. The cast passes over children that
    // are not rows.
    for (const Node* child : find("botGamer/handCards")->children()) {
        if (dynamic_cast<const chinesepoker::CSGroup*>(child))
            rows.push_back(child->name());
    }
    EXPECT_EQ(rows, (Words{"top", "mid", "bot"})) << "in the order of drawing";
}

TEST_F(Arranging, AReconnectionRestoresTheHandAndTheTimeThatWasLeft) {
    reconnectAs({1, "me"}, {{"playerCards", ids(Ordinary)}, {"curentPlayerIdx", 1}, {"timeOutRemaning", 12}});
    EXPECT_EQ(cardsAt("botGamer"), cards(Ordinary));
    EXPECT_EQ(labelsAt("botGamer"), (Words{"nothing", "couple", "tripleCouple"}));
    EXPECT_TRUE(find("btnRangeDone"));
    EXPECT_TRUE(find("cardsState/finished"));

    // Twelve seconds were left: the bar is there after eleven and gone with the twelfth. The hand
    // can still be arranged after that, as the drag below shows.
    wait(11);
    EXPECT_TRUE(find("timerBar"));
    wait(1);
    EXPECT_FALSE(find("timerBar"));
    dragCard("3s", "7d");
    EXPECT_EQ(cardsAt("botGamer").front(), card("7d"));
}

TEST_F(Arranging, AComparisonThatOvertakesAReconnectionEndsTheArranging) {
    Table table = tableOfFour();
    table.players = {{1, "me", {{"playing", true}}}};
    server.restore(table, {{"playerCards", ids(Ordinary)}});
    GameScene::openScene(true)->runScene(false);
    // One frame, with no settle as in reconnectAs, so that the comparison finds the scene barely
    // open.
    frame();
    compare({{1, "me"}});
    wait(1);
    // Three lit cards, the top row, show that the comparison is under way and was not undone by
    // the restored hand.
    EXPECT_EQ(litCardsAt("botGamer"), cards("3s 7d Ah"));
    EXPECT_THAT(buttons(), testing::Not(Contains("Xếp lại")));
    EXPECT_FALSE(find("timerBar"));
}

TEST_F(Arranging, AnOnlookerWhoReconnectsHasNothingToArrange) {
    reconnectAs({1, "me", {{"playing", false}}}, {});
    EXPECT_THAT(cardsAt("botGamer"), IsEmpty());
    EXPECT_FALSE(find("btnRangeDone"));
    EXPECT_FALSE(find("timerBar"));
}

TEST_F(Arranging, AReconnectionOnceTheHandsAreComparedHasNothingToArrange) {
    // Done, already ranked and without a hand: the comparison is over for this player.
    reconnectAs({1, "me", {{"binhDone", true}, {"rank", WinnerRank::First}}}, {});
    EXPECT_FALSE(find("botGamer/handCards"));
    EXPECT_FALSE(find("btnReRange"));
    EXPECT_FALSE(find("timerBar"));
}

}  // namespace
}  // namespace korvani::test
