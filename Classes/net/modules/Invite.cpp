/*
 * Receives the list of players who can be invited and the invitations from others. Both handlers
 * first bring the players named into the local records, so that their events can carry gamers and
 * not raw text.
 */
#include "Classes/model/Events.hpp"
#include "Classes/net/ServerMessage.hpp"
#include "Classes/net/modules/Modules.hpp"

namespace korvani {
namespace {

using Codes = struct ModuleType::Invite;

void onInvitablePlayers(const ServerMessage& notice) {
    std::vector<GamerInfo*> gamers;
    for (const std::string& player : JsonUtils::getChildJsonFromJsonByName(notice.json(), "players")) {
        // An entry that yields no gamer is skipped, and the rest are kept.
        if (GamerInfo* const gamer = ServerMessage(player).updateGamer(GamerUpdate::Notify))
            gamers.push_back(gamer);
    }
    // Raised for an empty list as well, so a listener learns that nobody can be invited.
    event::OnGetInvitablePlayers.dispatch(gamers);
}

void onInvitation(const ServerMessage& notice) {
    GamerInfo* const inviter = notice.member("invitePlayer").updateGamer(GamerUpdate::Notify);
    // The inviter's record is already updated here, even if the invitation is then dropped for
    // naming no table.
    if (!inviter || !notice.namesTable())
        return;
    event::OnInvite.dispatch(notice.game(), notice.room(), notice.tableId(), notice.get<long long>("betCoin"),
                             notice.get<std::string>("password"), inviter);
}

}  // namespace

void Module::Invite::init() {
    bindActions({Codes::Get, Codes::Send});
    bindEvent(Codes::Get, onInvitablePlayers);
    bindEvent(Codes::Received, onInvitation);
}

}  // namespace korvani
