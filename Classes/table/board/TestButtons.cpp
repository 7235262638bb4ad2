/*
 * Lets a hand be tried out locally by raising the events that the boards listen to. The table
 * Trials maps a button's layout name to its action; assign() uses the names to find and show or
 * hide the buttons, and resolve() uses them again to run the action on a click.
 */
#include "Classes/table/board/TestButtons.hpp"

#include <map>

#include "Classes/model/Events.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "engine/base/Random.hpp"
#include "engine/ui/ControlButton.hpp"

namespace korvani {

using namespace engine;
using seating::me;

namespace {

void playAtRandom(int seat) {
    std::vector<Card> cards = me()->getCards();
    // Keeps a card when its own draw is 1, so the size of the play varies and may be zero. This is
    // a copy; the player's hand keeps its cards.
    std::erase_if(cards, [](Card) { return random::between(0, 2) != 1; });
    // Must come before the event, whose handler reads the cards from this record.
    me()->setLastCards(cards);
    event::PlayCards.dispatch(seat);
}

void endGame(int) {
    me()->setWinChip(random::between(50, 1000));
    event::OnEndGame.dispatch();
}

void winAtRandom(int seat) {
    event::OnWin.dispatch(seat, WinnerRankHelper::getWinnerRank(random::between(-1, 5)));
}

/// What each button does, given the local player's seat.
const std::map<std::string, void (*)(int)> Trials{
    {"btnTestInTurn", [](int seat) { event::ChangeTurn.dispatch(seat, false); }},
    {"btnTestPassTurn", [](int seat) { event::OnPassTurn.dispatch(seat); }},
    {"btnTestPlaceCard", playAtRandom},
    {"btnTestDealCard", [](int) { event::DealCards.dispatch(); }},
    {"btnTestEndGame", endGame},
    {"btnTestNewRound", [](int seat) { event::NewRound.dispatch(seat); }},
    {"btnTestInstantWin", [](int seat) { event::InstantWin.dispatch(seat); }},
    {"btnTestDamage", [](int) {}},
    {"btnTestNewGame", [](int) { event::OnNewGame.dispatch(); }},
    {"btnTestWin", winAtRandom},
};

}  // namespace

void TestButtons::assign(Members& members) {
    for (const auto& [name, trial] : Trials) {
        ControlButton* button = nullptr;
        members.bind(name, button);
        // The pointer stays null if the layout being read did not supply this button.
        if (button)
            button->setVisible(TestThirteenBtn);
    }
}

void TestButtons::resolve(Selectors& selectors) {
    // One handler serves all the buttons. at() throws for a name missing from Trials, so layout
    // and table must agree.
    selectors.bind("onTestClicked",
                   [](ControlButton* sender) { Trials.at(sender->name())(seating::seatOf(me())); });
}

}  // namespace korvani
