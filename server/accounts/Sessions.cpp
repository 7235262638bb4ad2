#include "server/accounts/Sessions.hpp"

#include <algorithm>

#include "Classes/model/types/AccountType.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/net/ModuleType.hpp"
#include "engine/base/Limits.hpp"
#include "server/Venue.hpp"
#include "server/base/Words.hpp"
#include "server/table/Table.hpp"

namespace korvani::server {
namespace {

constexpr std::size_t ShortestName = 5;

Identity identityIn(const Request& request) {
    return {request.text("playerType"), request.text("socialId")};
}

bool isPlausible(const Identity& identity) {
    return !identity.id.empty() && identity.id.size() <= engine::limits::SocialIdBytes &&
           std::ranges::count(AccountUtils::getTypes(), identity.provider, AccountUtils::getName) > 0;
}

/// Anything else would be an address that the other players' clients download from.
bool isBuiltInAvatar(const std::string& avatar) {
    for (int number = 1; number <= AvatarCount; ++number) {
        if (avatar == std::to_string(number))
            return true;
    }
    return false;
}

}  // namespace

Player* Sessions::playerOn(ConnectionId connection) const {
    const auto found = players_.find(connection);
    return found == players_.end() ? nullptr : found->second;
}

ConnectionId Sessions::connectionOf(const Player& player) const {
    const auto found =
        std::ranges::find_if(players_, [&](const auto& entry) { return entry.second == &player; });
    return found == players_.end() ? 0 : found->first;
}

void Sessions::handle(ConnectionId connection, const Request& request) {
    switch (request.action) {
        // The client goes to its home screen on a successful check, so that is a login too.
        case ModuleType::Author::CheckRegister:
        case ModuleType::Author::Login: return logIn(connection, request);
        case ModuleType::Author::Register: return enrol(connection, request);
        case ModuleType::Author::Logout: return logOut(connection, request);
    }
}

void Sessions::end(ConnectionId connection) {
    Player* player = playerOn(connection);
    if (!player)
        return;
    players_.erase(connection);
    player->line = nullptr;
    player->knownRooms.clear();
    if (player->table)
        player->table->dropOut(*player);
}

void Sessions::updateProfile(Player& player, const Request& request) {
    const std::string avatar = request.text("avatar");
    if (!isBuiltInAvatar(avatar))
        player.send(request.reply(Code::InCorrectFormat));
    else if (!venue_.roster.setAvatar(player, avatar))
        player.send(request.reply(Code::Unknown));
    else if (player.table)
        player.table->broadcast(player.updateNotice());
    else
        player.send(player.updateNotice());
}

void Sessions::logIn(ConnectionId connection, const Request& request) {
    if (Player* player = venue_.roster.find(identityIn(request)))
        start(connection, *player, request);
    else
        outlet_(connection, request.reply(Code::PlayerNotExist));
}

void Sessions::enrol(ConnectionId connection, const Request& request) {
    const auto refuse = [&](int code) { outlet_(connection, request.reply(code)); };
    const Identity identity = identityIn(request);
    const std::string name = request.text("playerId");
    const std::string avatar = request.text("avatar");
    Roster& roster = venue_.roster;

    if (!isPlausible(identity))
        return refuse(Code::FailRegister);
    if (!isWord(name, ShortestName))
        return refuse(Code::InCorrectFormat);
    if (roster.find(name) || roster.find(identity))
        return refuse(Code::PlayerExist);

    Player* player =
        roster.enrol(identity, name, isBuiltInAvatar(avatar) ? avatar : "1", venue_.config.startingChips);
    if (!player)
        return refuse(Code::FailRegister);
    start(connection, *player, request);
}

void Sessions::logOut(ConnectionId connection, const Request& request) {
    if (Player* player = playerOn(connection); player && player->table)
        player->table->remove(*player);
    end(connection);
    outlet_(connection, request.reply(Code::Success));
}

void Sessions::start(ConnectionId connection, Player& player, const Request& request) {
    end(connection);
    if (const ConnectionId earlier = connectionOf(player)) {
        outlet_(earlier, {ModuleType::Author, ModuleType::Author::Kick, {{"code", Code::MuitiDevices}}});
        end(earlier);
    }

    players_[connection] = &player;
    player.line = [this, connection](const Frame& frame) { outlet_(connection, frame); };
    player.send(request.reply(Code::Success, player.describe()));
    if (player.table)
        player.table->bringBack(player);
}

}  // namespace korvani::server
