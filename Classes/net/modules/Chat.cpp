/*
 * Turns the chat, throw and kick notices of a table into events. The handlers look up the players
 * by the seats that the notice names, and drop it when one of them is not found. A kick has two
 * separate notices: `Kick` records the target with the admin, and `KickedOut` takes the player
 * from the table.
 */
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/model/TableInfo.hpp"
#include "Classes/net/ServerMessage.hpp"
#include "Classes/net/modules/Modules.hpp"

namespace korvani {
namespace {

using Codes = struct ModuleType::Chat;

void onMessage(const ServerMessage& notice, TableInfo& table) {
    GamerInfo* const sender = notice.gamerAt(table, "playerIdx");
    const auto text = notice.get<std::string>("message");
    if (sender && !text.empty())
        event::OnMessage.dispatch(sender, text);
}

void onThrow(const ServerMessage& notice, TableInfo& table) {
    const int item = notice.number("thingToThrough");
    const int cost = notice.number("costCoin");
    GamerInfo* const thrower = notice.gamerAt(table, "fromPlayerIdx");
    GamerInfo* const target = notice.gamerAt(table, "toPlayerIdx");
    // Absence has a marker of its own, so an item or a cost of 0 still counts as given.
    if (item == ServerMessage::Absent || cost == ServerMessage::Absent || !thrower || !target)
        return;
    // The thrower's record is brought up to date before the event, so listeners already see its
    // new values.
    notice.member("fromPlayer").updateGamer(GamerUpdate::Notify);
    event::ThrowItemEvent.dispatch(cost, static_cast<ThrowableItem>(item), thrower, target);
}

void onKickAccepted(const ServerMessage& notice, TableInfo& table) {
    GamerInfo* const me = GamerManager::getInstance()->me();
    GamerInfo* const target = notice.gamerAt(table, "kickPlayerIdx");
    // Other players at the table may get this notice too, but only an admin keeps a list of kicked
    // players here.
    if (!target || !me->isAdmin() || !notice.get<bool>("kick"))
        return;
    me->addKicked(target);
    event::OnGameKick.dispatch(target);
}

void onKickedOut(const ServerMessage& notice, TableInfo& table) {
    GamerInfo* const kicked = notice.gamerAt(table, "playerIdx");
    if (!kicked)
        return;
    table.removeGamer(kicked);
    kicked->resetPrevGameInfo();
    // Those who stay forget the kick, so no list goes on naming a player who has left.
    for (GamerInfo* gamer : table.getGamers())
        gamer->removeKicked(kicked);
    event::OnGameKickImpl.dispatch(kicked);
}

}  // namespace

void Module::Chat::init() {
    bindActions({Codes::Send, Codes::Throw, Codes::Kick});
    bindTableEvent(Codes::Send, onMessage);
    bindTableEvent(Codes::Throw, onThrow);
    bindTableEvent(Codes::Kick, onKickAccepted);
    // Bound as an event only: the server sends it, and this client has no such request.
    bindTableEvent(Codes::KickedOut, onKickedOut);
}

}  // namespace korvani
