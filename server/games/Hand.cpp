/*
 * Runs a hand from the deal to the stored and shown result, and leaves the moves to the derived
 * games through virtual hooks. Requests, departures and lost connections reach those hooks only
 * while the player is still in and the hand is not over. A single step timer drives the hand, so
 * setting a step drops the one it was waiting for, while each seat can have a thought of its own
 * running beside it. transfer() keeps the tallies, finish() closes the hand, and the result
 * appears once both its pause and the storing in the ledger are behind it.
 */
#include "server/games/Hand.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Classes/net/ModuleType.hpp"
#include "server/Venue.hpp"
#include "server/games/ChinesePokerHand.hpp"
#include "server/games/PhomHand.hpp"
#include "server/games/SamLocHand.hpp"
#include "server/games/ThirteenHand.hpp"
#include "server/table/Table.hpp"

namespace korvani::server {
namespace {

/// A move made as the client's bar runs out still arrives in time.
constexpr double GraceSeconds = 1;

/// How long the house waits before it moves for a player whose connection has gone: a client that
/// reconnects at once keeps its turn.
constexpr double StandInSeconds = 3;

constexpr int ExperienceForPlaying = 1;
constexpr int ExperienceForWinning = 3;

std::unique_ptr<Hand> create(Table& table) {
    switch (table.game()) {
        case GameType::Thirteen: return std::make_unique<ThirteenHand>(table);
        case GameType::ThirteenCounter: return std::make_unique<ThirteenCounterHand>(table);
        case GameType::ChinesePoker: return std::make_unique<ChinesePokerHand>(table);
        case GameType::SamLoc: return std::make_unique<SamLocHand>(table);
        // A game without a case of its own is dealt as Phom.
        default: return std::make_unique<PhomHand>(table);
    }
}

}  // namespace

// The first step is set here and not in the constructor, because open() is virtual and needs the
// finished derived object. The step holds the hand's plain address, which stays the same when the
// unique_ptr goes to the caller.
std::unique_ptr<Hand> Hand::deal(Table& table) {
    std::unique_ptr<Hand> hand = create(table);
    for (const Entrant& entrant : hand->entrants_)
        hand->sendDeal(entrant);
    hand->after(hand->terms().dealSeconds, [dealt = hand.get()] { dealt->open(); });
    return hand;
}

// Each player takes the front of what is left: with 13 cards a hand, the second gets cards 13 to
// 25 of the deck, counted from 0. The deck must therefore hold a full hand for everybody. Pointers
// to entrants are kept during play, so `entrants_` must not grow or shrink afterwards.
Hand::Hand(Table& table) : table_(table), pile_(table.venue().dealer(table)) {
    for (Player* player : table.players()) {
        const auto rest = pile_.begin() + terms().handSize;
        entrants_.push_back({table.seatOf(*player), player, Cards(pile_.begin(), rest)});
        pile_.erase(pile_.begin(), rest);
    }
}

const Entrant* Hand::entrantOf(const Player& player) const {
    const auto found = std::ranges::find(entrants_, &player, &Entrant::player);
    return found == entrants_.end() || found->hasLeft ? nullptr : &*found;
}

// Goes by rank alone, so a winner who has left since is still found.
const Player* Hand::winner() const {
    const auto found = std::ranges::find_if(entrants_, [](const Entrant& entrant) {
        return entrant.rank == WinnerRank::First || entrant.rank == WinnerRank::Win;
    });
    return found == entrants_.end() ? nullptr : found->player;
}

void Hand::handle(const Player& player, const Request& request) {
    if (Entrant* entrant = find(player); entrant && entrant->isIn() && !over_)
        onRequest(*entrant, request);
}

void Hand::remove(const Player& player) {
    Entrant* entrant = find(player);
    if (!entrant)
        return;
    // Must be read before `hasLeft` is set, since isIn() depends on it.
    const bool deserts = entrant->isIn() && !over_;
    entrant->hasLeft = true;
    // Whoever leaves between the storing and the showing of the result would see neither.
    if (isStored_ && showResult_)
        player.send(player.updateNotice());
    if (!deserts)
        return;

    thoughts_.erase(entrant->seat);
    // The deserter is no longer among the contenders, so he does not pay himself. Blows are paid
    // in seat order, and the last opponents may get less when his chips run out.
    for (Entrant* opponent : contenders())
        transfer(*entrant, *opponent, terms().blow);
    player.send(player.updateNotice());
    // Comes last, because the game may end the hand here and must find the blows already paid.
    onDesertion(*entrant);
}

void Hand::dropOut(const Player& player) {
    if (Entrant* entrant = find(player); entrant && entrant->isIn() && !over_)
        onAbsence(*entrant);
}

engine::ValueMap Hand::describe(const Player& player) const {
    const Entrant* entrant = entrantOf(player);
    if (!entrant || over_)
        return {};
    return joined(publicState(*entrant), {{"playing", true}, {"rank", entrant->rank}});
}

engine::ValueMap Hand::restoreState(const Player& player) const {
    if (over_)
        return {};
    const Entrant* viewer = entrantOf(player);
    return joined(turnState(viewer), {{"playerCards", idsOf(viewer ? viewer->cards : Cards())},
                                      {"timeOutRemaning", secondsLeft()}});
}

void Hand::resume(const Player& player) {
    if (const Entrant* entrant = entrantOf(player); entrant && !over_)
        onResume(*entrant);
}

// A hand that finish() has closed stores itself, so it is left alone here. Otherwise only entrants
// whose chips changed are recorded, without experience, and nothing is shown afterwards.
void Hand::storeSoFar() {
    if (std::exchange(over_, true))
        return;
    std::vector<Roster::Outcome> outcomes;
    for (const Entrant& entrant : entrants_) {
        if (entrant.won != 0)
            outcomes.push_back({entrant.player, entrant.won, 0});
    }
    if (!outcomes.empty())
        table_.venue().ledger.record(std::move(outcomes), {});
}

// If the ledger has not answered yet, its callback shows the result as soon as it does.
void Hand::showStoredResult() {
    hasPaused_ = true;
    showResultIfDue();
}

engine::ValueMap Hand::result(const Entrant& entrant) const {
    return {{"cards", idsOf(entrant.cards)}};
}

Terms Hand::terms() const {
    return termsOf(table_.game());
}

// The list is a snapshot: giving out ranks while walking through it does not disturb the loop, but
// the next call leaves those entrants out.
std::vector<Entrant*> Hand::contenders() {
    std::vector<Entrant*> in;
    for (Entrant& entrant : entrants_) {
        if (entrant.isIn())
            in.push_back(&entrant);
    }
    return in;
}

void Hand::after(double seconds, std::function<void()> step) {
    step_ = table_.venue().timeline.after(seconds, std::move(step));
}

// With 20 seconds the clients count down to 0 at 20, and `onTimeOut` runs at 21. The clock is the
// hand's step too, so a move that sets the next step also stops the clock.
void Hand::startClock(double seconds, std::function<void()> onTimeOut) {
    clockEnd_ = table_.venue().timeline.now() + seconds;
    after(seconds + GraceSeconds, std::move(onTimeOut));
}

// Rounds up: 7.2 seconds are told as 8, and the grace second, when the difference is negative, as
// 1.
int Hand::secondsLeft() const {
    // To the client, no time left means that it is not the player's turn.
    return static_cast<int>(std::ceil(std::max(1.0, clockEnd_ - table_.venue().timeline.now())));
}

// The length varies by chance: 2.5 seconds become 1.5 to 3.5. A seat has one thought at a time,
// and a new one replaces the old.
void Hand::think(const Entrant& computer, double seconds, std::function<void()> act) {
    Venue& venue = table_.venue();
    thoughts_[computer.seat] = venue.timeline.after(venue.chance.seconds(0.6, 1.4) * seconds, std::move(act));
}

bool Hand::isAbsent(const Entrant& entrant) {
    return !entrant.player->isComputer() && !entrant.player->line;
}

void Hand::standIn(Entrant& absentee, std::function<void()> act) {
    // A client that signs in again on its connection is gone for no time at all.
    thoughts_[absentee.seat] =
        table_.venue().timeline.after(StandInSeconds, [&absentee, act = std::move(act)] {
            // Asked only when the time comes, as he may have come back or received a rank
            // meanwhile. finish() clears the thoughts, so a hand it has closed does not get here.
            if (isAbsent(absentee) && absentee.isIn())
                act();
        });
}

void Hand::send(const Entrant& entrant, unsigned char event, engine::ValueMap members) {
    table_.send(*entrant.player, table_.notice(table_.zone(), event, std::move(members)));
}

void Hand::sendDeal(const Entrant& entrant) {
    const engine::Value cards = idsOf(entrant.cards);
    send(entrant, ModuleType::Game::Common::DealCards,
         joined(entrant.player->describe(), {{"cards", cards}, {"handCards", cards}}));
}

void Hand::announce(const Entrant& actor, unsigned char event, const engine::ValueMap& members,
                    const engine::ValueMap& secrets) {
    const Frame frame = table_.notice(table_.zone(), event, joined(members, {{"playerIdx", actor.seat}}));
    for (const Player* player : table_.players()) {
        const bool isActor = player == actor.player;
        table_.send(*player, isActor ? Frame{frame.module, event, joined(frame.members, secrets)} : frame);
    }
}

void Hand::broadcast(unsigned char event, engine::ValueMap members) {
    table_.broadcast(table_.notice(table_.zone(), event, std::move(members)));
}

// What moves is capped by the payer's chips: 5 bets of 100 from somebody with 320 move 320, and a
// payer at or below zero pays nothing. Both sides change by the same amount, so the tallies of a
// hand add up to zero.
void Hand::transfer(Entrant& payer, Entrant& payee, int bets) {
    const long long chips = std::min(bets * table_.settings().bet, std::max(0LL, payer.player->chips));
    for (const auto& [entrant, change] : {std::pair(&payer, -chips), std::pair(&payee, chips)}) {
        entrant->player->chips += change;
        entrant->won += change;
        entrant->unshown += change;
    }
}

void Hand::finish(double pause, unsigned char event, double showSeconds, engine::ValueMap members) {
    // Set first, so that handle() turns away requests during the pause and the show.
    over_ = true;
    thoughts_.clear();
    // Built now but run later, so it skips those who leave in between. `unshown` holds only what
    // no earlier frame told: of 800 won with 300 shown at a chop, it reports 500.
    showResult_ = [this, event, showSeconds, members = std::move(members)] {
        engine::ValueMap players;
        for (const Entrant& entrant : entrants_) {
            if (entrant.hasLeft)
                continue;
            const engine::ValueMap outcome{{"rank", entrant.rank}, {"winCoin", entrant.unshown}};
            players[std::to_string(entrant.seat)] =
                joined(joined(result(entrant), outcome), table_.describe(*entrant.player));
        }
        broadcast(event, joined(members, {{"players", players}}));
        table_.clearAfter(showSeconds);
    };
    after(pause, [this] {
        hasPaused_ = true;
        showResultIfDue();
    });
    // Comes last: if the ledger answers at once, `showResult_` is already in place.
    store();
}

Entrant* Hand::find(const Player& player) {
    return const_cast<Entrant*>(entrantOf(player));
}

// Records everybody who was dealt in, leavers included, since their blows count as well.
// Experience goes by chips, not rank: a winner who collected nothing gets the 1 for playing.
void Hand::store() {
    std::vector<Roster::Outcome> outcomes;
    for (const Entrant& entrant : entrants_) {
        const int experience = entrant.hasLeft   ? 0
                               : entrant.won > 0 ? ExperienceForWinning
                                                 : ExperienceForPlaying;
        entrant.player->experience += experience;
        outcomes.push_back({entrant.player, entrant.won, experience});
    }
    table_.venue().ledger.record(std::move(outcomes), [this] {
        isStored_ = true;
        // Those who have left will not see the result.
        for (const Entrant& entrant : entrants_) {
            if (entrant.hasLeft)
                entrant.player->send(entrant.player->updateNotice());
        }
        showResultIfDue();
    });
}

void Hand::showResultIfDue() {
    if (isStored_ && hasPaused_ && showResult_)
        std::exchange(showResult_, {})();
}

}  // namespace korvani::server
