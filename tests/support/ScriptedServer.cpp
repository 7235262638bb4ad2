/*
 * Plays the server inside the client's own process, without a socket, by replacing the dialer of
 * `SocketClient` and the HTTP sender of `NetworkManager`. What the client sends reaches `receive`
 * through its `Link`, is decoded and recorded, and is handed to `onRequest` in a later main-loop
 * task. What the server says goes the other way through `push`, straight into
 * `SocketClient::onMessage`. Table messages take their address and game from `table_`, which
 * `acceptJoin` and `restoreLate` set, so a test seats or restores the client before it uses
 * `play`, `move`, `deal` and the like.
 */
#include "tests/support/ScriptedServer.hpp"

#include <ostream>

#include "Classes/model/AccountManager.hpp"
#include "Classes/net/EncryptionUtils.hpp"
#include "Classes/net/JsonUtils.hpp"
#include "Classes/net/LoginServerManager.hpp"
#include "Classes/net/NetworkManager.hpp"
#include "Classes/net/ParseUtils.hpp"
#include "Classes/net/SocketClient.hpp"
#include "engine/base/MainLoop.hpp"
#include "platform/SettingsFile.hpp"

namespace korvani::test {
namespace {

using engine::ValueMap;
using Control = ModuleType::Table::Other::Control;

/// Of two members with one name, that of `first` stays.
ValueMap merged(ValueMap first, ValueMap second) {
    first.merge(second);
    return first;
}

ValueMap roomJson(GameType game, RoomIndex room) {
    return {{"zoneId", GameTypeHelper::getModuleByType(game)}, {"roomId", room}};
}

ValueMap limitsJson() {
    return {{"minBetCoinConfig", 100},
            {"maxBetCoinConfig", 1000000},
            {"betCoinRateConfig", 2},
            {"minPlayersConfig", 2},
            {"maxPlayersConfig", 4}};
}

// Shows only whether there is a password; the password itself is added by `seatedJson`.
ValueMap rowJson(const Table& table) {
    return {
        {"tableId", table.id},  {"maxPlayers", table.maxPlayers},    {"curentPlayers", table.players.size()},
        {"betCoin", table.bet}, {"secure", !table.password.empty()}, {"timeOut", table.turnSeconds},
        {"chiAt", table.chiAt}};
}

ValueMap seatedJson(const Table& table) {
    return merged(rowJson(table), {{"password", table.password},
                                   {"players", seatMap(table.players)},
                                   {"playersIdxLocked", table.lockedSeats}});
}

ValueMap accountJson(const Player& me) {
    return merged(me.toJson(), {{"socialId", "social-" + me.name}, {"token", "token-" + me.name}});
}

}  // namespace

// The unary plus prints the codes as numbers; as unsigned chars they would come out as characters.
std::ostream& operator<<(std::ostream& out, const Request& request) {
    return out << +request.module << '/' << +request.action << ' ' << request.json;
}

// `more` comes first and so wins over the defaults: with {"coin", 500} in it, the player has 500
// and not 100000.
ValueMap Player::toJson() const {
    return merged(
        more, {{"playerId", name}, {"coin", 100000}, {"avatar", std::to_string(seat)}, {"admin", seat == 1}});
}

// Keyed by seat number as text. Of two players given the same seat, the later one stays.
ValueMap seatMap(const std::vector<Player>& players) {
    ValueMap seats;
    for (const Player& player : players)
        seats[std::to_string(player.seat)] = player.toJson();
    return seats;
}

// Shared by the client's `Link` and the server, so that each may outlive the other's interest in
// it. A closed connection never opens again; a new dial makes a new one.
struct ScriptedServer::Connection {
    enum class State { Connecting, Open, Closed };

    // Only the first call has an effect. After `open` has settled the connection, the task posted
    // by `Link` finds it no longer connecting and does nothing.
    void settle(bool accepted) {
        if (state != State::Connecting)
            return;
        // Set before the client is told, so that `isOpen` already answers correctly inside
        // `onOpen`.
        state = accepted ? State::Open : State::Closed;
        accepted ? SocketClient::getInstance()->onOpen() : SocketClient::getInstance()->onError();
    }

    void close() {
        // Marked closed before the callback, so a second `close`, even from within `onClose`,
        // reports nothing more.
        if (std::exchange(state, State::Closed) != State::Closed)
            SocketClient::getInstance()->onClose();
    }

    State state = State::Connecting;
};

class ScriptedServer::Link : public SocketClient::Link {
public:
    explicit Link(ScriptedServer& server) : server_(server) {
        server.connection_ = connection_;
        // The dialer has not yet returned this link, so the outcome is told in a later task.
        // `acceptsConnections` is read only then, and a test may still change it after the dial.
        // The task shares the connection and so does not need the link to be alive.
        server.later([&server, connection = connection_] { connection->settle(server.acceptsConnections); });
    }
    // Closes without calling `onClose`, and makes a `settle` still pending do nothing.
    ~Link() override { connection_->state = Connection::State::Closed; }

    bool isOpen() const override { return connection_->state == Connection::State::Open; }
    void send(const std::string& bytes) override { server_.receive(bytes); }
    void close() override { connection_->close(); }

private:
    ScriptedServer& server_;
    std::shared_ptr<Connection> connection_ = std::make_shared<Connection>();
};

ScriptedServer::ScriptedServer() {
    if (platform::settings().serverUrl.empty())
        platform::useShippedSettings();
    SocketClient::getInstance()->setDialer([this](SocketClient&) { return std::make_unique<Link>(*this); });
    NetworkManager::getInstance()->setHttpSender(
        [this](engine::http::Request, engine::http::Callback answer) {
            // The request itself is ignored. The answer depends on `internetIsUp` at the time the
            // task runs, not when the request was made.
            later([this, answer] { answer({.succeeded = internetIsUp}); });
            return engine::Subscription();
        });
}

ScriptedServer::~ScriptedServer() {
    // Whoever signed in to it is signed out with it.
    LoginServerManager::getInstance()->updateStatus(false);
    // The dialer and the HTTP sender both hold `this`, so neither may remain in its singleton.
    SocketClient::getInstance()->setDialer({});
    NetworkManager::getInstance()->setHttpSender(engine::http::send);
}

// Leaves the client connected on return, whatever `acceptsConnections` says and without a turn of
// the main loop. This relies on `reconect` calling the dialer at once, since that is what sets
// `connection_`. A connection that is already open stays as it is.
void ScriptedServer::open() {
    if (!connection_ || connection_->state == Connection::State::Closed)
        SocketClient::getInstance()->reconect();
    connection_->settle(true);
}

void ScriptedServer::close() {
    if (connection_)
        connection_->close();
}

// Empties the record, so the next call returns only what has come since.
std::vector<Request> ScriptedServer::takeRequests() {
    return std::exchange(requests_, {});
}

Request ScriptedServer::requestAtTable(unsigned char module, unsigned char action, ValueMap members) const {
    return {module, action, JsonUtils::parseFormat(atTable(std::move(members)))};
}

Request ScriptedServer::move(unsigned char action, ValueMap members) const {
    return requestAtTable(GameTypeHelper::getModuleByType(table_.game), action, std::move(members));
}

// The client handles the message before this returns. The two code bytes stand before the JSON,
// and the whole is encoded, the reverse of what `receive` undoes.
void ScriptedServer::push(unsigned char module, unsigned char event, const std::string& json) {
    const std::string header{static_cast<char>(module), static_cast<char>(event)};
    SocketClient::getInstance()->onMessage(EncryptionUtils::encode(header + json));
}

void ScriptedServer::send(unsigned char module, unsigned char event, const ValueMap& members) {
    push(module, event, JsonUtils::parseFormat(members));
}

// Answers with the codes of the request itself and wraps the content in `code` and `body`, whereas
// `send` passes its members unwrapped.
void ScriptedServer::reply(unsigned char module, unsigned char action, int code, const ValueMap& body) {
    send(module, action, {{"code", code}, {"body", body}});
}

// Members already given are kept: with `table_` at id 3, a `tableId` of 9 in `members` remains 9,
// so a test can address another table.
ValueMap ScriptedServer::atTable(ValueMap members) const {
    members.emplace("tableId", table_.id);
    return merged(std::move(members), roomJson(table_.game, table_.room));
}

void ScriptedServer::play(unsigned char event, ValueMap members) {
    send(GameTypeHelper::getModuleByType(table_.game), event, atTable(std::move(members)));
}

// Fills in the account directly, without a login request or its answer; `acceptLogin` plays that
// answer.
void ScriptedServer::signIn(const Player& me) {
    open();
    AccountManager::getInstance()->updateGamerInfoByJsonFromServer(JsonUtils::parseFormat(accountJson(me)));
    LoginServerManager::getInstance()->updateStatus(true);
}

void ScriptedServer::acceptLogin(const Player& me) {
    reply(ModuleType::Author, ModuleType::Author::Login, Code::Success, accountJson(me));
}

void ScriptedServer::listTables(GameType game, RoomIndex room, const std::vector<Table>& tables) {
    engine::ValueVector rows;
    for (const Table& table : tables)
        rows.emplace_back(rowJson(table));
    ValueMap list = merged(roomJson(game, room), limitsJson());
    list["tables"] = std::move(rows);
    reply(ModuleType::Table::Select, ModuleType::Table::Select::Data, Code::Success, list);
}

void ScriptedServer::acceptJoin(const Table& table) {
    // Must come before the reply, whose address `atTable` takes from `table_`.
    table_ = table;
    reply(ModuleType::Table::Select, ModuleType::Table::Select::Join, Code::Success,
          atTable(seatedJson(table)));
}

// The list goes first because it carries the betting and player limits, which the answer to a join
// does not contain.
void ScriptedServer::seat(const Table& table) {
    signInIfNobodyIs();
    listTables(table.game, table.room, {table});
    acceptJoin(table);
}

void ScriptedServer::restore(const Table& table, ValueMap hand) {
    signInIfNobodyIs();
    restoreLate(table, std::move(hand));
}

// No list comes before this message, so it brings the limits along. Members of `hand` win over
// those of the table. Unlike `restore`, it neither connects nor signs in.
void ScriptedServer::restoreLate(const Table& table, ValueMap hand) {
    table_ = table;
    play(ModuleType::Game::Common::ReConect,
         merged(std::move(hand), merged(seatedJson(table), limitsJson())));
}

// Only tells the client; the players in `table_` stay as they were, as they do in `leave`.
void ScriptedServer::arrive(const Player& player) {
    send(ModuleType::Table::Other, ModuleType::Table::Other::Notify::Join,
         atTable({{"playerIdx", player.seat}, {"player", player.toJson()}}));
}

void ScriptedServer::setReady(int seat, bool ready) {
    reply(ModuleType::Table::Other, Control::Ready, Code::Success,
          atTable({{"playerIdx", seat}, {"ready", ready}}));
}

void ScriptedServer::leave(int seat) {
    send(ModuleType::Table::Other, Control::Left, atTable({{"playerIdx", seat}}));
}

void ScriptedServer::deal(const std::vector<int>& cards) {
    play(ModuleType::Game::Common::DealCards, {{"cards", cards}, {"handCards", cards}});
}

void ScriptedServer::newGame() {
    send(ModuleType::Table::Other, Control::NewGame, atTable());
}

void ScriptedServer::receive(const std::string& bytes) {
    const std::string frame = EncryptionUtils::decode(bytes);
    requests_.push_back(
        {ParseUtils::parseModule(frame), ParseUtils::parseAction(frame), ParseUtils::parseInfo(frame)});
    // Put off so that a script's reply does not reach the client while it is still inside its own
    // send. The task keeps a copy, as `takeRequests` may have emptied the record by then.
    later([this, request = requests_.back()] {
        if (onRequest)
            onRequest(request);
    });
}

// Connects in either case, but keeps an account that is already signed in.
void ScriptedServer::signInIfNobodyIs() {
    open();
    if (!LoginServerManager::getInstance()->isLogin())
        signIn();
}

// Tasks can still be queued when the server is destroyed. `alive_` goes with it, so they find the
// weak pointer expired and do not touch the dead object.
void ScriptedServer::later(std::function<void()> task) {
    engine::mainloop::post([alive = std::weak_ptr(alive_), task = std::move(task)] {
        if (!alive.expired())
            task();
    });
}

}  // namespace korvani::test
