/*
 * Feeds the client the frames that arrive around a game: sign-in, invitations, gifts, table lists
 * and joins. The first tests compare frames with the events they raise, and the later ones follow
 * a player from table to table and check who is seated, what was reset and which table is current.
 * Tables and stored limits outlive a test, so a test that counts them measures from what it finds.
 */
#include "Classes/model/Data.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/PositionManager.hpp"
#include "Classes/model/TimeUtils.hpp"
#include "Classes/net/TaskManager.hpp"
#include "engine/base/Clock.hpp"
#include "tests/net/ProtocolTest.hpp"

namespace korvani::test {
namespace {

using LobbyProtocol = ProtocolTest;

TEST_F(LobbyProtocol, SignInRepliesBecomeEvents) {
    // A missing code drops a reply, while code 0 without a usable body is reported as a data
    // error. A failed sign-in keeps its code and loses its body. The kick needs no JSON at all.
    expectEach({
        {32, 32, R"({"code":0,"body":{"playerId":"lan"}})", R"(LoginServerResult(0,{"playerId":"lan"}))"},
        {32, 33, R"({"code":2,"body":{"playerId":"lan"}})", "LoginServerResult(2,)"},
        {32, 32, R"({"code":0})", "ServerReponseDataError(32,32)"},
        {32, 34, R"({"code":0,"body":null})", "ServerReponseDataError(32,34)"},
        {32, 32, R"({"body":{"playerId":"lan"}})", ""},
        {32, 35, R"({"code":0})", "LogoutServerResult(true)"},
        {32, 35, R"({"code":1})", "LogoutServerResult(false)"},
        {32, 35, R"({"code":5})", "LogoutServerResult(false)"},
        {32, 35, "{}", ""},
        {32, 36, "", "OnLoginKick"},
        {98, 32, R"({"code":0,"body":{"playerId":"lan","avatar":"9"}})", "UpdateGamerInfo(lan)"},
        {98, 32, R"({"code":1,"body":{"playerId":"lan","avatar":"3"}})", ""},
        {98, 32, R"({"code":0,"body":{"avatar":"4"}})", ""},
    });
    // The avatar 3 came with a failing code and the 4 without a playerId, so neither replaced the
    // 9.
    EXPECT_EQ(gamer("lan").getImgUrl(), "9");
}

TEST_F(LobbyProtocol, InvitationsAndRewardsBecomeEvents) {
    // The invitable players keep the order in which they were sent, and the entry without an id is
    // skipped. Room 7 is unknown and becomes 0, while an invitation with no roomId updates the
    // player but invites nobody. The bet of five billion does not fit 32 bits and must arrive
    // whole. A gift of 0 is still a result; a missing one is not.
    expectEach({
        {97, 32, R"({"players":[{"playerId":"b"},{"coin":1},{"playerId":"a"}]})",
         "UpdateGamerInfo(b) UpdateGamerInfo(a) OnGetInvitablePlayers(b+a)"},
        {97, 32, R"({"players":[]})", "OnGetInvitablePlayers()"},
        {97, 34,
         R"({"zoneId":38,"roomId":7,"tableId":5,"betCoin":5000000000,"password":"pw","invitePlayer":{"id":"a"}})",
         "UpdateGamerInfo(a) OnInvite(3,0,5,5000000000,pw,a)"},
        {97, 34, R"({"zoneId":38,"tableId":5,"invitePlayer":{"playerId":"a"}})", "UpdateGamerInfo(a)"},
        {97, 34, R"({"zoneId":38,"roomId":1,"tableId":5,"invitePlayer":{}})", ""},
        {99, 33, R"({"code":0,"body":{"giftCode":"TET","giftCoin":900}})", "GiftCodeResult(0,TET,900)"},
        {99, 33, R"({"code":19,"body":{"giftCode":"TET","giftCoin":900}})", "GiftCodeResult(19,,0)"},
        {99, 33, "{}", ""},
        {100, 32, R"({"code":26})", "InvalidGameVersion"},
        {100, 32, R"({"code":0})", ""},
        {100, 33, R"({"giftCoin":0})", "VideoServerResult(0)"},
        {100, 33, "{}", ""},
    });
}

TEST_F(LobbyProtocol, OnlyTheLocalPlayersDailyGiftIsKept) {
    server.signIn();
    // Starts the timer and lets 5 seconds pass, so that the zero expected at the end can only come
    // from the gift restarting it.
    TimeUtils::takeBegin("GiftTime");
    engine::clock::advance(5);

    // The second gift comes last and has other numbers, so it would show if it overwrote the local
    // player's.
    expectEach({
        {99, 32, R"({"playerId":"me","coin":70,"giftCoin":20,"timeToNextGift":600})", "UpdateGamerInfo(me)"},
        {99, 32, R"({"playerId":"an","giftCoin":1,"timeToNextGift":1})", "UpdateGamerInfo(an)"},
    });

    EXPECT_EQ(me().getChip(), 70);
    EXPECT_EQ(TaskManager::getInstance()->getDailyChip(), 20);
    EXPECT_EQ(TaskManager::getInstance()->getDailyRemainTime(), 600);
    EXPECT_EQ(data::RemainGiftTime.get(), 600);
    EXPECT_EQ(TimeUtils::getDeltaMicroseconds("GiftTime", false), 0);
}

TEST_F(LobbyProtocol, ATableListStoresItsLimitsWhateverItsCodeAndItsTablesOnSuccess) {
    constexpr auto Game = GameType::SamLoc;
    constexpr auto Room = RoomIndex::Rich;
    data::RequireGameChipXTime.set(2.5f, Game, Room);
    // The process keeps every table it has heard of.
    const auto& list = TableManager::getInstance()->getTableIndexInfos(Game, Room);
    const std::size_t known = list.size();
    ASSERT_EQ(TableManager::getInstance()->getTable(Game, Room, 8), nullptr);

    // The limits are stored from every row, even without a code or with code 6, and a row that
    // lacks one leaves the earlier value. Tables are stored on code 0 only, so table 1 is not
    // added, and of the last three entries just the one with a tableId counts.
    expectEach({
        {33, 32, R"({"body":{"zoneId":38,"roomId":1,"minBetCoinConfig":4294967301,"minPlayersConfig":2}})",
         ""},
        {33, 32,
         R"({"code":6,"body":{"zoneId":38,"roomId":1,"maxPlayersConfig":5,"tables":[{"tableId":1}]}})",
         "ReLogin(6) OnReciveTableData(3,1)"},
        {33, 32,
         R"({"code":0,"body":{"zoneId":38,"roomId":1,"maxBetCoinConfig":90,"tables":[{"tableId":8},{},3]}})",
         "OnReciveTableData(3,1)"},
    });

    // The value sent is 2^32 + 5, of which the low 32 bits are kept.
    EXPECT_EQ(data::MinChipRoomInTable.get(Game, Room), 5);
    EXPECT_EQ(data::MaxChipRoomInTable.get(Game, Room), 90);
    EXPECT_EQ(data::RequireGameChipXTime.get(Game, Room), 2.0f);
    EXPECT_EQ(data::MinGamePlayer.get(Game), 2);
    EXPECT_EQ(data::MaxGamePlayer.get(Game), 5);
    ASSERT_EQ(list.size(), known + 1);
    // Entries are numbered from 1, so the newest one stands at the new size.
    EXPECT_EQ(list.at(known + 1)->getId(), 8u);
}

TEST_F(LobbyProtocol, AJoinSeatsThePlayersAndMakesItsGameRoomAndTableCurrent) {
    server.signIn();

    // A success that names no table turns into failure 1, and a reply without a code is ignored.
    // In the good reply seat 3 is listed first, yet players are updated by seat number, and the
    // empty entry for seat 2 seats nobody.
    expectEach({
        {33, 33, R"({"code":9})", "JoinTableFail(9)"},
        {33, 33, R"({"code":0,"body":{"zoneId":37,"roomId":2}})", "JoinTableFail(1)"},
        {33, 33, "{}", ""},
        {33, 34,
         R"({"code":0,"body":{"zoneId":37,"roomId":2,"tableId":4,"betCoin":500,"timeOut":60,"password":"pw",
             "playersIdxLocked":[4],"players":{"3":{"playerId":"me"},"1":{"playerId":"an"},"2":{}}}})",
         "UpdateGamerInfo(an) UpdateGamerInfo(me) JoinTableSuccess(4)"},
    });

    EXPECT_EQ(GameTypeManager::getInstance()->getType(), GameType::ChinesePoker);
    // The room is remembered for the game as well: roomId 2 is SuperRich.
    EXPECT_EQ(data::TableFooterSort.get(GameType::ChinesePoker), RoomIndex::SuperRich);
    // The addresses are compared, as the current table must be the manager's own object and not a
    // copy.
    EXPECT_EQ(&table(),
              TableManager::getInstance()->getTable(GameType::ChinesePoker, RoomIndex::SuperRich, 4));
    EXPECT_EQ(table().getChip(), 500);
    EXPECT_EQ(table().getPassword(), "pw");
    EXPECT_EQ(table().getTimerType(), TimerType::Seconds60);
    EXPECT_EQ(table().getLookedIndexs(), std::vector{4});
    EXPECT_EQ(seated(&GamerInfo::isShowControl), "an me");
    EXPECT_EQ(PositionManager::getInstance()->getMePosition(), 3);
}

TEST_F(LobbyProtocol, ThePreviousTableIsLeftBeforeAnybodyIsSeatedAtTheNext) {
    server.seat({.lockedSeats = {2}});
    // The reference stays usable after the player has left, since tables are kept for the life of
    // the process.
    const TableInfo& first = table();
    server.deal({1, 2});

    // Leaving resets everybody the first table holds: were they seated here already, they would lose their
    // standing, and the local player his Ready button.
    server.seat({.id = 8, .players = {{1, "an", {{"ready", true}}}, {2, "me"}}});

    EXPECT_EQ(first.getGamerCount(), 0u);
    EXPECT_EQ(seated(&GamerInfo::isShowControl), "an me");
    EXPECT_EQ(seated(&GamerInfo::isReady), "an");
    // The hand dealt at the first table does not follow the player to the next.
    EXPECT_TRUE(me().getCards().empty());

    // Back at the first table, this time with no locked seats: the 2 from the first visit has to
    // be gone.
    server.seat();
    EXPECT_TRUE(table().getLookedIndexs().empty());
}

// Tables are told apart by game, room and id together. In the test above a new id empties the old
// table; here the id is equal and only the room differs, so the first table keeps both its
// players.
TEST_F(LobbyProtocol, ATableOfTheSameIdInAnotherRoomIsEnteredWithoutLeavingTheFirst) {
    server.seat({.players = {{1, "me"}, {2, "an"}}});
    const TableInfo& first = table();

    server.seat({.room = RoomIndex::Rich, .players = {{2, "me"}, {3, "binh"}}});

    EXPECT_NE(&table(), &first);
    EXPECT_EQ(seated(), "me binh");
    EXPECT_EQ(first.getGamerCount(), 2u);
}

TEST_F(LobbyProtocol, APlayerWhoGetsReadyJustAfterTheJoinIsFoundAtHisSeat) {
    // Seat 1 is the local player's here and binh's at the next table, so a seat looked up at the
    // old table would mark the wrong player.
    server.seat({.players = {{1, "me"}, {2, "an"}}});

    // The table is laid out only once the spinner of the join has gone.
    server.seat({.id = 8, .players = {{1, "binh"}, {2, "me"}}});
    server.setReady(1);

    EXPECT_EQ(seated(&GamerInfo::isReady), "binh");
}

TEST_F(LobbyProtocol, AListThatArrivesDuringAHandLeavesTheSeatsAlone) {
    server.seat({.players = {{1, "me"}, {2, "an"}}, .lockedSeats = {4}});
    // Gives the table a required card, which the list must not wipe out.
    server.play(ModuleType::Game::Thirteen::NewRound, {{"playerIdx", 1}, {"firstCard", 0}});

    // The list names the table being played at. It may change the bet, but it says nothing of
    // players or locked seats, and that must not be taken as an empty table.
    server.listTables(GameType::Thirteen, RoomIndex::Common, {{.bet = 9000}});

    EXPECT_EQ(table().getChip(), 9000);
    EXPECT_EQ(seated(), "me an");
    EXPECT_EQ(table().getLookedIndexs(), std::vector{4});
    EXPECT_EQ(table().getRequireCards(), cards({0}));

    // The hand goes on: what is played is what the local player must beat.
    server.play(ModuleType::Game::Thirteen::PlaceCards, {{"playerIdx", 2}, {"cards", std::vector{5}}});
    EXPECT_EQ(me().getLastCards(), cards({5}));
}

}  // namespace
}  // namespace korvani::test
