/*
 * Plays the rounds that the shedding games share: a leader opens, the others beat the board or
 * pass, and whoever played last leads again. giveTurn() starts a turn, play() or pass() closes it
 * and sets a short pause, and moveOn() then picks the next player or a new round. `inTurn_` is
 * null between turns, which keeps out moves sent twice, while `lastInTurn_` remembers where to go
 * on. The derived games choose how play begins and, in onPlayed(), when it ends.
 */
#include "server/games/SheddingHand.hpp"

#include <algorithm>

#include "Classes/net/ModuleType.hpp"
#include "server/computers/SheddingTactics.hpp"
#include "server/table/Table.hpp"

namespace korvani::server {
namespace {

using Event = struct ModuleType::Game::Thirteen;

// Pauses, in seconds, that let the client finish what it is showing.
constexpr double AfterMove = 0.5;
constexpr double AfterChop = 1.8;
constexpr double BeforeResult = 1.5;
constexpr double ResultOnShow = 5;
constexpr double Thinking = 1.2;

// `worth` is in bets, before the game's penalty factor.
struct Bomb {
    GroupType type;
    int worth;
};

/// In the order in which the client highlights them at the end of a hand.
constexpr Bomb Bombs[] = {{GroupType::DSequence4, 5}, {GroupType::Foak, 4}, {GroupType::DSequence3, 3}};

/// 1 for a black 2 and 2 for a red one.
int worthOfTwos(const Group& cards) {
    int worth = 0;
    for (const Card card : cards) {
        if (card.getRank() == RankType::Two)
            worth += card.getSuit().isRed() ? 2 : 1;
    }
    return worth;
}

// 0 also tells callers that the cards are no bomb.
int worthOfBomb(GroupType type) {
    const auto found = std::ranges::find(Bombs, type, &Bomb::type);
    return found == std::end(Bombs) ? 0 : found->worth;
}

// The hand must not be empty.
Card lowestCard(const Entrant& entrant) {
    return std::ranges::min(entrant.cards, {}, &Card::getIndex);
}

}  // namespace

SheddingHand::SheddingHand(Table& table, int penaltyFactor)
    : Hand(table), rules_(Logic::forGame(table.game())), penaltyFactor_(penaltyFactor) {}

void SheddingHand::scoreLastStanding() {
    for (Entrant* last : contenders())
        award(*last, WinnerRank::Win);
}

void SheddingHand::onRequest(Entrant& entrant, const Request& request) {
    if (&entrant != inTurn_)
        return;
    // The leader of a round has nothing to pass on, so he must play.
    if (request.action == Event::Pass && !board_.empty())
        return pass(entrant);

    const Group cards(cardsOf(request.numbers("cards")));
    if (request.action == Event::PlaceCards && isLegal(entrant, cards))
        play(entrant, cards);
}

void SheddingHand::onDesertion(Entrant& deserter) {
    // Shows the blows that remove() has just moved; contenders() no longer includes the deserter.
    showChips(contenders());
    if (contenders().size() < 2) {
        scoreLastStanding();
        end();
    } else if (&deserter == inTurn_) {
        inTurn_ = nullptr;
        // The card has left with him, and nobody else could meet the demand.
        requiredCard_ = {};
        after(AfterMove, [this] { moveOn(); });
    }
}

void SheddingHand::onAbsence(Entrant& absentee) {
    if (&absentee == inTurn_)
        standInOnTurn(absentee);
}

void SheddingHand::onResume(const Entrant& entrant) {
    // The restore frame has no place for the card that must be played.
    if (&entrant == inTurn_ && requiredCard_.isValid())
        send(entrant, Event::NewRound,
             {{"playerIdx", entrant.seat}, {"firstCard", requiredCard_.getIndex()}});
}

engine::ValueMap SheddingHand::publicState(const Entrant& entrant) const {
    return {{"isInTurn", &entrant == inTurn_}};
}

engine::ValueMap SheddingHand::turnState(const Entrant*) const {
    return {{"curentPlayerIdx", inTurn_ ? inTurn_->seat : -1}, {"onboardCards", idsOf(board_.getCards())}};
}

// The last winner leads if he is still in, with no card demanded. Otherwise the lowest card at the
// table decides, and must be part of the first play only if `mustPlayIt` is set.
void SheddingHand::leadFirstRound(bool mustPlayIt) {
    const std::vector<Entrant*> players = contenders();
    const auto champion = std::ranges::find(players, table().lastWinner(), &Entrant::player);
    if (champion != players.end())
        return leadRound(**champion);

    Entrant* leader = std::ranges::min(players, {}, [](Entrant* one) { return lowestCard(*one).getIndex(); });
    if (mustPlayIt)
        requiredCard_ = lowestCard(*leader);
    leadRound(*leader);
}

void SheddingHand::leadRound(Entrant& leader) {
    board_ = {};
    boardOwner_ = nullptr;
    choppedBets_ = 0;
    passed_.clear();
    announce(leader, Event::NewRound, {}, {{"firstCard", requiredCard_.getIndex()}});
    giveTurn(leader);
}

// The rank also ends the entrant's part in the hand: from here on contenders() and nextAfter()
// skip him.
void SheddingHand::award(Entrant& entrant, WinnerRank rank) {
    entrant.rank = rank;
    announce(entrant, Event::Win, {{"rank", rank}});
}

// Counts what is still held of 2s and bombs. With a factor of 3, a black 2 and four of a kind cost
// (1 + 4) * 3 = 15 bets.
int SheddingHand::leftOverBets(const Entrant& entrant) const {
    Group rest(entrant.cards);
    int worth = worthOfTwos(rest);
    for (const Bomb& bomb : Bombs) {
        for (const Group& found : rules_.getGroups(bomb.type, rest)) {
            // The groups were listed before the loop removed cards, so they may overlap. A card
            // that has gone into one bomb does not count in another.
            if (rest.contain(found)) {
                rest.remove(found);
                worth += bomb.worth;
            }
        }
    }
    return worth * penaltyFactor_;
}

void SheddingHand::scoreByCardsLeft(Entrant& winner) {
    award(winner, WinnerRank::Win);
    std::vector<Entrant*> losers = contenders();
    // Stable, so that losers with equally many cards keep their seat order.
    std::ranges::stable_sort(losers, {}, [](const Entrant* loser) { return loser->cards.size(); });

    int place = 1;
    for (Entrant* loser : losers) {
        const bool isFrozen = !hasPlayed(*loser);
        // A frozen loser uses up no place: the first of the others gets rank value 2 whoever comes
        // before him.
        award(*loser, isFrozen ? WinnerRank::Dead : static_cast<WinnerRank>(++place));
        // Somebody with 3 cards left, one of them a black 2, pays 3 + 3 = 6 bets at a factor of 3.
        const int bets = isFrozen ? terms().blow : static_cast<int>(loser->cards.size());
        transfer(*loser, winner, bets + leftOverBets(*loser));
    }
}

void SheddingHand::end() {
    inTurn_ = nullptr;
    finish(BeforeResult, Event::End, ResultOnShow);
}

void SheddingHand::open() {
    for (Entrant* entrant : contenders()) {
        // If several hold such a hand, the first in seat order wins.
        if (!rules_.getInstants(Group(entrant->cards)).empty())
            return winAtOnce(*entrant);
    }
    beginPlay();
}

void SheddingHand::winAtOnce(Entrant& winner) {
    // Set first, to keep the winner out of the loop below.
    winner.rank = WinnerRank::Win;
    for (Entrant* loser : contenders()) {
        loser->rank = WinnerRank::Dead;
        transfer(*loser, winner, terms().blow);
    }
    // The client ends the hand by itself on this frame.
    finish(0, Event::InstantWin, BeforeResult + ResultOnShow, {{"winPlayerIdx", winner.seat}});
}

void SheddingHand::giveTurn(Entrant& entrant) {
    // `lastInTurn_` outlives the turn: moveOn() counts on from it after `inTurn_` has been
    // cleared.
    inTurn_ = lastInTurn_ = &entrant;
    startClock(table().settings().turnSeconds, [this] { playForAbsentee(); });
    if (entrant.player->isComputer())
        think(entrant, Thinking, [this, &entrant] { playAsComputer(entrant); });
    else if (isAbsent(entrant))
        standInOnTurn(entrant);
}

void SheddingHand::moveOn() {
    Entrant* next = nextAfter(*lastInTurn_);
    // Without an owner nothing has been played: the leader deserted, and the next player opens in
    // his place.
    if (!boardOwner_)
        return leadRound(*next);
    if (next && next != boardOwner_) {
        announce(*next, Event::Change);
        return giveTurn(*next);
    }
    // Must come before nextAfter(), which skips those who have passed and would find nobody if all
    // had.
    passed_.clear();
    leadRound(boardOwner_->isIn() ? *boardOwner_ : *nextAfter(*boardOwner_));
}

void SheddingHand::playAsComputer(Entrant& computer) {
    // The clock may have ended the turn while the computer was thinking.
    if (&computer != inTurn_)
        return;
    tactics::Situation situation{Group(computer.cards), board_, requiredCard_, terms().handSize,
                                 isAlarming()};
    for (const Entrant* opponent : contenders()) {
        if (opponent != &computer)
            situation.shortestHand =
                std::min(situation.shortestHand, static_cast<int>(opponent->cards.size()));
    }

    const Group choice = tactics::choosePlay(rules_, situation);
    if (isLegal(computer, choice))
        play(computer, choice);
    else
        playForAbsentee();
}

// A leader cannot pass, so his lowest card is played alone. That also meets a demand for a
// required card, which is his lowest.
void SheddingHand::playForAbsentee() {
    if (board_.empty())
        play(*inTurn_, Group(lowestCard(*inTurn_)));
    else
        pass(*inTurn_);
}

/// He plays as a time-out would, at once.
void SheddingHand::standInOnTurn(Entrant& absentee) {
    standIn(absentee, [this, &absentee] {
        if (&absentee == inTurn_)
            playForAbsentee();
    });
}

// He must hold the cards, they must form a known type and include the required card if there is
// one, and they must beat the board unless it is empty.
bool SheddingHand::isLegal(const Entrant& entrant, const Group& cards) const {
    if (!Group(entrant.cards).contain(cards) || rules_.parseType(cards) == GroupType::Invalid)
        return false;
    if (requiredCard_.isValid() && !cards.contain(requiredCard_))
        return false;
    return board_.empty() || rules_.canBeat(board_, cards);
}

void SheddingHand::play(Entrant& entrant, const Group& cards) {
    // Cleared at once, so a second request during the pause is ignored.
    inTurn_ = nullptr;
    requiredCard_ = {};
    played_.insert(entrant.seat);
    std::erase_if(entrant.cards, [&](Card card) { return cards.contain(card); });
    announce(entrant, Event::PlaceCards, {{"cards", idsOf(cards.getCards())}},
             {{"handCards", idsOf(entrant.cards)}});

    // Needs the beaten cards and their owner, so it runs before the board changes.
    const bool isChop = chargeChop(entrant, cards);
    board_ = cards;
    boardOwner_ = &entrant;
    after(isChop ? AfterChop : AfterMove, [this] { moveOn(); });
    // Comes after the step is set: if the hand ends here, finish() replaces that step with its own
    // pause. The other way round, moveOn() would displace the result.
    onPlayed(entrant);
}

void SheddingHand::pass(Entrant& entrant) {
    inTurn_ = nullptr;
    passed_.insert(entrant.seat);
    announce(entrant, Event::Pass);
    after(AfterMove, [this] { moveOn(); });
}

// Only a bomb on a board with cards is a chop. At a factor of 1, four of a kind on a red 2 brings
// 2 bets; a DSequence4 on top of it then costs that chopper 2 + 4 = 6. If the owner is no longer
// in, the bets still add up, but nobody pays.
bool SheddingHand::chargeChop(Entrant& chopper, const Group& cards) {
    if (board_.empty() || worthOfBomb(rules_.parseType(cards)) == 0)
        return false;

    // Whoever is chopped in turn also hands on what he had just won.
    choppedBets_ += worthOf(board_) * penaltyFactor_;
    if (boardOwner_->isIn()) {
        transfer(*boardOwner_, chopper, choppedBets_);
        showChips({boardOwner_, &chopper});
    }
    return true;
}

void SheddingHand::showChips(const std::vector<Entrant*>& entrants) {
    engine::ValueMap players;
    for (Entrant* entrant : entrants) {
        // Taking `unshown` back to 0 keeps these chips from being told again in the result.
        players[std::to_string(entrant->seat)] =
            joined(entrant->player->describe(), {{"winCoin", std::exchange(entrant->unshown, 0)}});
    }
    broadcast(Event::Damage, {{"players", players}});
}

// `entrant` must be an element of `entrants_`, as its address gives the index. From index 2 of
// four, the search goes 3, 0, 1 and then 2, so he himself can be the answer. Null means that
// everybody is out or has passed.
Entrant* SheddingHand::nextAfter(const Entrant& entrant) {
    const std::size_t start = &entrant - entrants_.data();
    for (std::size_t step = 1; step <= entrants_.size(); ++step) {
        Entrant& next = entrants_[(start + step) % entrants_.size()];
        if (next.isIn() && !passed_.contains(next.seat))
            return &next;
    }
    return nullptr;
}

// A red and a black 2 together are worth 3.
int SheddingHand::worthOf(const Group& cards) const {
    return worthOfTwos(cards) + worthOfBomb(rules_.parseType(cards));
}

}  // namespace korvani::server
