/*
 * Carries out what a seated player asks of their own table. handleTableRequest compares the
 * request's table address with the player's table, then looks up the module and action in
 * Handlers; a pair that isn't there goes to the running hand if its module is the table's zone.
 * The handlers do the checking, because Table trusts its callers to have done it, and call Table
 * only once the checks pass. Refused control requests are answered with a result code, while a
 * refused chat, throw, kick or invitation is dropped in silence.
 */
#include "server/table/TableRequests.hpp"

#include <algorithm>
#include <map>

#include "Classes/model/types/ThrowableItem.hpp"
#include "Classes/model/types/TimerType.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/net/ModuleType.hpp"
#include "engine/base/Limits.hpp"
#include "server/Venue.hpp"
#include "server/base/Words.hpp"
#include "server/games/Hand.hpp"
#include "server/lobby/Lobby.hpp"

namespace korvani::server {
namespace {

using Control = struct ModuleType::Table::Other::Control;
using Setting = struct Control::Setting;

// The first check that fails picks the code, so a host gets NoPermission even during a hand. Chips
// are checked only when turning ready on, so a player who has become too poor can still take it
// back.
void ready(Table& table, Player& player, const Request& request) {
    const bool isReady = request.flag("ready");
    if (&player == table.host())
        player.send(request.reply(Code::NoPermission));
    else if (table.isDealtIn(player))
        player.send(request.reply(Code::TableOnPlaying));
    else if (isReady && player.chips < table.chipsToPlay())
        player.send(request.reply(Code::CoinSmallerBet));
    else
        table.setReady(player, isReady);
}

void begin(Table& table, Player& player, const Request& request) {
    const int verdict = &player == table.host() ? table.verdictOnBeginning() : Code::NoPermission;
    // The reply goes out before begin(), so the host has the verdict before anything that the new
    // hand sends.
    player.send(request.reply(verdict, table.address()));
    if (verdict == Code::Success)
        table.begin();
}

// Both limits are allowed as bets. The bet is written before the host's chips are checked, which
// is harmless because `settings` is the caller's copy and is dropped on any code but Success.
int setBet(const Table& table, TableSettings& settings, long long bet) {
    if (bet < table.room().lowestBet || bet > table.room().highestBet)
        return Code::BetCointOutLimit;
    settings.bet = bet;
    // host() can't be null here, since changeSetting has already matched it with the player. If
    // betsToPlay were 3, a bet of 100 would need 300 chips.
    return table.host()->chips < bet * termsOf(table.game()).betsToPlay ? Code::CoinSmallerBet
                                                                        : Code::Success;
}

int setMaxPlayers(const Table& table, TableSettings& settings, long long count) {
    // This has to come before the cast below, which could otherwise cut a huge number down to one
    // that looks valid.
    if (count < FewestPlayers || count > SeatCount)
        return Code::InCorrectFormat;
    settings.maxPlayers = static_cast<int>(count);
    // The limit can't fall below the number already seated: with three players, 2 gives
    // MaxPlayerRequire and 3 passes.
    return count < std::ssize(table.players()) ? Code::MaxPlayerRequire : Code::Success;
}

int setTurnTime(const Table& table, TableSettings& settings, long long seconds) {
    // ChinesePoker takes exactly ArrangingSeconds. Other games take a value that one of the timer
    // types has; a count of zero turns into false.
    const bool isOffered =
        table.game() == GameType::ChinesePoker
            ? seconds == ArrangingSeconds
            : std::ranges::count(TimerTypeHelper::getTypes(), seconds, TimerTypeHelper::getValue);
    if (!isOffered)
        return Code::InCorrectFormat;
    settings.turnSeconds = static_cast<int>(seconds);
    return Code::Success;
}

/// Puts the requested change into `settings` and gives the result code.
int amend(const Table& table, TableSettings& settings, const Request& request) {
    switch (request.number("action")) {
        case Setting::BetChip: return setBet(table, settings, request.number("value"));
        case Setting::MaxPlayer: return setMaxPlayers(table, settings, request.number("value"));
        case Setting::Time: return setTurnTime(table, settings, request.number("value"));
        case Setting::Pass:
            settings.password = request.text("value");
            return isWord(settings.password, 0) ? Code::Success : Code::InCorrectFormat;
        // The flag is written for every game, but only ChinesePoker gets Success, so elsewhere the
        // change is lost with the copy.
        case Setting::Ace:
            settings.countsAces = request.flag("value");
            return table.game() == GameType::ChinesePoker ? Code::Success : Code::InCorrectFormat;
        default: return Code::InCorrectFormat;
    }
}

void changeSetting(Table& table, Player& player, const Request& request) {
    if (&player != table.host())
        return player.send(request.reply(Code::NoPermission));
    if (table.hand())
        return player.send(request.reply(Code::TableOnPlaying));

    // Amending a copy keeps the table's own settings whole when a value is refused after it has
    // been written.
    TableSettings settings = table.settings();
    if (const int result = amend(table, settings, request); result != Code::Success)
        return player.send(request.reply(result));
    // Success gets no direct reply; the host learns of it as the others do, from the table's own
    // notice.
    table.changeSettings(std::move(settings), static_cast<int>(request.number("action")));
}

void leave(Table& table, Player& player, const Request&) {
    table.remove(player);
}

void chat(Table& table, Player& player, const Request& request) {
    const std::string message = request.text("message");
    // The limit counts bytes, not characters, so accented text reaches it sooner. A message of
    // exactly ChatBytes still passes.
    if (!message.empty() && message.size() <= engine::limits::ChatBytes) {
        table.broadcast(table.notice(request.module, request.action,
                                     {{"playerIdx", table.seatOf(player)}, {"message", message}}));
    }
}

void throwItem(Table& table, Player& player, const Request& request) {
    const Player* target = table.playerAt(request.number("toPlayerIdx"));
    const long long item = request.number("thingToThrough");
    const long long cost = table.venue().config.throwCost;
    const bool isItem = item >= 0 && item <= static_cast<int>(ThrowableItem::Egg);
    // addChips must stay last: it takes the cost, and short-circuiting means that it runs only
    // when the target, the item and the balance have passed. If it returns false, nothing is
    // thrown.
    if (!target || target == &player || !isItem || player.chips < cost ||
        !table.venue().roster.addChips(player, -cost))
        return;

    table.broadcast(table.notice(request.module, request.action,
                                 {{"fromPlayer", player.describe()},
                                  {"fromPlayerIdx", table.seatOf(player)},
                                  {"toPlayerIdx", table.seatOf(*target)},
                                  {"thingToThrough", item},
                                  {"costCoin", cost}}));
}

void kick(Table& table, Player& player, const Request& request) {
    Player* target = table.playerAt(request.number("kickPlayerIdx"));
    // Only the host can kick, and not themselves. A request whose `kick` flag is false does
    // nothing.
    if (&player != table.host() || !target || target == &player || !request.flag("kick"))
        return;
    // Sent before table.kick(), which may empty the seat at once, while seatOf can still find the
    // target.
    player.send(table.notice(request.module, request.action,
                             {{"kick", true}, {"kickPlayerIdx", table.seatOf(*target)}}));
    table.kick(*target);
}

void invite(Table& table, Player& player, const Request& request) {
    Player* guest = table.venue().roster.find(request.text("invitePlayerId"));
    // Any seated player may invite, not just the host. A guest who sits at any table, this one
    // included, is passed over.
    if (!guest || guest->table || !table.hasFreeSeat())
        return;
    if (guest->isComputer())
        table.regulars().acceptInvitation(*guest);
    else
        Lobby::sendInvitation(player, *guest);
}

const std::map<std::pair<int, int>, void (*)(Table&, Player&, const Request&)> Handlers = {
    {{ModuleType::Table::Other, Control::Ready}, ready},
    {{ModuleType::Table::Other, Control::Begin}, begin},
    {{ModuleType::Table::Other, Control::Setting}, changeSetting},
    {{ModuleType::Table::Other, Control::Left}, leave},
    {{ModuleType::Chat, ModuleType::Chat::Send}, chat},
    {{ModuleType::Chat, ModuleType::Chat::Throw}, throwItem},
    {{ModuleType::Chat, ModuleType::Chat::Kick}, kick},
    {{ModuleType::Invite, ModuleType::Invite::Send}, invite},
};

bool names(const Request& request, const Table& table) {
    // Every member of the address has to match, so a request meant for a table that the player has
    // since left doesn't act on the present one.
    return std::ranges::all_of(table.address(), [&](const auto& member) {
        return member.second == engine::Value(request.number(member.first));
    });
}

/// Only these replies have a code for the client to show.
bool isAnswered(const Request& request) {
    // The range relies on the numeric order of the Control codes: a new code placed between these
    // two would be answered as well.
    return request.module == ModuleType::Table::Other && request.action >= Control::Ready &&
           request.action <= Control::Setting;
}

}  // namespace

void handleTableRequest(Player& player, const Request& request) {
    Table* table = player.table;
    if (!table || !names(request, *table)) {
        if (isAnswered(request))
            player.send(request.reply(Code::NoPermission));
        return;
    }

    // Has to run before the handler, because it looks up the player's seat and a handler such as
    // leave may give that seat up.
    table->stopHolding(player);
    if (const auto handler = Handlers.find({request.module, request.action}); handler != Handlers.end())
        handler->second(*table, player, request);
    else if (request.module == table->zone() && table->hand())
        table->hand()->handle(player, request);
}

}  // namespace korvani::server
