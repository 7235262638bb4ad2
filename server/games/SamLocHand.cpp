/*
 * Puts a round of declarations before the shedding game and scores the hand differently once
 * somebody has declared Sam. The phase goes from Dealing through Declaring to Playing, and
 * closeDeclarations() makes the last change, whether the clock or the answers bring it about.
 * `declarer_` then decides who leads, what a play means and who pays.
 */
#include "server/games/SamLocHand.hpp"

#include <algorithm>

#include "Classes/net/ModuleType.hpp"
#include "server/computers/SheddingTactics.hpp"
#include "server/table/Table.hpp"

namespace korvani::server {
namespace {

using Event = struct ModuleType::Game::SamLoc;

constexpr double Thinking = 2.5;

/// The last answer stays on show for this long.
constexpr double AfterAnswers = 1;

}  // namespace

void SamLocHand::beginPlay() {
    phase_ = Phase::Declaring;
    startClock(table().settings().turnSeconds, [this] { closeDeclarations(); });
    for (Entrant* entrant : contenders()) {
        // Not to onlookers, whose clients would offer them the two buttons.
        send(*entrant, Event::StartBaoSam, {{"players", table().describePlayers()}});
        if (entrant->player->isComputer())
            think(*entrant, Thinking,
                  [this, entrant] { answer(*entrant, tactics::daresSam(rules(), Group(entrant->cards))); });
        else if (isAbsent(*entrant))
            declineFor(*entrant);
    }
}

void SamLocHand::onRequest(Entrant& entrant, const Request& request) {
    // Late or repeated answers are dropped in answer(). Nobody is in turn while declarations are
    // open, so the base class ignores cards sent too early.
    if (request.action == Event::BaoSam || request.action == Event::BoSam)
        answer(entrant, request.action == Event::BaoSam);
    else
        SheddingHand::onRequest(entrant, request);
}

void SamLocHand::onPlayed(Entrant& entrant) {
    // The declarer leads, so a play by anybody else means that he has been beaten. Either that or
    // his own last card settles the promise.
    if (declarer_ && (&entrant != declarer_ || entrant.cards.empty())) {
        scoreSam(entrant);
        end();
    } else if (entrant.cards.empty()) {
        scoreByCardsLeft(entrant);
        end();
    } else if (entrant.cards.size() == 1) {
        announce(entrant, Event::BaoMot);
    }
}

void SamLocHand::onDesertion(Entrant& deserter) {
    // Cleared before the base class acts, so that the others play on as in a hand without a
    // declaration.
    if (&deserter == declarer_)
        declarer_ = nullptr;
    SheddingHand::onDesertion(deserter);
    // He may have been the only one whose answer was awaited.
    if (phase_ == Phase::Declaring && !isOver())
        closeOnceAllAnswered();
}

void SamLocHand::onAbsence(Entrant& absentee) {
    if (phase_ == Phase::Declaring)
        declineFor(absentee);
    else
        SheddingHand::onAbsence(absentee);
}

engine::ValueMap SamLocHand::publicState(const Entrant& entrant) const {
    return joined(SheddingHand::publicState(entrant), {{"baoSamStatus", answerOf(entrant)}});
}

engine::ValueMap SamLocHand::turnState(const Entrant* viewer) const {
    return joined(SheddingHand::turnState(viewer), {{"onBaoSam", phase_ == Phase::Declaring}});
}

SamLocHand::Answer SamLocHand::answerOf(const Entrant& entrant) const {
    if (&entrant == declarer_)
        return Answer::Declared;
    // Once play has begun, those who stayed silent count as having declined.
    return phase_ == Phase::Playing || declined_.contains(entrant.seat) ? Answer::Declined : Answer::None;
}

void SamLocHand::answer(Entrant& entrant, bool declares) {
    // The first declaration shuts out all later answers, and a refusal cannot be taken back.
    if (phase_ != Phase::Declaring || declarer_ || answerOf(entrant) != Answer::None)
        return;
    if (declares)
        declarer_ = &entrant;
    else
        declined_.insert(entrant.seat);
    announce(entrant, declares ? Event::BaoSam : Event::BoSam, {{"players", table().describePlayers()}});
    closeOnceAllAnswered();
}

/// As his silence would, at once.
void SamLocHand::declineFor(Entrant& absentee) {
    standIn(absentee, [this, &absentee] { answer(absentee, false); });
}

void SamLocHand::closeOnceAllAnswered() {
    const auto hasDeclined = [this](const Entrant* entrant) { return declined_.contains(entrant->seat); };
    // Replaces the answer clock: a declaration after 4 seconds closes the phase at 5, however long
    // the others still had.
    if (declarer_ || std::ranges::all_of(contenders(), hasDeclined))
        after(AfterAnswers, [this] { closeDeclarations(); });
}

void SamLocHand::closeDeclarations() {
    phase_ = Phase::Playing;
    broadcast(Event::EndBaoSam, {{"players", table().describePlayers()},
                                 {"baoSamPlayerIdx", declarer_ ? declarer_->seat : -1}});
    if (declarer_)
        leadRound(*declarer_);
    else
        leadFirstRound(false);
}

// With four still in and chips enough, a blocked declarer pays three blows, one to each opponent,
// and a successful one collects three. Each award() takes its entrant out of contenders(), so the
// loop meets only the remaining players.
void SamLocHand::scoreSam(Entrant& winner) {
    const bool isBlocked = &winner != declarer_;
    if (isBlocked) {
        // The blocker is paid first, in case the chips do not go round.
        award(*declarer_, WinnerRank::DenLang);
        transfer(*declarer_, winner, terms().blow);
    }
    award(winner, WinnerRank::Win);
    for (Entrant* other : contenders()) {
        if (isBlocked) {
            transfer(*declarer_, *other, terms().blow);
            award(*other, WinnerRank::Draw);
        } else {
            transfer(*other, winner, terms().blow);
            award(*other, WinnerRank::Dead);
        }
    }
}

}  // namespace korvani::server
