/*
 * Sends each request to the part of the server that answers it. Requests about signing in and the
 * version check are dealt with first, since they need no player. For the rest the connection is
 * matched to its player, and the request goes to the lobby, the sessions, the rewards or the
 * player's table. Once the house is closed, requests, disconnections and time are all ignored.
 */
#include "server/House.hpp"

#include "Classes/net/Code.hpp"
#include "Classes/net/ModuleType.hpp"
#include "server/accounts/Rewards.hpp"
#include "server/table/TableRequests.hpp"

namespace korvani::server {
namespace {

using Select = struct ModuleType::Table::Select;

// Packs both bytes into one number, so that a single switch can tell the pairs apart: module 2
// with action 3 gives 2 * 256 + 3 = 515. It is constexpr because case labels must be constants.
constexpr int route(unsigned char module, unsigned char action) {
    return module << 8 | action;
}

}  // namespace

// The parameter is moved from here, so the sessions are built from the member `outlet_`, which is
// declared before them.
House::House(Config config, Outlet outlet) : outlet_(std::move(outlet)), venue_(std::move(config)) {}

void House::receive(ConnectionId connection, const Request& request) {
    if (isClosed_)
        return;
    if (request.module == ModuleType::Author)
        return sessions_.handle(connection, request);
    if (request.module == ModuleType::Task && request.action == ModuleType::Task::Version) {
        const bool isRecent = request.number("version") >= venue_.config.minimumVersion;
        return outlet_(connection, request.reply(isRecent ? Code::Success : Code::VersionInvalid));
    }

    if (Player* player = sessions_.playerOn(connection))
        serve(*player, request);
    else
        refuseStranger(connection, request);
}

void House::disconnect(ConnectionId connection) {
    if (!isClosed_)
        sessions_.end(connection);
}

void House::advance(double seconds) {
    if (!isClosed_)
        venue_.timeline.advance(seconds);
}

void House::close(double seconds) {
    // Set first, so that a call arriving through `receive`, `disconnect` or `advance` during the
    // steps below changes nothing. The hands must be stored before the ledger closes, and results
    // are shown after it, when it is settled which of them were stored.
    isClosed_ = true;
    lobby_.storeHandsInPlay();
    venue_.ledger.close(seconds);
    lobby_.showStoredResults();
}

void House::serve(Player& player, const Request& request) {
    using namespace ModuleType;
    switch (route(request.module, request.action)) {
        case route(ModuleType::Table::Select, Select::Data): return lobby_.listTables(player, request);
        case route(ModuleType::Table::Select, Select::Join): return lobby_.join(player, request);
        case route(ModuleType::Table::Select, Select::QuickJoin): return lobby_.quickJoin(player, request);
        case route(Invite, Invite::Get): return lobby_.listInvitable(player, request);
        case route(Account, Account::Update): return sessions_.updateProfile(player, request);
        case route(Gift, Gift::Daily): return rewards::claimDailyGift(venue_, player, request);
        case route(Gift, Gift::Code): return rewards::redeemGiftCode(venue_, player, request);
        case route(Task, Task::VideoSuccess): return rewards::payForVideo(venue_, player, request);
        // Whatever is not listed above is taken as a request to a table.
        default: return handleTableRequest(player, request);
    }
}

/// A refused table list is what sends a client back to its login screen, and a join keeps it waiting.
void House::refuseStranger(ConnectionId connection, const Request& request) {
    // Other requests from a connection without a player are dropped with no reply.
    if (request.module == ModuleType::Table::Select)
        outlet_(connection, request.reply(Code::PlayerNotExist));
}

}  // namespace korvani::server
