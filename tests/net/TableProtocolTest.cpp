/*
 * Checks how the client takes the notices and replies of module 34, the table, and module 96, the
 * talk and quarrels around it. Each test sends a table of frames through ProtocolTest and then
 * looks at what has stayed in the model, since a frame can raise an event without changing
 * anything. Replies carry a "code" and mostly a "body", and without the code they raise nothing
 * here; notices carry the keys of the table directly.
 */
#include "tests/net/ProtocolTest.hpp"

namespace korvani::test {
namespace {

class TableProtocol : public ProtocolTest {
protected:
    // Seats 1 to 3 are taken and seat 4 is free. SamLoc makes the zone 38, and room 0 and table 7
    // complete the keys that the literal frames spell out.
    TableProtocol() {
        server.seat({.game = GameType::SamLoc, .players = {{1, "me"}, {2, "an"}, {3, "binh"}}});
    }
};

TEST_F(TableProtocol, OnlyNoticesAboutTheCurrentTablePass) {
    const auto chat = [](const std::string& keys) {
        return "{" + keys + R"(,"playerIdx":2,"message":"hi"})";
    };

    // A chat may leave out the room but not the zone, and a key that differs from the table's
    // stops it. The frame that lacks its closing brace is dropped without an event.
    expectEach({
        {96, 32, chat(R"("zoneId":38,"roomId":0,"tableId":7)"), "OnMessage(an,hi)"},
        {96, 32, chat(R"("zoneId":38,"tableId":7)"), "OnMessage(an,hi)"},
        {96, 32, chat(R"("zoneId":35,"roomId":0,"tableId":7)"), ""},
        {96, 32, chat(R"("zoneId":38,"roomId":1,"tableId":7)"), ""},
        {96, 32, chat(R"("zoneId":38,"roomId":0,"tableId":8)"), ""},
        {96, 32, chat(R"("roomId":0,"tableId":7)"), ""},
        {96, 32, R"({@,"playerIdx":2,"message":"hi")", ""},
        // These three want the room spelt out.
        {34, 36, R"({"zoneId":38,"tableId":7,"playerIdx":2})", ""},
        {34, 37, R"({"zoneId":38,"tableId":7,"playerIdx":2})", ""},
        {34, 38, R"({"zoneId":38,"tableId":7})", ""},
    });
}

TEST_F(TableProtocol, PlayersComeGetReadyAndGo) {
    // an holds a card and binh is playing before the first frame, so the last two checks prove
    // that the frames cleared both.
    gamer("an").setCards(cards({1}));
    gamer("binh").setPlaying(true);

    // A player's details are taken in even when nobody is seated: dung comes without a seat and em
    // belongs to table 9, so neither raises NotifyJoin. A ready reply for the empty seat 9, or one
    // with no body, is reported for seat 1, the local player. Leaving an empty seat still raises
    // its event, with null for the player.
    expectEach({
        {34, 32, R"({@,"playerIdx":4,"player":{"playerId":"chi"}})",
         "UpdateGamerInfo(chi) NotifyJoin(3,0,7)"},
        {34, 32, R"({@,"player":{"playerId":"dung"}})", "UpdateGamerInfo(dung)"},
        {34, 32, R"({"zoneId":38,"roomId":0,"tableId":9,"playerIdx":4,"player":{"id":"em"}})",
         "UpdateGamerInfo(em)"},
        {34, 33, R"({"code":0,"body":{"playerIdx":4,"ready":true}})", "OnReadyState(true,4,0)"},
        {34, 33, R"({"code":0,"body":{"playerIdx":3,"ready":false}})", "OnReadyState(false,3,0)"},
        {34, 33, R"({"code":0,"body":{"playerIdx":9,"ready":true}})", "OnReadyState(true,1,0)"},
        {34, 33, R"({"code":8})", "OnReadyState(false,1,8)"},
        {34, 33, R"({"body":{"playerIdx":1,"ready":true}})", ""},
        {34, 36, R"({@,"playerIdx":2})", "LeftTable(an)"},
        {34, 36, R"({@,"playerIdx":9})", "LeftTable(null)"},
    });

    EXPECT_EQ(seated(), "me binh chi");
    // Nobody sent a reply for seat 1; "me" is ready because the reply for seat 9 fell back to the
    // local player.
    EXPECT_EQ(seated(&GamerInfo::isReady), "me chi");
    EXPECT_FALSE(table().playing());
    EXPECT_TRUE(gamer("an").getCards().empty());
}

TEST_F(TableProtocol, AReadyReplyForAnEmptySeatIsTheLocalPlayers) {
    // The flags are those of the local player after the reply.
    struct Case {
        Exchange reply;
        bool ready;
        bool playing;
    };
    const std::vector<Case> cases = {
        {{34, 33, R"({"code":0,"body":{"playerIdx":9,"ready":true}})", "OnReadyState(true,1,0)"},
         true,
         false},
        {{34, 33, R"({"code":0,"body":{"playerIdx":4,"ready":false}})", "OnReadyState(false,1,0)"},
         false,
         false},
        // A refusal that names no seat leaves the flags as they were.
        {{34, 33, R"({"code":8,"body":{"ready":true}})", "OnReadyState(true,1,8)"}, false, true},
    };
    for (const auto& [reply, ready, playing] : cases) {
        // Each row starts from not ready and playing. A success ends the playing whichever way
        // "ready" goes, so even the second row, which leaves `ready` false, has a visible effect.
        me().setReady(false);
        me().setPlaying(true);
        expect(reply);
        EXPECT_EQ(me().isReady(), ready) << reply.json;
        EXPECT_EQ(me().isPlaying(), playing) << reply.json;
    }
}

// A success that names table 8, or leaves out the room, is reported as a failure with code 1,
// while a refusal keeps its own code, as 12 does.
TEST_F(TableProtocol, AHandBeginsOnlyOnSuccessAtThisTable) {
    expectEach({
        {34, 34, R"({"code":0,"body":{@}})", "OnBeginState(true,0)"},
        {34, 34, R"({"code":0,"body":{"zoneId":38,"roomId":0,"tableId":8}})", "OnBeginState(false,1)"},
        {34, 34, R"({"code":0,"body":{"zoneId":38,"tableId":7}})", "OnBeginState(false,1)"},
        {34, 34, R"({"code":12,"body":{@}})", "OnBeginState(false,12)"},
        {34, 34, R"({"body":{@}})", ""},
    });
}

// The first number of the event is the reply's code and the second its action; a refusal gives 255
// in place of the action. The reply for table 8 raises the same event as a change at this table,
// so only the checks below tell that its bet of 70 was not taken.
TEST_F(TableProtocol, ASettingChangesWhatItNamesAndReplacesTheLockedSeats) {
    expectEach({
        {34, 35, R"({"code":0,"body":{@,"action":3,"timeOut":15,"playersIdxLocked":[3]}})",
         "UpdateTableSetting(0,3)"},
        {34, 35, R"({"code":0,"body":{@,"action":0,"betCoin":50,"playersIdxLocked":[4]}})",
         "UpdateTableSetting(0,0)"},
        {34, 35, R"({"code":10,"body":{@,"action":0,"betCoin":60}})", "UpdateTableSetting(10,255)"},
        {34, 35, R"({"code":0,"body":{"zoneId":38,"tableId":8,"action":0,"betCoin":70}})",
         "UpdateTableSetting(0,0)"},
        {34, 35, R"({"body":{@,"betCoin":80}})", ""},
    });

    // The bet of 50 from the second row stands, as 60 was refused, 70 was for another table and 80
    // came without a code. That row names no time, so the 15 seconds of the first remain.
    EXPECT_EQ(table().getChip(), 50);
    EXPECT_EQ(table().getTimerType(), TimerType::Seconds15);
    // The second list replaced the first; adding to it would give 3 and 4.
    EXPECT_EQ(table().getLookedIndexs(), std::vector{4});
}

TEST_F(TableProtocol, ANewHostIsNotReadyAndEarlierKicksAreForgotten) {
    server.setReady(2);
    server.setReady(3);
    me().addKicked(&gamer("binh"));

    // Naming the empty seat 4 raises the event but leaves an as host. The kick of seat 3 then
    // raises nothing and is not remembered, though the same frame does both in
    // AKickIsRememberedUntilThePlayerIsOut, where the local player is host.
    expectEach({
        {34, 37, R"({@,"playerIdx":2})",
         "UpdateGamerInfo(me) UpdateGamerInfo(an) UpdateGamerInfo(binh) ChangeAdmin(2)"},
        {34, 37, R"({@,"playerIdx":4})", "ChangeAdmin(4)"},
        {96, 34, R"({@,"kick":true,"kickPlayerIdx":3})", ""},
    });

    EXPECT_EQ(seated(&GamerInfo::isAdmin), "an");
    // an was ready too and lost that by becoming host; binh keeps it.
    EXPECT_EQ(seated(&GamerInfo::isReady), "binh");
    EXPECT_TRUE(me().getKickedList().empty());
}

TEST_F(TableProtocol, ANewGameForgetsTheHandButNotTheHost) {
    // Gives the local player cards and starts a round, so that there is a hand for the new game to
    // forget.
    server.deal({5, 6});
    server.play(ModuleType::Game::SamLoc::NewRound, {{"playerIdx", 1}, {"firstCard", 5}});

    expect({34, 38, "{@}", "OnNewGame"});

    EXPECT_EQ(seated(&GamerInfo::isShowControl), "me an binh");
    EXPECT_EQ(seated(&GamerInfo::isAdmin), "me");
    EXPECT_FALSE(table().playing());
    EXPECT_TRUE(me().getCards().empty());
    EXPECT_TRUE(table().getRequireCards().empty());
}

TEST_F(TableProtocol, ChatAndThrowsNeedSeatedPlayers) {
    // A throw counts only with its item, its cost and both players seated. An item of 1 at a cost
    // of 30 passes; the frames after it each lack one of these.
    expectEach({
        {96, 32, R"({@,"playerIdx":2,"message":""})", ""},
        {96, 32, R"({@,"playerIdx":4,"message":"hi"})", ""},
        {96, 33,
         R"({@,"fromPlayerIdx":2,"toPlayerIdx":1,"thingToThrough":1,"costCoin":30,"fromPlayer":{"id":"an","coin":5}})",
         "UpdateGamerInfo(an) ThrowItemEvent(30,1,an,me)"},
        {96, 33,
         R"({@,"fromPlayerIdx":2,"toPlayerIdx":1,"thingToThrough":1,"fromPlayer":{"id":"an","coin":6}})", ""},
        {96, 33, R"({@,"fromPlayerIdx":2,"toPlayerIdx":1,"costCoin":30})", ""},
        {96, 33, R"({@,"fromPlayerIdx":2,"toPlayerIdx":4,"thingToThrough":0,"costCoin":30})", ""},
    });
    // The chips are 5 and not 6, because the throw without a cost is dropped before the thrower's
    // details reach the model.
    EXPECT_EQ(gamer("an").getChip(), 5);
}

TEST_F(TableProtocol, AKickIsRememberedUntilThePlayerIsOut) {
    // A kick is announced first and carried out by a later frame of event 35. Repeating that frame
    // finds seat 2 empty and raises nothing.
    expectEach({
        {96, 34, R"({@,"kick":false,"kickPlayerIdx":2})", ""},
        {96, 34, R"({@,"kick":true,"kickPlayerIdx":4})", ""},
        {96, 34, R"({@,"kick":true,"kickPlayerIdx":2})", "OnGameKick(an)"},
        {96, 34, R"({@,"kick":true,"kickPlayerIdx":3})", "OnGameKick(binh)"},
        {96, 35, R"({@,"playerIdx":2})", "OnGameKickImpl(an)"},
        {96, 35, R"({@,"playerIdx":2})", ""},
    });

    // binh has been kicked but not yet put out, so he keeps both his seat and his place in the
    // list, while an has lost both.
    EXPECT_EQ(seated(), "me binh");
    EXPECT_EQ(me().getKickedList(), std::vector{&gamer("binh")});
}

}  // namespace
}  // namespace korvani::test
