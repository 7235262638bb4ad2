/*
 * Translates the messages of Phom into its events. Replies to the player's own requests have a
 * result code and a body, so they are bound with `bindEvent`, and their handlers check both.
 * Notices about the table are bound with `bindTableEvent` and carry their data directly. Where a
 * message brings new player data, the records are updated before the event is raised.
 */
#include "Classes/model/Events.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/net/ServerMessage.hpp"
#include "Classes/net/modules/Modules.hpp"

namespace korvani {
namespace {

using Codes = struct ModuleType::Game::Phom;

void onStartPlaceCard(const ServerMessage& notice, TableInfo& table) {
    // Nothing but the turn is announced here, so the player is looked up at the table and no
    // record is changed.
    if (notice.namesSeat())
        event::phom::StartPlaceCard.dispatch(notice.gamerAt(table, "playerIdx"));
}

void onStartEatOrGetCard(const ServerMessage& notice, TableInfo& table) {
    if (!notice.namesSeat())
        return;
    // Only the seat in turn is checked. The player to eat from and the card are passed on as
    // found, so listeners have to expect a null player and `ServerMessage::Absent`.
    event::phom::StartEatOrGetCard.dispatch(notice.gamerAt(table, "playerIdx"),
                                            notice.gamerAt(table, "eatFromPlayerIdx"),
                                            notice.number("eatCard"));
}

/// The reply to a move carries the player who made it as its body.
void onMove(const zk::ZKEvent<GamerInfo*>* moved, const ServerMessage& reply) {
    const ServerMessage player = reply.body();
    // The record is touched only after both checks, so a refused move, or one from another table,
    // changes nothing and raises no event.
    if (reply.code() == Code::Success && player.currentTable())
        moved->dispatch(player.updateGamer(GamerUpdate::Quietly));
}

void onWin(const ServerMessage& notice, TableInfo&) {
    if (notice.namesSeat())
        event::phom::PlayerWin.dispatch(notice.updateGamer(GamerUpdate::Notify));
}

void onSwapCards(const ServerMessage& notice, TableInfo&) {
    // The hands of all players in the notice are replaced first, and then one event covers the
    // whole swap.
    notice.updateGamers(GamerUpdate::Quietly);
    event::phom::SwapCards.dispatch();
}

void onStartHaPhom(const ServerMessage& notice, TableInfo&) {
    if (notice.namesSeat())
        event::phom::StartHaPhom.dispatch(notice.updateGamer(GamerUpdate::Quietly));
}

void onStartSendCards(const ServerMessage& notice, TableInfo&) {
    event::phom::StartSendCardsToPhom.dispatch(notice.updateGamer(GamerUpdate::Quietly));
}

void onCardsSent(const ServerMessage& reply) {
    const ServerMessage body = reply.body();
    // This reply does not come with a table as the notices do, so the handler asks the body for
    // it.
    const TableInfo* const table = body.currentTable();
    if (reply.code() != Code::Success || !table || !body.namesSeat())
        return;
    // Sending cards concerns the sender and the owners of the sets that receive them, so the whole
    // list is updated and not one player alone.
    body.updateGamers(GamerUpdate::Quietly);
    event::phom::PlayerSendCardsToPhom.dispatch(body.gamerAt(*table, "playerIdx"));
}

// One handler serves the five endings; `type` is fixed when it is bound and tells listeners how
// the hand was won.
void onHandOver(PhomWinType type, const ServerMessage& notice, TableInfo&) {
    notice.updateGamers(GamerUpdate::Notify);
    event::phom::WinEnded.dispatch(type);
}

}  // namespace

void Module::Game::Phom::init() {
    using std::bind_front;

    // Binds the deal and the restore; the lines below add only what is special to Phom.
    Game::init();
    bindActions({Codes::PlayerPlaceCard, Codes::PlayerEatCard, Codes::PlayerGetCard, Codes::PlayerHaPhom,
                 Codes::PlayerSendCardToPhom});

    // Each of these four bindings fixes the event that its move raises: a successful reply to
    // `PlayerEatCard` runs `onMove` and ends in `event::phom::PlayerEatCard`. The events are held
    // by address, so they must live as long as the bindings.
    bindEvent(Codes::PlayerPlaceCard, bind_front(onMove, &event::phom::PlayerPlaceCard));
    bindEvent(Codes::PlayerEatCard, bind_front(onMove, &event::phom::PlayerEatCard));
    bindEvent(Codes::PlayerGetCard, bind_front(onMove, &event::phom::PlayerGetCard));
    bindEvent(Codes::PlayerHaPhom, bind_front(onMove, &event::phom::PlayerHaPhom));
    bindEvent(Codes::PlayerSendCardToPhom, onCardsSent);

    bindTableEvent(Codes::StartPlaceCard, onStartPlaceCard);
    bindTableEvent(Codes::StartEatOrGetCard, onStartEatOrGetCard);
    bindTableEvent(Codes::PlayerWin, onWin);
    bindTableEvent(Codes::SwapCard, onSwapCards);
    bindTableEvent(Codes::StartHaPhom, onStartHaPhom);
    bindTableEvent(Codes::StartSendCardToPhom, onStartSendCards);
    // From here on the bindings differ only in the `PhomWinType` they pass, so a new kind of
    // ending needs its own code and type but no new handler.
    bindTableEvent(Codes::UNormalWinEnd, bind_front(onHandOver, PhomWinType::UNormal));
    bindTableEvent(Codes::UTronWinEnd, bind_front(onHandOver, PhomWinType::UTron));
    bindTableEvent(Codes::UKhanWinEnd, bind_front(onHandOver, PhomWinType::UKhan));
    bindTableEvent(Codes::UDenWinEnd, bind_front(onHandOver, PhomWinType::UDen));
    bindTableEvent(Codes::NormalWinEnd, bind_front(onHandOver, PhomWinType::Normal));
}

}  // namespace korvani
