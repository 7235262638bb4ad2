/*
 * Builds the rooms and turns client requests into seats. A request's zone and room ids lead to a
 * Room, verdictOnJoining decides whether the player may sit, and seat moves him from his old table
 * to the new one. Quick play and the periodic invitations use the same verdict with an empty
 * password, so what they offer is a table he could join at that moment. Invitations run on a timer
 * that each round sets again, for as long as the lobby lives.
 */
#include "server/lobby/Lobby.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

#include "Classes/net/Code.hpp"
#include "Classes/net/ModuleType.hpp"
#include "server/Venue.hpp"
#include "server/games/Hand.hpp"
#include "server/games/Terms.hpp"

namespace korvani::server {
namespace {

constexpr std::size_t InvitableCount = 9;

// The checks run in order and the first failure is the answer: a player in the middle of a hand
// hears that before anything about the password. One who already sits at this table is not refused
// because it is full.
int verdictOnJoining(const Player& player, const Table& table, const std::string& password) {
    if (player.table && player.table->isPlaying(player))
        return Code::TableOnPlaying;
    if (!table.settings().password.empty() && password != table.settings().password)
        return Code::WrongTBPassword;
    if (!table.hasFreeSeat() && player.table != &table)
        return Code::TableMaxPlayer;
    return player.chips < table.chipsToPlay() ? Code::CoinSmallerBet : Code::Success;
}

/// The tables of the room that the player could join without a password.
std::vector<Table*> openTables(const Room& room, const Player& player) {
    std::vector<Table*> open;
    for (const auto& table : room.tables) {
        // The empty password fails at a locked table, which keeps those out of quick play and
        // invitations.
        if (verdictOnJoining(player, *table, "") == Code::Success)
            open.push_back(table.get());
    }
    return open;
}

/// Lower is better: no hand to sit out, then somebody to play with, people first, a full table, a low bet.
auto quickPlayOrder(const Table* table) {
    const std::vector<Player*> seated = table->players();
    const bool hasCompany =
        std::ranges::any_of(seated, [](auto* one) { return !one->isComputer() && one->line; });
    // Tuples compare from the left and false sorts before true, so a later key counts only when
    // all earlier ones tie. The count is negated to put fuller tables first: with equal flags,
    // three seated at a bet of 500 (-3) beat two at 100 (-2).
    return std::tuple(table->hand() != nullptr, seated.empty(), !hasCompany, table->hasPeople(),
                      -std::ssize(seated), table->settings().bet);
}

}  // namespace

// Each Room hands its own address to its tables and cannot be copied, so rooms_ is a deque:
// growing at the end leaves the rooms already built where they are.
Lobby::Lobby(Venue& venue) : venue_(venue) {
    for (const GameType game : GameTypeHelper::getTypes()) {
        for (const RoomIndex index : RoomHelper::getTypes()) {
            if (game != GameType::XiTo)
                rooms_.emplace_back(venue, game, index);
        }
    }
    scheduleInvitations();
}

const Room& Lobby::room(GameType game, RoomIndex index) const {
    // The result is dereferenced without a check, so the caller must name a pair that the
    // constructor built; XiTo has none.
    return *std::ranges::find_if(rooms_,
                                 [&](const Room& room) { return room.game == game && room.index == index; });
}

void Lobby::listTables(Player& player, const Request& request) const {
    if (const Room* room = roomOf(request))
        return room->sendTableList(player);

    // Any refusal would send the client back to its login screen.
    player.send(request.reply(Code::Success, {{"zoneId", request.number("zoneId")},
                                              {"roomId", request.number("roomId")},
                                              {"tables", engine::ValueVector()}}));
}

void Lobby::join(Player& player, const Request& request) {
    const Room* room = roomOf(request);
    // An absent or fractional tableId reads as -1, for which Room::table gives null, so it ends in
    // the same reply as an unknown room.
    Table* table = room ? room->table(request.number("tableId")) : nullptr;
    if (!table)
        return player.send(request.reply(Code::NoMatchTable));
    if (const int verdict = verdictOnJoining(player, *table, request.text("password"));
        verdict != Code::Success)
        return player.send(request.reply(verdict));
    seat(player, *table, request);
}

void Lobby::quickJoin(Player& player, const Request& request) {
    Room* room = roomOf(request);
    const std::vector<Table*> open = room ? openTables(*room, player) : std::vector<Table*>();
    Table* table = open.empty() ? nullptr : std::ranges::min(open, {}, quickPlayOrder);
    // A new table is the last resort: only when no open one takes him, and only if he could pay
    // for it. An unknown room gets neither.
    if (!table && room && couldSitAtANewTable(player, *room))
        table = &room->openTable(venue_);
    if (!table)
        return player.send(request.reply(Code::NoMatchTable));

    seat(player, *table, request);
    table->readySoon(player);
}

void Lobby::listInvitable(Player& player, const Request& request) const {
    std::vector<Player*> guests = venue_.roster.idlePeople();
    std::erase(guests, &player);
    std::vector<Player*> computers = venue_.roster.idleComputers();
    // Shuffled before the cut below, so that the same computer players do not fill the list each
    // time.
    venue_.chance.shuffle(computers);
    guests.insert(guests.end(), computers.begin(), computers.end());
    // People were put in first, so the cut drops computers before them: four people leave places
    // for five computers, and nine leave none.
    guests.resize(std::min(guests.size(), InvitableCount));

    engine::ValueVector players;
    for (const Player* guest : guests)
        players.emplace_back(guest->describe());
    player.send({request.module, request.action, {{"players", players}}});
}

void Lobby::sendInvitation(const Player& inviter, Player& guest) {
    // The inviter must be seated, as his table is dereferenced at once.
    const Table& table = *inviter.table;
    table.room().introduceTo(guest);
    guest.send(table.notice(ModuleType::Invite, ModuleType::Invite::Received,
                            {{"betCoin", table.settings().bet},
                             {"password", table.settings().password},
                             {"invitePlayer", inviter.describe()}}));
}

void Lobby::storeHandsInPlay() {
    for (Room& room : rooms_) {
        for (const std::unique_ptr<Table>& table : room.tables) {
            if (Hand* hand = table->hand())
                hand->storeSoFar();
        }
    }
}

void Lobby::showStoredResults() {
    for (Room& room : rooms_) {
        for (const std::unique_ptr<Table>& table : room.tables) {
            if (Hand* hand = table->hand())
                hand->showStoredResult();
        }
    }
}

// Both ids must match: the zone is the module code of the room's game, the other its index within
// that game. Callers must expect null, since the ids come from the client.
const Room* Lobby::roomOf(const Request& request) const {
    const long long zone = request.number("zoneId");
    const long long index = request.number("roomId");
    const auto found = std::ranges::find_if(rooms_, [&](const Room& room) {
        return GameTypeHelper::getModuleByType(room.game) == zone && static_cast<int>(room.index) == index;
    });
    return found == rooms_.end() ? nullptr : &*found;
}

Room* Lobby::roomOf(const Request& request) {
    // The lobby is not const in this overload, so the cast only takes off what as_const put on,
    // and the search is written once.
    return const_cast<Room*>(std::as_const(*this).roomOf(request));
}

/// Without this, one who cannot pay for the room would open a table with every request.
bool Lobby::couldSitAtANewTable(const Player& player, const Room& room) {
    const bool isPlaying = player.table && player.table->isPlaying(player);
    // A table opened on demand starts at the lowest bet, so that sets the price: Phom at 100 asks
    // for 5 bets, or 500 chips.
    return !isPlaying && player.chips >= room.lowestBet * termsOf(room.game).betsToPlay;
}

void Lobby::seat(Player& player, Table& table, const Request& request) {
    // A player who joins the table he already sits at is only welcomed again; he keeps his seat.
    // Otherwise he leaves the old table before he is added, so he is never at two.
    if (player.table == &table)
        return table.welcome(player, request);
    if (player.table)
        player.table->remove(player);
    table.add(player);
    table.welcome(player, request);
}

void Lobby::scheduleInvitations() {
    // Zero turns the invitations off.
    if (venue_.config.invitationSeconds == 0)
        return;
    // The next round is set only after this one has invited everybody idle. The callback holds
    // `this`, and the timer is a member of the lobby.
    invitations_ = venue_.timeline.after(static_cast<double>(venue_.config.invitationSeconds), [this] {
        for (Player* person : venue_.roster.idlePeople())
            inviteSomewhere(*person);
        scheduleInvitations();
    });
}

void Lobby::inviteSomewhere(Player& person) {
    std::vector<const Player*> hosts;
    for (const Room& room : rooms_) {
        for (const Table* table : openTables(room, person)) {
            // The invitation comes from the table's host, so one without a host is passed over, as
            // is one that already has people.
            if (table->host() && !table->hasPeople())
                hosts.push_back(table->host());
        }
    }
    // With no hosts the range of the draw would be 0 to -1, so nobody is invited this time.
    if (!hosts.empty())
        sendInvitation(*hosts[venue_.chance.between(0, static_cast<int>(hosts.size()) - 1)], person);
}

}  // namespace korvani::server
