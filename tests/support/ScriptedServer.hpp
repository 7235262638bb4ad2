#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "Classes/model/types/GameType.hpp"
#include "Classes/model/types/RoomIndex.hpp"
#include "Classes/net/Code.hpp"
#include "Classes/net/ModuleType.hpp"
#include "engine/base/Value.hpp"

namespace korvani::test {

/// A frame that the client sent. The members of `json` are in alphabetical order, except in the sign-in
/// and account requests.
struct Request {
    unsigned char module = 0;
    unsigned char action = 0;
    std::string json;

    bool operator==(const Request&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Request& request);

struct Player {
    int seat = 1;
    std::string name = "me";
    /// Added to, or put in place of, the usual members: 100000 "coin", an "avatar", "admin" on seat 1.
    engine::ValueMap more;

    engine::ValueMap toJson() const;
};

/// The "players" member of a frame.
engine::ValueMap seatMap(const std::vector<Player>& players);

struct Table {
    GameType game = GameType::Thirteen;
    RoomIndex room = RoomIndex::Common;
    int id = 7;
    long long bet = 1000;
    int turnSeconds = 30;
    int maxPlayers = 4;
    std::string password;
    bool chiAt = false;
    /// The local player is the one called "me".
    std::vector<Player> players = {{1, "me"}, {2, "an"}, {3, "binh"}, {4, "chi"}};
    std::vector<int> lockedSeats;
};

/// Stands in for the game server and the internet for as long as it lives, with no socket. It records what
/// the client sends and says only what the test tells it to. A frame has been handled when its call returns.
///
///     ScriptedServer server;
///     server.seat({.game = GameType::SamLoc});
///     server.deal({0, 5, 9});
///     server.play(ModuleType::Game::SamLoc::Change, {{"playerIdx", 1}});
///     ... touch the pass button ...
///     EXPECT_THAT(server.takeRequests(), ElementsAre(server.move(ModuleType::Game::SamLoc::Pass)));
class ScriptedServer {
public:
    ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;
    ~ScriptedServer();

    /// How the client's own attempts and probes end, on the next turn of the main loop.
    bool acceptsConnections = true;
    bool internetIsUp = true;

    /// Hears each request on the next turn of the main loop, and may answer it.
    std::function<void(const Request&)> onRequest;

    /// Connects the client at once, unless it is connected.
    void open();
    /// Hangs up.
    void close();

    /// What the client has sent since the last call.
    std::vector<Request> takeRequests();

    /// The request that the client should send from the table, to any module and to the table's game.
    Request requestAtTable(unsigned char module, unsigned char action, engine::ValueMap members = {}) const;
    Request move(unsigned char action, engine::ValueMap members = {}) const;

    /// A literal frame.
    static void push(unsigned char module, unsigned char event, const std::string& json);
    void send(unsigned char module, unsigned char event, const engine::ValueMap& members);
    void reply(unsigned char module, unsigned char action, int code, const engine::ValueMap& body = {});

    /// `members` with the "zoneId", "roomId" and "tableId" of the table last joined or restored.
    engine::ValueMap atTable(engine::ValueMap members = {}) const;
    /// A notice of the table's game.
    void play(unsigned char event, engine::ValueMap members = {});

    /// Leaves the client connected and signed in, as the login screen would, and sends no frame.
    void signIn(const Player& me = {});
    /// The reply that lets a player in, for the login screen itself.
    void acceptLogin(const Player& me = {});

    /// The table list of a room. The game and the room of each table are not looked at.
    void listTables(GameType game, RoomIndex room, const std::vector<Table>& tables);

    /// The reply to a join.
    void acceptJoin(const Table& table);
    /// All that leads to a seat: signs "me" in unless somebody is, lists the table and joins it.
    void seat(const Table& table = {});
    /// The same, but by the frame that follows a reconnection: `hand` has "playerCards" and the like.
    void restore(const Table& table, engine::ValueMap hand);
    /// The same to whoever holds the connection, as a server does whose restore crosses a logout.
    void restoreLate(const Table& table, engine::ValueMap hand);

    /// Another player sits down, gets ready or gets up.
    void arrive(const Player& player);
    void setReady(int seat, bool ready = true);
    void leave(int seat);

    /// Deals `cards` to the local player.
    void deal(const std::vector<int>& cards);
    void newGame();

private:
    struct Connection;
    class Link;

    void receive(const std::string& bytes);
    void signInIfNobodyIs();

    /// Runs `task` on the next turn of the main loop, if this server is still there.
    void later(std::function<void()> task);

    std::shared_ptr<Connection> connection_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
    std::vector<Request> requests_;
    Table table_;
};

}  // namespace korvani::test
