/*
 * Runs the real server in the same thread as the client under test, so a wait has to drive both:
 * `serveWhile` polls the server's sockets while the main loop runs the client. What a test does
 * through `act`, `invite` or `advance` goes straight to the server's objects and ends in `settle`,
 * which carries the resulting frames across. The constructor points the global settings at this
 * server and wraps the HTTP sender to count the open requests that `settle` waits for.
 */
#include "tests/support/PracticeServer.hpp"

#include <stdexcept>

#include "Classes/net/JsonUtils.hpp"
#include "Classes/net/NetworkManager.hpp"
#include "Classes/net/SocketClient.hpp"
#include "engine/base/MainLoop.hpp"
#include "platform/SettingsFile.hpp"
#include "server/table/TableRequests.hpp"
#include "tests/support/LoopbackPeer.hpp"

namespace korvani::test {
namespace {

// Granted anew in each round of `settle`; the wait in `serveWhile` has the ten seconds of
// `runMainLoopUntil` instead.
constexpr double PatienceSeconds = 10;

// `adjust` runs last, so what a test sets wins over the shipped values.
server::Config configure(const std::function<void(server::Config&)>& adjust) {
    server::Config config{.port = 0};
    config.readShipped();
    config.invitationSeconds = 0;
    if (adjust)
        adjust(config);
    return config;
}

}  // namespace

PracticeServer::PracticeServer(const std::function<void(server::Config&)>& adjust)
    : server_(configure(adjust)) {
    // By reference, so that hands stacked later reach the dealer in use. `dealer_` is declared
    // before `server_` and so outlives it.
    house().venue().dealer = std::ref(dealer_);
    platform::Settings& settings = platform::settings();
    settings.serverUrl = server_.url();
    settings.probeUrl.clear();
    platform::fillDerivedSettings(settings);
    watchProbes();
}

// The sender set by `watchProbes` holds `this`, so it must not stay behind in the singleton.
PracticeServer::~PracticeServer() {
    NetworkManager::getInstance()->setHttpSender(engine::http::send);
    SocketClient::getInstance()->setDialer({});
}

void PracticeServer::advance(double seconds) {
    house().advance(seconds);
    settle();
}

void PracticeServer::settle() {
    server::Sockets& sockets = server_.sockets();
    do {
        serveWhile([this] { return openProbes_ > 0 || SocketClient::getInstance()->isConnecting(); });
        if (!sockets.settle(PatienceSeconds))
            throw std::runtime_error("a client of the practice server has stopped reading");
        // These tasks may send frames of their own, so rounds go on until one leaves `traffic()`
        // unchanged: a change from 10 to 14 calls for another round, and 14 again ends it.
        engine::mainloop::runPending();
    } while (std::exchange(settledTraffic_, sockets.traffic()) != sockets.traffic());
}

server::Player& PracticeServer::player(const std::string& name) {
    server::Player* found = house().venue().roster.find(name);
    if (!found)
        throw std::invalid_argument("the practice server knows no " + name);
    return *found;
}

server::Player& PracticeServer::enrol(const std::string& name, const server::Identity& identity) {
    server::Venue& venue = house().venue();
    venue.roster.enrol(identity, name, "7", venue.config.startingChips);
    return player(name);
}

// Ids count from 1, so table 5 is at index 4.
server::Table& PracticeServer::table(GameType game, int id, RoomIndex room) {
    return *house().lobby().room(game, room).tables.at(id - 1);
}

std::vector<Card> PracticeServer::cardsOf(const std::string& name) {
    const server::Player& holder = player(name);
    const bool isDealtIn = holder.table && holder.table->isDealtIn(holder);
    return isDealtIn ? holder.table->hand()->entrantOf(holder)->cards : std::vector<Card>();
}

void PracticeServer::invite(const std::string& name, const server::Table& table) {
    server::Lobby::sendInvitation(*table.host(), player(name));
    settle();
}

void PracticeServer::act(server::Player& player, unsigned char module, unsigned char action,
                         engine::ValueMap members) {
    // The player must be seated here. A member the test gave itself wins over that of the address.
    members.merge(player.table->address());
    server::handleTableRequest(player, {module, action, JsonUtils::parseFormat(members)});
    settle();
}

void PracticeServer::cutConnection(const std::string& name) {
    // Frames still under way are handled first, so that the cut does not lose them.
    settle();
    const server::Player& leaver = player(name);
    server_.sockets().cut(house().sessions().connectionOf(leaver));
    serveWhile([&] { return leaver.line || SocketClient::getInstance()->isAvaliable(); });
}

void PracticeServer::watchProbes() {
    NetworkManager::getInstance()->setHttpSender([this](auto request, engine::http::Callback callback) {
        // Counted before sending, so that a callback from within `send` could not take the count
        // below zero.
        ++openProbes_;
        return engine::http::send(std::move(request), [this, callback](const auto& response) {
            --openProbes_;
            callback(response);
        });
    });
}

void PracticeServer::serveWhile(const std::function<bool()>& condition) {
    const auto isDone = [&] {
        server_.sockets().poll(0);
        return !condition();
    };
    if (condition() && !runMainLoopUntil(isDone))
        throw std::runtime_error("the client and the practice server are still waiting for each other");
}

}  // namespace korvani::test
