/*
 * Checks how the player's own cards are dealt, picked with the finger and laid out again after a
 * play. The fixture sits down in its constructor, so a test only has to deal before it touches a
 * card. Touches go through the engine's input, and the result is read in two ways that must agree:
 * the cards that stand raised on the screen and the selection that the seat reports. Selections
 * carry over from one gesture to the next within a test.
 */
#include "Classes/model/Events.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Director.hpp"
#include "tests/support/client/AtTable.hpp"

namespace korvani {
namespace {

using namespace test;
using namespace testing;

constexpr const char* Dealt = "3s 4s 5c 6d 7h 8s 9c Td Jh Qs Kc Ad 2h";

struct Hand : AtTable {
    Hand() { sit(); }

    /// One move of the finger to each card after the first.
    void swipe(const std::string& path) {
        const std::vector<Card> stops = cards(path);
        engine::input().beginTouch(gripOf(stops.front()));
        // A path of one card skips this loop and is a plain tap: the touch begins and ends on the
        // same spot.
        for (std::size_t i = 1; i < stops.size(); ++i)
            engine::input().moveTouch(gripOf(stops[i]));
        engine::input().endTouch(gripOf(stops.back()));
        // Gives the cards time to rise or sink before a test reads which ones are raised.
        wait(0.15f);
    }
};

TEST_F(Hand, TheDealGoesRoundInSeatOrderAndTheCardsWaveInSorted) {
    // The same thirteen cards as in Dealt, out of order, so the check at the end proves the
    // sorting.
    server.deal(ids("2h 3s Ad 4s Kc 5c Qs 6d Jh 7h Td 8s 9c"));
    const engine::Point deck = find("dealCardNode")->worldPosition();
    // From here each seat is looked at twice, 0.033 seconds apart: its first card is still on the
    // deck, then has left it. The second look at one seat is the first at the next, so the order
    // and the pace of the deal are both held.
    wait(0.015f);
    for (const std::string seat : {"botGamer", "leftGamer", "topGamer", "rightGamer"}) {
        const engine::Node* first = find(seat + "/dealCards/cardSprite1");
        EXPECT_LT((first->worldPosition() - deck).length(), 0.1) << seat;
        wait(0.033f);
        EXPECT_GT((first->worldPosition() - deck).length(), 0.1) << seat;
    }

    wait(3);
    select("3s");
    EXPECT_THAT(seating::me()->getSelectedCards(), IsEmpty()) << "touched during the wave";
    wait(1);
    EXPECT_EQ(cardsIn(MyHand), cards(Dealt));
    EXPECT_NEAR(spritesIn(MyHand).front()->worldPosition().x, 37.5, 0.01);
    EXPECT_NEAR(spritesIn(MyHand).back()->worldPosition().x, engine::windowSize().width - 37.5, 0.01);
    EXPECT_EQ(spritesIn("leftGamer/dealCards").size(), 1);
}

TEST_F(Hand, AFirstTurnThatOvertakesTheDealDoesNotStopIt) {
    server.deal(ids(Dealt));
    // The turn comes with no wait after the deal, while the cards are still on their way.
    newRound(Me);
    wait(4);
    select("3s");
    EXPECT_TRUE(canFire());
}

TEST_F(Hand, TapsToggleAndSwipesPaintByDirection) {
    deal(Dealt);
    // Each step starts from the selection the last one left. Swiping right raises cards and
    // swiping left lowers them: Ad Kc Qs takes Kc and Qs from the four, leaving Td Jh. The leap
    // from 3s to 6d also raises 4s and 5c in between.
    const std::pair<const char*, const char*> steps[] = {
        {"5c", "5c"},
        {"5c", ""},
        {"Td Jh Qs Kc", "Td Jh Qs Kc"},
        {"Ad Kc Qs", "Td Jh"},
        {"3s 6d", "3s 4s 5c 6d Td Jh"},
    };
    for (const auto& [path, selection] : steps) {
        swipe(path);
        EXPECT_EQ(raisedIn(MyHand), cards(selection)) << path;
        EXPECT_THAT(seating::me()->getSelectedCards(), UnorderedElementsAreArray(cards(selection))) << path;
    }
}

TEST_F(Hand, GoingBackOverASwipeUndoesIt) {
    deal(Dealt);
    swipe("5c 6d 7h 8s 9c 8s 7h");
    // The card the finger turns back to is lowered as well, so the return to 7h leaves only 5c and
    // 6d.
    EXPECT_EQ(raisedIn(MyHand), cards("5c 6d"));
    // Here the finger jumps from Kc to Td without touching Qs or Jh, and all four stay raised.
    swipe("Td Jh Qs Kc Td");
    EXPECT_EQ(raisedIn(MyHand), cards("5c 6d Td Jh Qs Kc")) << "a leap back changes the first card only";
}

TEST_F(Hand, AFingerThatLeavesTheRowTogglesWhatItComesBackTo) {
    deal(Dealt);
    const auto moveTo = [this](engine::Point to) {
        engine::input().moveTouch(to);
        wait(0.15f);
        return raisedIn(MyHand);
    };
    const engine::Point start = gripOf(card("5c"));
    const engine::Point aboveTheRow = start + engine::Point{0, 200};
    engine::input().beginTouch(start);
    EXPECT_EQ(moveTo(aboveTheRow), cards("5c"));
    // The row was left and entered again, so 5c toggles off; one point further right it toggles on
    // again.
    EXPECT_THAT(moveTo(start), IsEmpty()) << "back on the first card";
    EXPECT_EQ(moveTo(start + engine::Point{1, 0}), cards("5c")) << "on every move over it";
    engine::input().endTouch(start);
    wait(0.15f);
    EXPECT_EQ(raisedIn(MyHand), cards("5c"));

    // Coming back onto other cards, each toggles and then all that were touched follow the finger's way.
    const engine::Point from = gripOf(card("9c"));
    engine::input().beginTouch(from);
    EXPECT_EQ(moveTo(from + engine::Point{0, 200}), cards("5c 9c"));
    // Td lies between 9c and Jh but the finger never touched it, so it stays down.
    EXPECT_EQ(moveTo(gripOf(card("Jh"))), cards("5c 9c Jh")) << "to the right: selected";
    // 9c, Jh and 7h belong to this touch and go down together; 5c was raised by an earlier one and
    // stays.
    EXPECT_EQ(moveTo(gripOf(card("7h"))), cards("5c")) << "to the left: at rest, the three of them";
    engine::input().endTouch(gripOf(card("7h")));
    wait(0.15f);
    EXPECT_EQ(raisedIn(MyHand), cards("5c"));
    EXPECT_EQ(seating::me()->getSelectedCards(), cards("5c"));
}

TEST_F(Hand, ASelectionStaysWithItsCardsWhileOthersPlay) {
    deal("2h 3s Ad 4s Kc");
    select("4s Ad");
    play(Left, "5h");
    EXPECT_EQ(raisedIn(MyHand), cards("4s Ad"));
    EXPECT_EQ(seating::me()->getSelectedCards(), cards("4s Ad"));
}

TEST_F(Hand, AfterAPlayTheRestSinkAndCloseUp) {
    deal("3s 4s 5c 6d");
    select("5c");
    // The card played is not the one selected, and still the raised 5c has to sink with the rest.
    play(Me, "3s", "4s 5c 6d");
    EXPECT_EQ(cardsIn(OnTable), cards("3s"));
    EXPECT_EQ(cardsIn(MyHand), cards("4s 5c 6d"));
    EXPECT_THAT(raisedIn(MyHand), IsEmpty());
    EXPECT_EQ(spritesIn(MyHand)[0]->position().x, -50);

    // A card left raised at the end of a game must not leave anything raised in the next hand.
    select("6d");
    server.newGame();
    deal("7s 8s 9c Td");
    EXPECT_THAT(raisedIn(MyHand), IsEmpty());
}

}  // namespace
}  // namespace korvani
