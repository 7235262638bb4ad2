/*
 * Handles the two notices that the games share: the deal, which begins a hand, and the restore,
 * which rebuilds a table after a reconnection. The restore works in a fixed order: it stores the
 * room's limits, files and enters the table, seats the players and then gives back the player's
 * own hand. Its event comes last, when all of this is in place.
 */
#include "Classes/model/Events.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/net/ServerMessage.hpp"
#include "Classes/net/modules/Modules.hpp"
#include "Classes/net/modules/TableEntry.hpp"

namespace korvani {
namespace {

void startHand(GamerInfo& gamer) {
    gamer.setPlaying(true);
    gamer.setReady(false);
    gamer.setBinhDone(false);
    gamer.setDealCardsDone(false);
    gamer.setShowControl(false);
}

float secondsLeft(const ServerMessage& restore) {
    return static_cast<float>(restore.get<int>("timeOutRemaning"));
}

void restoreSeats(const ServerMessage& restore, TableInfo& table) {
    const std::vector<Card> board = restore.cards("onboardCards");
    const int seatInTurn = restore.number("curentPlayerIdx");
    restore.updateGamers(GamerUpdate::Notify, [&](int seat, GamerInfo& gamer) {
        table.addGamer(seat, &gamer);
        // The clocks are set to 0 first, and only the seat in turn gets time back. With
        // "curentPlayerIdx" 2 and "timeOutRemaning" 12, seat 2 gets 12 seconds and the others keep
        // 0.
        gamer.setCurrentTimeOut(0);
        gamer.setLastCards(board);
        gamer.clearRequireCards();
        // Leaves the callback for this player only; the remaining players are still handled.
        if (seat != seatInTurn)
            return;
        gamer.setCurrentTimeOut(secondsLeft(restore));
        gamer.setIsOnBaoSam(restore.get<bool>("onBaoSam"));
        gamer.setDealCardsDone(true);
        gamer.setShowControl(false);
    });
    lockSeats(restore, table);
    PositionManager::getInstance()->newGame();
}

void restoreMyHand(const ServerMessage& restore) {
    const std::vector<Card> hand = restore.cards("playerCards");
    // Without cards my record stays as `restoreSeats` left it, Sam flag and clock included.
    if (hand.empty())
        return;
    GamerInfo* const me = GamerManager::getInstance()->me();
    me->setCards(hand);
    me->setHandCards(hand);
    me->setIsOnBaoSam(restore.get<bool>("onBaoSam"));
    // Everybody decides on Sam at the same time, whoever is in turn.
    if (me->isOnBaoSam())
        me->setCurrentTimeOut(secondsLeft(restore));
}

}  // namespace

void Module::Game::init() {
    bindTableEvent(ModuleType::Game::Common::DealCards, onDealCards);
    bindEvent(ModuleType::Game::Common::ReConect, onReConect);
}

void Module::Game::onDealCards(const ServerMessage& deal, TableInfo& table) {
    GamerManager* const gamers = GamerManager::getInstance();
    for (GamerInfo* gamer : table.getGamers()) {
        // The reset comes before the message is applied, so it cannot wipe anything the deal
        // brings.
        startHand(*gamer);
        // The message is applied to my record alone; for the others an event tells that their
        // flags have changed.
        if (gamer == gamers->me())
            gamers->updateMe(deal.json());
        else
            event::UpdateGamerInfo.dispatch(gamer);
    }
    PositionManager::getInstance()->updateGamers();
    event::DealCards.dispatch();
}

void Module::Game::onReConect(const ServerMessage& restore) {
    storeRoomLimits(restore);
    GameTypeManager::getInstance()->setType(restore.game());
    // Files the table under its game and room, where `enterTable` looks for it next.
    TableManager::getInstance()->updateTableInfo(restore.game(), restore.room(), TableInfo(restore.json()));
    TableInfo* const table = enterTable(restore);
    if (!table)
        return;
    // Filing the table leaves its password out, as for the join.
    table->setPassword(restore.get<std::string>("password"));
    table->setRequireCards({});
    restoreSeats(restore, *table);
    restoreMyHand(restore);
    event::ReConect.dispatch();
}

}  // namespace korvani
