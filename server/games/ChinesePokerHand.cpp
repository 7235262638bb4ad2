/*
 * Plays a hand of Mau binh, in which everybody arranges his cards at the same time. `open` starts
 * the clock, and requests then reorder cards and mark seats as done or not done. Once all
 * contenders are done, fewer than two are left or the time is up, `compare` arranges the untouched
 * hands, scores each contender against every other, pays the totals and finishes the hand. Scoring
 * fills the points by seat that `result` later reports.
 */
#include "server/games/ChinesePokerHand.hpp"

#include <algorithm>

#include "Classes/net/ModuleType.hpp"
#include "Classes/rules/DeckUtils.hpp"
#include "server/computers/ChinesePokerTactics.hpp"
#include "server/games/Arrangement.hpp"
#include "server/table/Table.hpp"

namespace korvani::server {
namespace {

using Event = struct ModuleType::Game::ChinesePoker;

// These follow the row indices 0 to 2, so one array of points holds the three rows, then the aces
// at 3 and the total at 4.
enum Round { AceRound = Arrangement::RowCount, EndRound };

// How the Mau binh table reads the ranks.
constexpr WinnerRank Ordinary = WinnerRank::First;
constexpr WinnerRank SweptByAll = WinnerRank::Second;
constexpr WinnerRank Swept = WinnerRank::Third;
constexpr WinnerRank Foul = WinnerRank::Fourth;
constexpr WinnerRank Special = WinnerRank::Win;

constexpr double Thinking = 9;
constexpr double BeforeComparison = 1;
constexpr double RoundSeconds = 3.5;
constexpr double AfterComparison = 1.5;

}  // namespace

ChinesePokerHand::ChinesePokerHand(Table& table) : Hand(table) {
    rules_.setChiAce(table.settings().countsAces);
}

void ChinesePokerHand::open() {
    isOpen_ = true;
    startClock(table().settings().turnSeconds, [this] { compare(); });
    for (Entrant* entrant : contenders()) {
        if (entrant->player->isComputer())
            think(*entrant, Thinking, [this, entrant] { setDone(*entrant, true); });
        else if (isAbsent(*entrant))
            onAbsence(*entrant);
    }
    // A hand that opens with fewer than two contenders is compared at once and does not wait for
    // the clock.
    compareOnceAllDone();
}

// Swaps are ignored while the seat is done. `Done` brings the cards along and is accepted even
// then, so with "ready" unset it opens the seat for swaps again. Cards that are not exactly his
// own make either request void.
void ChinesePokerHand::onRequest(Entrant& entrant, const Request& request) {
    const Cards cards = cardsOf(request.numbers("cards"));
    if (request.action == Event::SwapCards && !done_.contains(entrant.seat))
        rearrange(entrant, cards);
    else if (request.action == Event::Done && rearrange(entrant, cards))
        setDone(entrant, request.flag("ready"));
}

// The one who left may have been the last that the others were waiting for.
void ChinesePokerHand::onDesertion(Entrant&) {
    compareOnceAllDone();
}

/// His last arrangement is done, or the house arranges an untouched hand.
void ChinesePokerHand::onAbsence(Entrant& absentee) {
    // The conditions are tested when the step runs, as the hand may be over by then or the player
    // done.
    standIn(absentee, [this, &absentee] {
        if (isOpen_ && !done_.contains(absentee.seat))
            setDone(absentee, true);
    });
}

engine::ValueMap ChinesePokerHand::publicState(const Entrant& entrant) const {
    return {{"binhDone", done_.contains(entrant.seat)}};
}

engine::ValueMap ChinesePokerHand::turnState(const Entrant* viewer) const {
    // There are no turns, but only the player in turn is given the time that remains.
    return {{"curentPlayerIdx", viewer && isOpen_ ? viewer->seat : -1}};
}

// The points are those that `score` has added up, so they mean something only once `compare` has
// run. Each row is sorted as a copy, which leaves the places in `entrant.cards` alone.
engine::ValueMap ChinesePokerHand::result(const Entrant& entrant) const {
    const Arrangement arrangement(rules_, entrant.cards);
    std::vector<std::vector<int>> rows;
    for (const Group& row : arrangement.rows()) {
        Cards cards = row.getCards();
        DeckUtils::sortCards(cards, rules_.getOrder());
        rows.push_back(idsOf(cards));
    }

    // The client clears "playing" itself, after the last round.
    const Points& points = points_.at(entrant.seat);
    return {{"cards", rows}, {"chiPoints", std::vector(points.begin(), points.end())}, {"playing", true}};
}

// Takes the same cards in any order and nothing else, so a client can neither bring in a card nor
// repeat one. Sending the order unchanged also marks the seat as arranged, which keeps the house
// from laying out those cards in `compare`.
bool ChinesePokerHand::rearrange(Entrant& entrant, const Cards& cards) {
    if (cards.size() != entrant.cards.size() || !std::ranges::is_permutation(cards, entrant.cards))
        return false;
    entrant.cards = cards;
    arranged_.insert(entrant.seat);
    return true;
}

void ChinesePokerHand::setDone(Entrant& entrant, bool done) {
    if (done)
        done_.insert(entrant.seat);
    else
        done_.erase(entrant.seat);
    // Announced first, so that the last player's `Done` goes out ahead of the comparison it may
    // set off.
    announce(entrant, Event::Done, {{"ready", done}});
    compareOnceAllDone();
}

void ChinesePokerHand::compareOnceAllDone() {
    const std::vector<Entrant*> players = contenders();
    const auto isDone = [this](const Entrant* entrant) { return done_.contains(entrant->seat); };
    if (isOpen_ && (players.size() < 2 || std::ranges::all_of(players, isDone)))
        compare();
}

void ChinesePokerHand::compare() {
    const std::vector<Entrant*> players = contenders();

    // The house arranges for the computer players, and for anybody who never touched a card.
    for (Entrant* entrant : players) {
        // A computer player is marked done without `rearrange`, so his seat is missing from
        // `arranged_` and he gets his layout here.
        if (!arranged_.contains(entrant->seat))
            entrant->cards = tactics::arrange(rules_, Group(entrant->cards));
    }
    // A loop of its own, because `score` reads the cards of all opponents and these must be final
    // before the first duel.
    for (Entrant* entrant : players)
        score(*entrant, players);
    pay(players);

    // The rounds are three rows, the aces if they count, and the total. With aces that makes 5 *
    // 3.5 + 1.5 = 19 seconds, without them 15.5.
    const int rounds = table().settings().countsAces ? 5 : 4;
    finish(BeforeComparison, Event::Compare, rounds * RoundSeconds + AfterComparison);
}

// Each pair is scored twice, once from either side, so the totals of all players add up to 0. The
// last round is not the sum of the others: it also holds sweeps and the value of special hands,
// which no row shows.
void ChinesePokerHand::score(Entrant& entrant, const std::vector<Entrant*>& players) {
    const Arrangement own(rules_, entrant.cards);
    Points& points = points_[entrant.seat];
    std::size_t sweeps = 0;
    for (const Entrant* opponent : players) {
        if (opponent == &entrant)
            continue;
        const Arrangement::Duel duel = own.against({rules_, opponent->cards}, table().settings().countsAces);
        for (int row = 0; row < Arrangement::RowCount; ++row)
            points[row] += duel.rows[row];
        points[AceRound] += duel.aces;
        points[EndRound] += duel.total;
        sweeps += duel.lostEveryRow;
    }

    // A special or foul hand keeps that rank even if it was swept. `SweptByAll` takes at least two
    // opponents: among four players, three sweeps earn it and two give `Swept`, as does the single
    // sweep between two players.
    if (own.isSpecial() || own.isFoul())
        entrant.rank = own.isSpecial() ? Special : Foul;
    else if (sweeps > 0)
        entrant.rank = sweeps > 1 && sweeps == players.size() - 1 ? SweptByAll : Swept;
    else
        entrant.rank = Ordinary;
}

/// Only the totals change hands, so nobody runs short of what he was about to win back.
void ChinesePokerHand::pay(const std::vector<Entrant*>& players) {
    // Works on a copy of the totals, because `result` still needs the points.
    std::map<const Entrant*, int> claims;
    for (const Entrant* entrant : players)
        claims[entrant] = points_.at(entrant->seat)[EndRound];

    for (Entrant* loser : players) {
        for (Entrant* winner : players) {
            // Positive only from somebody who still owes to somebody who is still owed. With
            // totals of -6, 2 and 4, the first pays 2 and then 4, and all claims end at 0.
            const int chi = std::min(-claims[loser], claims[winner]);
            if (chi <= 0)
                continue;
            transfer(*loser, *winner, chi);
            claims[loser] += chi;
            claims[winner] -= chi;
        }
    }
}

}  // namespace korvani::server
