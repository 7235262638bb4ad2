/*
 * Turns the events of a hand into what the table shows. A play flies from its seat, is recorded in
 * playArea_ and may set off a quake and banner; each landed card is then reported back and kept
 * there. An instant win, a new round, a reconnection and the end of a hand have handlers of their
 * own, which read the cards from the players' records. Those records must therefore be up to date
 * before an event is dispatched. manner_ supplies the differences between games.
 */
#include "Classes/table/board/SheddingBoard.hpp"

#include <algorithm>

#include "Classes/model/Events.hpp"
#include "Classes/rules/Logic.hpp"
#include "Classes/table/board/TestButtons.hpp"
#include "Classes/table/effects/EarthQuake.hpp"
#include "Classes/table/effects/ExplosionNode.hpp"
#include "Classes/table/seats/GamerNode.hpp"
#include "Classes/table/seats/Seating.hpp"
#include "Classes/ui/Widget.hpp"
#include "engine/scene/Director.hpp"

namespace korvani {

using namespace engine;
using seating::gamerAt;
using seating::me;

namespace {

constexpr float QuakeSecondsPerPoint = 0.1f;

}  // namespace

void SheddingBoard::onNewGame() {
    BoardFour::onNewGame();
    playArea_.clear();
}

void SheddingBoard::burst() {
    explosion_->runAnimation();
}

void SheddingBoard::onAssignMember(Members& members) {
    BoardFour::onAssignMember(members);
    TestButtons::assign(members);
    members.bind("explosion", explosion_);
    for (const auto& [type, fanfare] : manner_.fanfares) {
        // Several group types may share a banner, so a name is bound once. A std::map keeps
        // references to its values valid while more are added.
        if (fanfare.banner && !banners_.contains(fanfare.banner))
            members.bind(fanfare.banner, banners_[fanfare.banner]);
    }
}

void SheddingBoard::onResolveControlSelector(Selectors& selectors) {
    TestButtons::resolve(selectors);
}

void SheddingBoard::onLoaded() {
    BoardFour::onLoaded();
    playArea_.bind(playCardNode_);
    hideBanners();
    explosion_->setVisible(false);
}

void SheddingBoard::onEnter() {
    BoardFour::onEnter();
    event::PlayCards.listen(this, &SheddingBoard::onPlayCards);
    event::PlayCardDone.listen(this, [this](const CardSprite* card) { playArea_.keep(card); });
    event::InstantWin.listen(this, &SheddingBoard::onInstantWin);
    event::NewRound.listen(this, &SheddingBoard::onNewRound);
    event::UpdateHandCards.listen(this, &SheddingBoard::onUpdateHandCards);
    event::ReConectImpl.listen(this, &SheddingBoard::onReconnect);
    event::OnEndGame.listen(this, &SheddingBoard::onEndGame);
    event::OnWin.listen(this, [this](int seat, WinnerRank rank) {
        if (GamerNode* winner = seatAt(seat))
            winner->onWin(rank);
    });
}

bool SheddingBoard::fly(GamerNode* from, const std::vector<Card>& cards, bool beats) {
    // When no cards leave the seat, playArea_ must not count a play, or the one on top would be
    // beaten by nothing.
    if (!from->playCards(cards, playCardNode_->toWorld({}), PlayArea::Width))
        return false;
    // Read after playCards(), since it lists the cards that this call sent flying.
    playArea_.takeOff(from->getHandCards()->lastFlight(), beats);
    return true;
}

void SheddingBoard::celebrate(Fanfare fanfare) {
    // Run by the board, because a dialog may have paused the scene.
    run(act::on(director().runningScene(),
                EarthQuake::create(QuakeSecondsPerPoint * fanfare.quake, fanfare.quake)));
    if (!fanfare.banner)
        return;
    hideBanners();
    // at() throws for an unbound name, so the banner of any fanfare passed in, InstantFanfare
    // included, must also appear in manner_.fanfares.
    animation(banners_.at(fanfare.banner));
    burst();
}

void SheddingBoard::hideBanners() {
    for (const auto& [name, banner] : banners_)
        banner->setVisible(false);
}

void SheddingBoard::refreshMyHand() {
    const bool holdsCards = !me()->getCards().empty();
    botGamer()->setHandCards(me()->getCards());
    // With an empty hand and emptyHandLocks off, the touch setting stays as it was.
    if (holdsCards || manner_.emptyHandLocks)
        botGamer()->setTouchCards(holdsCards);
}

// Takes the first instant group that the rules find. Failing that, it goes through the fallback
// types in order and accepts a group that holds the hand's first card. The result is empty when
// nothing fits.
std::vector<Card> SheddingBoard::findInstantWin(const std::vector<Card>& cards) const {
    const Group hand(cards);
    if (const auto instants = Logic::getInstance()->getGroups(GroupType::Instant, hand); !instants.empty())
        return instants.front().getCards();
    for (const GroupType type : manner_.instantFallbacks) {
        for (const Group& group : Logic::getInstance()->getGroups(type, hand)) {
            if (group.contain(cards.front()))
                return group.getCards();
        }
    }
    return {};
}

std::vector<Card> SheddingBoard::findHighlights(const std::vector<Card>& cards) const {
    std::vector<Card> joined;
    Group kept;
    for (const GroupType type : manner_.highlights) {
        for (const Group& group : Logic::getInstance()->getGroups(type, Group(cards))) {
            // Without overlap, earlier groups win: if three sevens are kept, a run that uses one
            // of those sevens is skipped. With overlap, a shared card appears in the result more
            // than once.
            if (!manner_.highlightsOverlap &&
                std::ranges::any_of(group, [&](Card card) { return kept.contain(card); }))
                continue;
            kept.add(group);
            std::ranges::copy(group.getCards(), std::back_inserter(joined));
        }
    }
    return joined;
}

void SheddingBoard::onPlayCards(int seat) {
    const GamerInfo* player = gamerAt(seat);
    // A seat without a player, or a play that does not fly, ends here with no sound, fanfare or
    // change to the required cards.
    if (!player || !fly(seatAt(seat), player->getLastCards(), true))
        return;
    playSound(SoundId::PlayingCards);
    seatAt(seat)->setTouchCards(false);

    const GroupType type = Logic::getInstance()->parseType(Group(player->getLastCards()));
    if (manner_.fanfares.contains(type))
        celebrate(manner_.fanfares.at(type));
    if (seating::table())
        seating::table()->clearRequireCards();
}

void SheddingBoard::onInstantWin(int seat) {
    GamerInfo* winner = gamerAt(seat);
    if (winner) {
        const std::vector<Card> cards = findInstantWin(winner->getCards());
        // An instant win beats nothing, so the cards already on the table are neither greyed nor
        // lifted.
        fly(seatAt(seat), cards, false);
        // Done before OnEndGame goes out, because onEndGame() fans whatever the record still holds
        // and would show the winning cards a second time.
        winner->removeCards(cards);
        seatAt(seat)->onWin(WinnerRank::Win);
    }
    celebrate(InstantFanfare);
    for (const auto& [position, other] : seats_) {
        // Empty seats get no losing mark; if the winner is unknown, all seated players get it.
        if (gamerAt(position) && gamerAt(position) != winner)
            other->onWin(manner_.instantLoser);
        event::ShowEarnChip.dispatch(gamerAt(position));
    }
    event::OnEndGame.dispatch();
}

void SheddingBoard::onNewRound(int seat) {
    // Cards still flying from the old round will not stay when they land.
    playArea_.clear();
    event::ChangeTurn.dispatch(seat, true);
}

void SheddingBoard::onUpdateHandCards() {
    // Someone else may occupy the bottom position; the own cards must not be put in that seat.
    if (gamerAt(UIPosition::Bot) != me())
        return;
    refreshMyHand();
    // The selection is read back after the refresh, so that the record matches the hand on screen
    // before listeners hear of the change.
    me()->setSelectedCards(botGamer()->getHandCards()->getSelectCards());
    event::SelectCardsChange.dispatch();
}

void SheddingBoard::onReconnect() {
    restoreSeats();
    playArea_.lay(me()->getLastCards());
    refreshMyHand();
    botGamer()->getHandCards()->setVisible(true);
}

void SheddingBoard::onEndGame() {
    for (const auto& [position, seat] : seats_) {
        if (!gamerAt(position) || !seat->isVisible())
            continue;
        const std::vector<Card> cards = gamerAt(position)->getCards();
        // Depending on the game, a player who has shed everything gets an empty fan or none; there
        // is nothing to highlight either way.
        if (cards.empty() && !manner_.fansEmptyHands)
            continue;
        seat->showCards(cards);
        if (!cards.empty())
            seat->showHighLight(findHighlights(cards));
    }
}

}  // namespace korvani
