/*
 * Ties connections to players. A login or registration is checked first; then `start` enters the
 * player in `players_` and gives them a `line` that writes to the connection, and `end` takes both
 * away again. The two must change together, since the rest of the server tells by the `line`
 * whether somebody is there. A player who is at a table is also reported to it: as dropped out
 * when the connection ends, as removed on a logout, and as back on the next login.
 */
#include "server/accounts/Sessions.hpp"

#include <algorithm>
#include <array>

#include <openssl/sha.h>

#include "Classes/model/types/AccountType.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/net/ModuleType.hpp"
#include "engine/base/Limits.hpp"
#include "engine/base/Text.hpp"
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

/// Only this is kept of a token, so that the accounts' file gives no way to sign in as anybody.
std::string digestOf(const std::string& token) {
    // No token gives an empty digest, not the hash of empty text, because an empty `tokenDigest`
    // means that none is kept and `logIn` tests for that.
    if (token.empty())
        return {};
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    std::string hex;
    // Two digits for each byte, with a leading zero where needed (10 becomes "0a"), so a digest
    // has 64 characters.
    for (const unsigned char byte : digest)
        hex += engine::format("%02x", byte);
    return hex;
}

/// Anything else would be an address that the other players' clients download from.
bool isBuiltInAvatar(const std::string& avatar) {
    // Compares the text itself, so "7" passes while "07", "7 " and "31" do not.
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

// Searches all the sessions, as the map is keyed by connection. 0 means that the player has none,
// and `start` relies on that.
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
    // The `line` goes before the table hears of it, so nothing the table then sends is written to
    // the ended connection. A second call for the same connection finds no player and does
    // nothing.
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

/// An account registered before tokens were kept takes the first that comes.
void Sessions::logIn(ConnectionId connection, const Request& request) {
    const auto refuse = [&](int code) { outlet_(connection, request.reply(code)); };
    Player* player = venue_.roster.find(identityIn(request));
    if (!player)
        return refuse(Code::PlayerNotExist);

    const std::string digest = digestOf(request.text("token"));
    // Once a digest is kept, a login without a token fails as a wrong one does, since its empty
    // digest differs.
    if (!player->tokenDigest.empty() && digest != player->tokenDigest)
        return refuse(Code::NoPermission);
    if (player->tokenDigest.empty() && !digest.empty() && !venue_.roster.keepToken(*player, digest))
        return refuse(Code::Unknown);
    start(connection, *player, request);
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
    // Asked before the insert, so that the client learns the name or identity is taken; the insert
    // itself could only report that it failed.
    if (roster.find(name) || roster.find(identity))
        return refuse(Code::PlayerExist);

    // An avatar that is not built in does not stop the registration: the player gets the first
    // picture.
    Player* player = roster.enrol(identity, name, isBuiltInAvatar(avatar) ? avatar : "1",
                                  venue_.config.startingChips, digestOf(request.text("token")));
    if (!player)
        return refuse(Code::FailRegister);
    start(connection, *player, request);
}

void Sessions::logOut(ConnectionId connection, const Request& request) {
    // Comes before `end`, which would treat the player as one whose connection was lost.
    if (Player* player = playerOn(connection); player && player->table)
        player->table->remove(*player);
    end(connection);
    // Goes straight to the connection, as the player's `line` is gone by now.
    outlet_(connection, request.reply(Code::Success));
}

void Sessions::start(ConnectionId connection, Player& player, const Request& request) {
    // Frees the connection from whoever was on it. If that was this same player, the search below
    // finds no earlier session, and the client is not kicked by its own second login.
    end(connection);
    if (const ConnectionId earlier = connectionOf(player)) {
        outlet_(earlier, {ModuleType::Author, ModuleType::Author::Kick, {{"code", Code::MuitiDevices}}});
        // Must come before the new `line` is set, because `end` clears the player's `line` and
        // known rooms.
        end(earlier);
    }

    players_[connection] = &player;
    player.line = [this, connection](const Frame& frame) { outlet_(connection, frame); };
    // The client gets the answer to its login before anything that the table sends in `bringBack`.
    player.send(request.reply(Code::Success, player.describe()));
    if (player.table)
        player.table->bringBack(player);
}

}  // namespace korvani::server
