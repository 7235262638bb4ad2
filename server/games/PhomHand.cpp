/*
 * Lets everybody draw one card and discard one, all at the same time, under a single clock. A
 * player's stage is read from two things: whether his seat is in `drawn_`, and whether he holds a
 * card more than a full hand. Each discard or desertion checks if all who remain are through, and
 * the clock ends the hand for those who are not.
 */
#include "server/games/PhomHand.hpp"

#include <algorithm>

#include "Classes/net/Code.hpp"
#include "Classes/net/ModuleType.hpp"
#include "server/table/Table.hpp"

namespace korvani::server {
namespace {

using Event = struct ModuleType::Game::Phom;

constexpr double Thinking = 2;
constexpr double BeforeResult = 1;
constexpr double ResultOnShow = 2;

}  // namespace

void PhomHand::open() {
    isOpen_ = true;
    // One clock covers both moves, hence two turns' worth: 15 seconds a turn give 30.
    startClock(2 * table().settings().turnSeconds, [this] { end(); });
    for (Entrant* entrant : contenders()) {
        announce(*entrant, Event::StartEatOrGetCard);
        if (entrant->player->isComputer())
            think(*entrant, Thinking, [this, entrant] { draw(*entrant); });
        else if (isAbsent(*entrant))
            onAbsence(*entrant);
    }
}

// A draw counts once per seat and only after open(). A discard must name a card that the entrant
// holds, and come while he has one too many.
void PhomHand::onRequest(Entrant& entrant, const Request& request) {
    if (request.action == Event::PlayerGetCard && isOpen_ && !drawn_.contains(entrant.seat))
        return draw(entrant);

    const auto card = std::ranges::find(entrant.cards, request.number("card"), &Card::getIndex);
    if (request.action == Event::PlayerPlaceCard && mustDiscard(entrant) && card != entrant.cards.end())
        discard(entrant, *card);
}

void PhomHand::onResume(const Entrant& entrant) {
    // The Phom table rebuilds nothing from a restore, so it is dealt the same cards again.
    sendDeal(entrant);
    if (mustDiscard(entrant))
        askForDiscard(entrant);
}

void PhomHand::onAbsence(Entrant& absentee) {
    standIn(absentee, [this, &absentee] { playFor(absentee); });
}

// Takes up wherever he stopped: after a draw of his own, only the discard is left.
void PhomHand::playFor(Entrant& absentee) {
    if (isOpen_ && !drawn_.contains(absentee.seat))
        draw(absentee);
    if (mustDiscard(absentee))
        discard(absentee, absentee.cards.front());
}

bool PhomHand::mustDiscard(const Entrant& entrant) const {
    return static_cast<int>(entrant.cards.size()) > terms().handSize;
}

void PhomHand::draw(Entrant& entrant) {
    // The pile itself is not reduced, so the number of earlier drawers serves as the index: the
    // first gets card 0, the third card 2. It must be read before the seat is inserted.
    const Card card = pile().at(drawn_.size());
    drawn_.insert(entrant.seat);
    entrant.cards.push_back(card);

    tellMove(entrant, Event::PlayerGetCard, {}, {{"card", card.getIndex()}});
    askForDiscard(entrant);
    if (entrant.player->isComputer())
        think(entrant, Thinking, [this, &entrant] { discard(entrant, entrant.cards.front()); });
}

void PhomHand::askForDiscard(const Entrant& entrant) {
    announce(entrant, Event::StartPlaceCard);
}

// `card` is taken by value, because callers pass an element of the very vector that is erased
// from.
void PhomHand::discard(Entrant& entrant, Card card) {
    std::erase(entrant.cards, card);
    tellMove(entrant, Event::PlayerPlaceCard, {{"card", card.getIndex()}}, {});
    finishOnceAllDiscarded();
}

void PhomHand::finishOnceAllDiscarded() {
    const auto isDone = [this](const Entrant* one) {
        // Hand size alone would not do: before drawing, an entrant holds a full hand too, just as
        // he does after discarding.
        return drawn_.contains(one->seat) && !mustDiscard(*one);
    };
    if (std::ranges::all_of(contenders(), isDone))
        end();
}

void PhomHand::end() {
    finish(BeforeResult, Event::NormalWinEnd, ResultOnShow);
}

void PhomHand::tellMove(const Entrant& entrant, unsigned char event, const engine::ValueMap& members,
                        const engine::ValueMap& secrets) const {
    // The maker's frame carries his whole hand, so `entrant.cards` must be up to date before the
    // move is told.
    const engine::ValueMap own = joined(joined(members, secrets), {{"cards", idsOf(entrant.cards)}});
    for (const Player* player : table().players())
        table().send(*player, moveFrame(entrant, event, player == entrant.player ? own : members));
}

Frame PhomHand::moveFrame(const Entrant& entrant, unsigned char event, engine::ValueMap members) const {
    const engine::ValueMap body =
        joined(joined(std::move(members), entrant.player->describe()), table().address());
    return {table().zone(), event, {{"code", Code::Success}, {"body", body}}};
}

}  // namespace korvani::server
