/*
 * Calls the client's managers as the user interface would and compares the exact module, action
 * and JSON text that reach the scripted server. Most tests run a list of cases, each pairing a
 * call with the one request it must send. The same list of table requests is also run with no
 * table, where it must send nothing. The managers are singletons that outlast a test's fixture, so
 * what a test needs of sign-in and seating it sets up through the server first.
 */
#include <gmock/gmock.h>

#include "Classes/model/AccountManager.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/net/LoginServerManager.hpp"
#include "Classes/net/ModuleManager.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/rules/GamePlayManager.hpp"
#include "tests/support/ScriptedServer.hpp"

namespace korvani::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Case {
    std::function<void()> act;
    Request sent;
};

class Requests : public testing::Test {
protected:
    /// A tracer of the test's own writes into the test.
    ~Requests() override { ModuleManager::getInstance()->setTracer({}); }

    // Collects the requests after each act, so a case fails if its call sends nothing, sends twice
    // or sends something else.
    void expectEach(const std::vector<Case>& cases) {
        for (const auto& [act, sent] : cases) {
            act();
            EXPECT_THAT(server.takeRequests(), ElementsAre(sent));
        }
    }

    // The expected texts fix room 1, table 7 and zone 35, and binh in seat 3, so a test must seat
    // the table that way before it runs these cases. The keys of a request come in alphabetical
    // order, which is why the zone is kept apart from the other two: "value" falls between
    // "tableId" and "zoneId". `struct` is spelt out because Control also has a value named
    // Setting.
    std::vector<Case> tableCases() const {
        using Setting = struct ModuleType::Table::Other::Control::Setting;
        // Looks binh up when a case runs and not when the list is built, since the player may be
        // seated later or replaced by a new sign-in. The cases outlive this function, so they
        // capture this lambda by copy.
        const auto binh = [] { return GamerManager::getInstance()->getGamer("binh"); };
        const std::string keys = R"("roomId":1,"tableId":7,)";
        const std::string zone = R"("zoneId":35})";
        return {
            {[&] { tasks->updateReadyState(false); }, {34, 33, R"({"ready":false,)" + keys + zone}},
            {[&] { tasks->beginGame(); }, {34, 34, "{" + keys + zone}},
            {[&] { tables->changeSetting(Setting::BetChip, 500); },
             {34, 35, R"({"action":0,)" + keys + R"("value":500,)" + zone}},
            {[&] { tables->changeSetting(Setting::Pass, "pw"); },
             {34, 35, R"({"action":1,)" + keys + R"("value":"pw",)" + zone}},
            {[&] { tables->changeSetting(Setting::Ace, true); },
             {34, 35, R"({"action":4,)" + keys + R"("value":true,)" + zone}},
            {[] { PositionManager::getInstance()->requestLeftTable(); }, {34, 36, "{" + keys + zone}},
            {[&] { tasks->sendMessage("100% \"ok\""); },
             {96, 32, R"({"message":"100% \"ok\"",)" + keys + zone}},
            {[&] { tasks->buzz(); }, {96, 32, R"({"message":"MESSAGE:BUZZ",)" + keys + zone}},
            {[&] { tasks->emotion(3); }, {96, 32, R"({"message":"MESSAGE:EMOTION:3",)" + keys + zone}},
            {[&] { tasks->chatText(12); }, {96, 32, R"({"message":"MESSAGE:CHATTEXT:12",)" + keys + zone}},
            {[&, binh] { tasks->throwItem(ThrowableItem::Egg, binh()); },
             {96, 33, "{" + keys + R"("thingToThrough":1,"toPlayerIdx":3,)" + zone}},
            {[&, binh] { tasks->kick(binh()); },
             {96, 34, R"({"kick":true,"kickPlayerIdx":3,)" + keys + zone}},
            {[&] { tasks->inviteViaId("dung"); }, {97, 33, R"({"invitePlayerId":"dung",)" + keys + zone}},
            {[&] { play->requestPassTurn(); }, {35, 35, "{" + keys + zone}},
            {[&] { play->requestPlaceCards({}); }, {35, 37, R"({"cards":[],)" + keys + zone}},
        };
    }

    /// Every move of every game, through the one front.
    std::vector<Request> allMovesAt(GameType game) {
        // Seats the player anew for the game, so that the front passes the four calls below on to
        // that game.
        server.seat({.game = game});
        // The cards go in ascending, which lets the expected texts show whether a game sends them
        // in another order.
        const std::vector cards{Card(4), Card(9), Card(17)};
        play->requestPassTurn();
        play->requestPlaceCards(cards);
        play->submitSwap(cards);
        play->requestDone(true, cards);
        return server.takeRequests();
    }

    ScriptedServer server;
    TaskManager* tasks = TaskManager::getInstance();
    TableManager* tables = TableManager::getInstance();
    GamePlayManager* play = GamePlayManager::getInstance();
};

TEST_F(Requests, SignInRequestsCarryTheLocalPlayer) {
    server.signIn({.name = "lan", .more = {{"email", "l@x"}, {"playerType", 2}}});
    LoginServerManager* const login = LoginServerManager::getInstance();
    AccountManager::getInstance()->setInputUsername("hoa");
    // The fields that the five requests share. The player type goes in as the number 2 and comes
    // out as the name "Google".
    const std::string rest =
        R"("socialId":"social-lan","avatar":"1","email":"l@x","playerType":"Google","token":"token-lan"})";
    const std::string lan = R"({"playerId":"lan",)" + rest;

    // Registration sends the typed name "hoa", while the others send the signed-in "lan". The last
    // case follows the logout request and still carries "lan", so sending that request does not by
    // itself clear the local player.
    expectEach({
        {[&] { login->registerAccount(); }, {32, 34, R"({"playerId":"hoa",)" + rest}},
        {[&] { login->login(); }, {32, 32, lan}},
        {[&] { login->checkRegister(); }, {32, 33, lan}},
        {[&] { login->logout(); }, {32, 35, lan}},
        {[] { GamerManager::getInstance()->requestUpdateMe(); }, {98, 32, lan}},
    });
}

// These calls name their game and room themselves, or need neither, so an open connection is
// enough. The zone is 35 plus the game's number: 35 for Thirteen, 37 for ChinesePoker and 38 for
// SamLoc. The rooms count from 0 for Common to 2 for SuperRich.
TEST_F(Requests, LobbyRequestsNeedNoTable) {
    server.open();

    expectEach({
        {[&] { tables->requestData(GameType::SamLoc, RoomIndex::SuperRich); },
         {33, 32, R"({"roomId":2,"search":"","zoneId":38})"}},
        {[&] { tables->requestJoin(GameType::ChinesePoker, RoomIndex::Rich, 12, "pw"); },
         {33, 33, R"({"password":"pw","roomId":1,"tableId":12,"zoneId":37})"}},
        {[&] { tables->requestQuickJoin(GameType::Thirteen, RoomIndex::Common); },
         {33, 34, R"({"roomId":0,"zoneId":35})"}},
        {[&] { tasks->requestInvitablePlayers(); }, {97, 32, "{}"}},
        {[&] { tasks->dailyGift(); }, {99, 32, "{}"}},
        {[&] { tasks->sendGiftCode("TET"); }, {99, 33, R"({"giftCode":"TET"})"}},
        {[&] { tasks->sendVersionCode(1); }, {100, 32, R"({"version":1})"}},
        {[&] { tasks->watchVideoDone(); }, {100, 33, "{}"}},
    });
}

TEST_F(Requests, TableRequestsNameTheCurrentTableAndWaitForOne) {
    server.signIn();
    // Runs all the cases before looking, since one check for an empty list covers them together.
    for (const Case& each : tableCases())
        each.act();
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    // Room 1 and the default seating match the texts in tableCases().
    server.seat({.room = RoomIndex::Rich});

    expectEach(tableCases());
}

TEST_F(Requests, TheTableOfOneSignInIsNotTheNextOnes) {
    server.seat({.room = RoomIndex::Rich});
    // Ends the first sign-in. The table that the player sat at must go with it, or the next
    // player's requests would name a table they never joined.
    LoginServerManager::getInstance()->updateStatus(false);
    server.signIn({.name = "lan"});
    for (const Case& each : tableCases())
        each.act();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_EQ(tables->getCurrentTable(), nullptr);

    // The local player is now "lan" and has to be among the seated. binh stays in seat 3, which
    // the throw and the kick expect.
    server.seat({.room = RoomIndex::Rich, .players = {{1, "lan"}, {2, "an"}, {3, "binh"}}});
    expectEach(tableCases());
}

// allMovesAt() makes the same four calls for each game, and the lists show which of them the game
// turns into requests: pass and place for the Thirteen games and SamLoc, swap and done for
// ChinesePoker, and none for Phom and XiTo.
TEST_F(Requests, EachGameSendsOnlyItsOwnMoves) {
    const std::string keys = R"("roomId":0,"tableId":7,"zoneId":)";
    for (const GameType game : {GameType::Thirteen, GameType::ThirteenCounter, GameType::SamLoc}) {
        // The module that takes a game's moves has the same number as its zone: SamLoc is 3, so
        // both are 38.
        const unsigned char module = 35 + static_cast<int>(game);
        const std::string end = keys + std::to_string(module) + "}";
        // The cards 4, 9 and 17 are sent in descending order here, while ChinesePoker below sends
        // them as they were given.
        EXPECT_THAT(allMovesAt(game), ElementsAre(Request{module, 35, "{" + end},
                                                  Request{module, 37, R"({"cards":[17,9,4],)" + end}));
    }
    EXPECT_THAT(allMovesAt(GameType::ChinesePoker),
                ElementsAre(Request{37, 33, R"({"cards":[4,9,17],)" + keys + "37}"},
                            Request{37, 34, R"({"cards":[4,9,17],"ready":true,)" + keys + "37}"}));
    EXPECT_THAT(allMovesAt(GameType::Phom), IsEmpty());
    EXPECT_THAT(allMovesAt(GameType::XiTo), IsEmpty());

    // The player still sits at the XiTo table of the last call. Room 0 and table 7 come from that
    // table, but the zone follows the class that sends: 38 for SamLoc and 39 for Phom.
    expectEach({
        {[] { Game::SamLoc::create()->requestBaoSam(); }, {38, 43, "{" + keys + "38}"}},
        {[] { Game::SamLoc::create()->requestBoSam(); }, {38, 44, "{" + keys + "38}"}},
        {[] { Game::Phom::getInstance()->requestGetCard(); }, {39, 37, "{" + keys + "39}"}},
        {[] { Game::Phom::getInstance()->requestPlaceCard(Card(8)); },
         {39, 34, R"({"card":8,)" + keys + "39}"}},
        {[] {
             // Arguments given directly are sent as they are, without the keys of the table; with
             // none the body is "{}".
             ModuleManager::getInstance()->exuteAction(39, 36, {{"a", 1}});
         },
         {39, 36, R"({"a":1})"}},
        {[] { ModuleManager::getInstance()->exuteAction(39, 42); }, {39, 42, "{}"}},
        {[] { ModuleManager::getInstance()->exuteAction(39, 44); }, {39, 44, "{}"}},
    });
}

// A trace line tells that a known module was asked or addressed, not that anything was sent:
// action 50 of module 36 and the two sign-in actions are traced although no request leaves. Module
// 40 is unknown and leaves no line in either direction.
TEST_F(Requests, UnknownOrIncompleteActionsSendNothingAndOnlyKnownModulesAreTraced) {
    server.open();
    ModuleManager* const modules = ModuleManager::getInstance();
    std::vector<std::string> trace;
    modules->setTracer([&](const std::string& line) { trace.push_back(line); });

    modules->exuteAction(40, 32);
    modules->exuteAction(36, 50);
    modules->exuteAction(32, 32);
    modules->exuteAction(32, 34, {}, GamerManager::getInstance()->me());
    server.push(40, 32, "{}");
    server.push(34, 50, "{}");

    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_THAT(trace, ElementsAre("------ SEND - [Module - Game::Thirteen::Counter] - [Action - 50] ------",
                                   "------ SEND - [Module - Author] - [Action - 32] ------",
                                   "------ SEND - [Module - Author] - [Action - 34] ------",
                                   "------ RECIEVE - [Module - Table::Other] - [Event - 50] ------"));
}

}  // namespace
}  // namespace korvani::test
