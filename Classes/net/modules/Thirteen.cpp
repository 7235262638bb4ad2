/*
 * Applies the notices of a running Thirteen game to the gamers and the table and announces each
 * step through events. A new round names the leader and may require a card, a play replaces
 * everybody's last cards and lifts the table's requirement, and wins and the end settle ranks and
 * results. Whose turn it is lives in the gamers' own flags, which giveTurnTo() sets together.
 */
#include "Classes/model/Events.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/GamerInfo.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/model/TableInfo.hpp"
#include "Classes/net/ServerMessage.hpp"
#include "Classes/net/modules/Modules.hpp"

namespace korvani {
namespace {

using Codes = struct ModuleType::Game::Thirteen;

/// Null takes the turn from everybody.
void giveTurnTo(const GamerInfo* player) {
    for (const UIPosition position :
         UIPositionHelper::getUIPosition(GameTypeManager::getInstance()->getType())) {
        // Positions without a gamer are skipped. Comparing each gamer with the player sets one
        // flag and clears the others in the same pass, so the turn needs no separate step to take
        // it from its last holder.
        if (GamerInfo* const gamer = PositionManager::getInstance()->getGamerAt(position))
            gamer->setInTurn(gamer == player);
    }
}

void onInstantWin(const ServerMessage& notice, TableInfo&) {
    const int winner = notice.number("winPlayerIdx");
    if (winner == ServerMessage::Absent)
        return;
    notice.updateGamers(GamerUpdate::Notify);
    event::InstantWin.dispatch(winner);
}

void onNewRound(const ServerMessage& notice, TableInfo& table) {
    // An id outside 0 to 51 makes an invalid card, and the requirements then stay as they were.
    const Card required(notice.number("firstCard"));
    if (required.isValid())
        table.setRequireCards({required});

    GamerInfo* const leader = notice.seatedGamer();
    if (leader) {
        leader->setLastCards({});
        if (required.isValid())
            leader->setRequireCards({required});
    }
    // An unknown leader is null here, so nobody keeps the turn, yet NewRound still goes out.
    giveTurnTo(leader);
    event::NewRound.dispatch(notice.seat());
}

void onPass(const ServerMessage& notice, TableInfo&) {
    if (notice.namesSeat())
        event::OnPassTurn.dispatch(notice.seat());
}

void onChangeTurn(const ServerMessage& notice, TableInfo&) {
    if (!notice.namesSeat())
        return;
    giveTurnTo(notice.seatedGamer());
    event::ChangeTurn.dispatch(notice.seat(), false);
}

void onWin(const ServerMessage& notice, TableInfo&) {
    const WinnerRank rank = WinnerRankHelper::getWinnerRank(notice.get<int>("rank"));
    GamerInfo* const gamer = notice.seatedGamer();
    if (!gamer || rank == WinnerRank::None)
        return;
    gamer->setRank(rank);
    gamer->setInTurn(false);
    event::OnWin.dispatch(notice.seat(), rank);
}

void onDamage(const ServerMessage& notice, TableInfo&) {
    notice.updateGamers(GamerUpdate::Notify,
                        [](int, GamerInfo& gamer) { event::ShowEarnChip.dispatch(&gamer); });
}

}  // namespace

void Module::Game::Thirteen::init() {
    Game::init();
    bindActions({Codes::Pass, Codes::PlaceCards});
    bindTableEvent(Codes::InstantWin, onInstantWin);
    bindTableEvent(Codes::NewRound, onNewRound);
    bindTableEvent(Codes::Pass, onPass);
    bindTableEvent(Codes::Change, onChangeTurn);
    // The binding holds this, so the module must outlive it.
    bindTableEvent(Codes::PlaceCards, std::bind_front(&Thirteen::onPlaceCards, this));
    bindTableEvent(Codes::Win, onWin);
    bindTableEvent(Codes::End, std::bind_front(&Thirteen::onEnd, this));
    bindTableEvent(Codes::Damage, onDamage);
}

void Module::Game::Thirteen::onPlaceCards(const ServerMessage& notice, TableInfo& table) const {
    const std::vector<Card> played = notice.cards("cards");
    if (!notice.namesSeat() || played.empty())
        return;

    GamerInfo* const player = notice.seatedGamer();
    if (player)
        player->setCards(notice.cards("handCards"));
    // Each gamer of the table, the player included, now holds the played cards as the last ones,
    // until a later play replaces them or onNewRound() empties the leader's.
    for (GamerInfo* gamer : table.getGamers())
        gamer->setLastCards(played);
    table.clearRequireCards();
    event::PlayCards.dispatch(notice.seat());
    // The player is null when nobody is known at that seat, so afterPlay() must accept null.
    afterPlay(player, table);
}

void Module::Game::Thirteen::onEnd(const ServerMessage& notice, TableInfo&) const {
    notice.updateGamers(GamerUpdate::Notify, [this](int, GamerInfo& gamer) {
        gamer.setPlaying(false);
        event::ShowEarnChip.dispatch(&gamer);
        afterResult(gamer);
    });
    event::OnEndGame.dispatch();
}

}  // namespace korvani
