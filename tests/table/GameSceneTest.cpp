/*
 * Plays whole tables against a scripted server and checks what the player sees, hears and sends. A
 * test sits down with chosen settings, lets the server announce deals, chat, kicks or departures,
 * and then reads the shown texts and nodes or the requests that came back. Seats are given as the
 * server numbers them, while the nodes are named by their side as seen from the local player.
 * Messages take time to be handled, so a check follows settle, wait or a call that waits for its
 * text.
 */
#include "Classes/games/phom/Gamer.hpp"
#include "Classes/games/samloc/Gamer.hpp"
#include "Classes/games/thirteen/Gamer.hpp"
#include "Classes/lobby/scenes/TableSelectScene.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "Classes/ui/SoundManager.hpp"
#include "Classes/ui/dialogs/NotifyDialog.hpp"
#include "engine/render/FrameCache.hpp"
#include "tests/support/client/AtTable.hpp"

namespace korvani {
namespace {

using namespace testing;
using Control = ModuleType::Table::Other::Control;
using Setting = struct Control::Setting;

struct TableScene : test::AtTable {
    // What the server should receive when the local player leaves; tests compare it with the
    // requests taken.
    test::Request leaveRequest() const {
        return server.requestAtTable(ModuleType::Table::Other, Control::Left);
    }

    void say(int seat, const std::string& text) {
        server.send(ModuleType::Chat, ModuleType::Chat::Send,
                    server.atTable({{"playerIdx", seat}, {"message", text}}));
        settle();
    }

    // Does not settle, unlike say, so callers wait for the notice themselves.
    void kickOut(int seat) {
        server.send(ModuleType::Chat, ModuleType::Chat::KickedOut, server.atTable({{"playerIdx", seat}}));
    }

    // `members` is a copy, so adding the action leaves the caller's map alone.
    void changeSetting(unsigned char kind, engine::ValueMap members) {
        members["action"] = static_cast<int>(kind);
        server.reply(ModuleType::Table::Other, Control::Setting, Code::Success, server.atTable(members));
    }

    void askToLeave() {
        pressBack();
        settle();
    }
};

TEST_F(TableScene, ShowsTheTableAndItsPlayersRoundTheLocalOne) {
    // With the local player in seat 3, seat 4 is on the left, seat 1 at the top and seat 2 on the
    // right. The seats without a player or a lock show that they are waiting.
    sit({.game = GameType::ThirteenCounter,
         .room = RoomIndex::Rich,
         .bet = 25000,
         .players = {{1, "an"}, {3, "me"}},
         .lockedSeats = {2}});
    EXPECT_THAT(texts(), IsSupersetOf({"Tiến lên đếm lá - Bàn 7", "Đại gia - 25.000", "30s"}));
    EXPECT_TRUE(find("leftGamer/waitingNode") && find("rightGamer/lockedNode"));
    EXPECT_THAT(texts(find("topGamer")), Contains("an"));

    // The newcomer in seat 4 must fill the left side, and the departure from seat 1 must empty the
    // top.
    server.arrive({4, "chi"});
    server.leave(1);
    EXPECT_THAT(texts(find("leftGamer")), Contains("chi"));
    EXPECT_TRUE(find("topGamer/waitingNode"));
}

TEST_F(TableScene, ABetTooLongToReadInFullIsShortened) {
    sit({.bet = 2'500'000'000'000, .players = {{1, "me"}}});
    EXPECT_THAT(texts(), Contains("Bình dân - 2.5T"));
}

TEST_F(TableScene, EachGameGetsItsOwnClassesAndLeavesNoNodeBehind) {
    // The first visit may fill caches that rightly stay, so its count of live nodes is the measure
    // for the second. Anything a table leaks would make the second count higher.
    const auto visitAll = [this] {
        sit({.game = GameType::SamLoc});
        EXPECT_TRUE(find<samloc::Gamer::Other::Left>("leftGamer"));
        sit({.game = GameType::Phom});
        EXPECT_TRUE(find<phom::Gamer::Bot>("botGamer"));
        sit({.game = GameType::Thirteen});
        EXPECT_TRUE(find<thirteen::Gamer::Other::Top>("topGamer"));

        // Left in the middle of the deal, whose later steps must not outlive the table.
        server.deal(ids("3s 4s 5s"));
        wait(1.85f);
        // The table goes away during the deal. The three seconds after it give the remaining steps
        // time to run if they wrongly survived.
        runEmptyScene();
        wait(3);
        return engine::Node::liveCount();
    };
    const int afterFirst = visitAll();
    EXPECT_EQ(visitAll(), afterFirst);
}

// The scene is opened without sitting at a table, so seat 99 and the null player match nobody. The
// events are dispatched directly, each handler has to cope, and the button still being there after
// four more seconds shows that the scene lives on.
TEST_F(TableScene, SurvivesWithoutATableWithoutABoardAndWithoutPlayers) {
    for (const GameType game : {GameType::Thirteen, GameType::SamLoc, GameType::Phom, GameType::XiTo}) {
        GameTypeManager::getInstance()->setType(game);
        GameScene::openScene(true)->runScene(false);
        wait(1);
        for (const auto* bySeat : {&event::PlayCards, &event::InstantWin, &event::NewRound,
                                   &event::OnPassTurn, &event::PlayerBaoMot, &event::EndRaiseSam})
            bySeat->dispatch(99);
        for (const auto* byPlayer :
             {&event::OnBuzz, &event::OnGameKickImpl, &event::ShowEarnChip, &event::phom::PlayerGetCard})
            byPlayer->dispatch(nullptr);
        event::DealCards.dispatch();
        event::UpdateTableSetting.dispatch(Code::Success, Setting::BetChip);
        wait(4);
        EXPECT_TRUE(find("btnBack"));
    }
}

// No hand has been dealt, so no question comes between the button and the request.
TEST_F(TableScene, AnIdlePlayerLeavesAtOnce) {
    sit();
    tap("btnBack");
    EXPECT_THAT(server.takeRequests(), Contains(leaveRequest()));
    EXPECT_TRUE(comesToSee("Bạn vừa rời khỏi bàn"));
    EXPECT_TRUE(find<TableSelectScene>());
}

// Leaving takes two steps: a yes sends one request, and only the server's word that the local
// player has left changes the scene. The question depends on the standing, a warning of defeat
// during the hand and a plea to wait for the winnings once ranked first.
TEST_F(TableScene, LeavingAHandNeedsAYesAndThenTheServersWord) {
    sit();
    deal("3s 4s");
    askToLeave();
    EXPECT_TRUE(sees("Bạn sẽ bị xử thua"));
    tap("btnNo");
    settle();
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    rank(Me, WinnerRank::First);
    askToLeave();
    EXPECT_TRUE(sees("Bạn vui lòng đợi hết ván để nhận tiền thắng!"));
    tap("btnYes");
    EXPECT_THAT(server.takeRequests(), ElementsAre(leaveRequest()));
    // Another player's departure must not be taken for the local one, so the dialog is still open.
    server.leave(Top);
    settle();
    EXPECT_TRUE(find<NotifyDialog>());

    server.leave(Me);
    EXPECT_TRUE(comesToSee("Bạn vừa rời khỏi bàn"));
    EXPECT_TRUE(find<TableSelectScene>());
}

// In this game the dialog only tells that leaving is forbidden; closing it sends nothing.
TEST_F(TableScene, NobodyLeavesAHandOfPhom) {
    sit({.game = GameType::Phom});
    deal("3s 4s");
    askToLeave();
    EXPECT_TRUE(sees("Không cho phép rời khỏi bàn"));
    tap("btnContinue");
    settle();
    EXPECT_FALSE(find<NotifyDialog>());
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

// The same message has two outcomes: for another seat the table stays and the seat becomes free,
// for the local player the scene changes to the choice of tables.
TEST_F(TableScene, AKickEmptiesTheSeatOrSendsThePlayerToTheLobby) {
    sit();
    kickOut(Left);
    EXPECT_TRUE(comesToSee("an đã bị kick"));
    EXPECT_TRUE(find("leftGamer/waitingNode"));

    kickOut(Me);
    EXPECT_TRUE(comesToSee("Bạn vừa bị \"kick\" bởi chủ phòng!"));
    EXPECT_TRUE(find<TableSelectScene>());
}

TEST_F(TableScene, OnlyTheKnownMessagesAreShownAndHeard) {
    sit();
    // Plain chat, an emotion and a text without a picture, and a buzz with a space too many must
    // all stay silent. The last shows that the command has to match exactly.
    for (const char* text : {"xin chào", "MESSAGE:EMOTION:99", "MESSAGE:CHATTEXT:-1", "MESSAGE:BUZZ "})
        say(Left, text);
    EXPECT_THAT(sounds, IsEmpty());

    // Three valid messages from three different seats, the local one included. The banner must
    // name the sender of the buzz, here the player on the right.
    say(Me, "MESSAGE:EMOTION:3");
    say(Top, "MESSAGE:CHATTEXT:2");
    say(Right, "MESSAGE:BUZZ");
    EXPECT_TRUE(seesFrame("icon-3.png", find("topNode")));
    EXPECT_TRUE(seesFrame("chat-txt-default-2.png", find("topNode")));
    EXPECT_THAT(texts(find("messageNode")), Contains("chi"));
    EXPECT_THAT(sounds, IsSupersetOf({"sfx-chat.mp3", "buzz.mp3"}));
}

TEST_F(TableScene, AThrownItemFliesFromTheThrowerInAnArcAndSmashesOnItsTargetAndGoes) {
    sit();
    server.send(
        ModuleType::Chat, ModuleType::Chat::Throw,
        server.atTable(
            {{"thingToThrough", 1}, {"costCoin", 50}, {"fromPlayerIdx", Left}, {"toPlayerIdx", Right}}));
    frame();
    ASSERT_TRUE(seesFrame("egg.png"));
    const engine::Point thrower = find("leftGamer")->worldPosition();
    const engine::Point target = find("rightGamer")->worldPosition();
    // Finds the thrown picture by its frame and gives null when there is none, so it is called
    // only while the egg is known to be shown. The cast gives both returns the same type, which
    // the lambda needs.
    const auto item = [] {
        for (engine::Node* node : shownNodes()) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(node);
            if (sprite && sprite->frame() == engine::frames::get("egg.png"))
                return node;
        }
        return static_cast<engine::Node*>(nullptr);
    };
    EXPECT_LT((item()->worldPosition() - thrower).length(), 2) << "it leaves the thrower's hand";
    // Halfway through, the egg must be between the two players and well above both, which a
    // straight flight would not be.
    wait(0.75f);
    EXPECT_GT(item()->worldPosition().y, std::max(thrower.y, target.y) + 50) << "high over the table";
    EXPECT_GT(item()->worldPosition().x, thrower.x);
    EXPECT_LT(item()->worldPosition().x, target.x);
    // The egg is still whole after 1.4 seconds and smashed after 1.52, so the flight ends in
    // between.
    wait(0.65f);
    EXPECT_TRUE(seesFrame("egg.png"));
    wait(0.12f);
    EXPECT_TRUE(seesFrame("egg_smash.png"));
    // The frame has changed, so the lambda no longer finds the item; the smashed egg is the last
    // of the shown nodes instead.
    EXPECT_LT((shownNodes().back()->worldPosition() - find("rightGamer")->worldPosition()).length(), 1);
    wait(2);
    EXPECT_FALSE(seesFrame("egg_smash.png"));
}

TEST_F(TableScene, EveryChangeOfASettingIsAnnounced) {
    // Sitting in seat 2 puts seat 4 at the top, where the lock from the change of the number of
    // players is looked for below.
    sit({.players = {{1, "an"}, {2, "me"}}});
    // An empty password is told as its removal, so the same kind of change has two notices.
    const std::tuple<unsigned char, engine::ValueMap, const char*> changes[] = {
        {Setting::BetChip, {{"betCoin", 5000}}, "Chủ phòng vừa cập nhật chip ván bài 5.000"},
        {Setting::Pass, {{"password", "abc"}}, "Chủ phòng vừa cập nhật mật khẩu"},
        {Setting::Pass, {{"password", ""}}, "Chủ phòng vừa xoá mật khẩu"},
        {Setting::Time, {{"timeOut", 15}}, "Chủ phòng vừa cập nhật thời gian 15s"},
        {Setting::Ace, {{"chiAt", true}}, "Chủ phòng vừa chọn chi Át"},
        {Setting::MaxPlayer,
         {{"maxPlayers", 3}, {"playersIdxLocked", std::vector{4}}},
         "Chủ phòng vừa cập nhật số người chơi 3"},
    };
    for (const auto& [kind, members, notice] : changes) {
        // Each notice is awaited before the next change is sent, so none is hidden by its
        // successor.
        changeSetting(kind, members);
        EXPECT_TRUE(comesToSee(notice)) << notice;
    }
    EXPECT_THAT(texts(), IsSupersetOf({"Bình dân - 5.000", "15s"}));
    EXPECT_TRUE(find("topGamer/lockedNode"));

    // A change of no kind that the table tells leaves the labels alone.
    changeSetting(0xFF, {{"betCoin", 7000}});
    wait(4);
    EXPECT_THAT(texts(), AllOf(Contains("Bình dân - 5.000"), Not(Contains(HasSubstr("7.000")))));
}

// The button changes its name with the state, so each tap also proves that the former one made the
// other button appear.
TEST_F(TableScene, TheSoundButtonSwitchesBothWays) {
    sit();
    tap("btnSoundOn");
    EXPECT_FALSE(SoundManager::getInstance()->soundEnable() || find("btnSoundOn"));
    tap("btnSoundOff");
    EXPECT_TRUE(SoundManager::getInstance()->soundEnable() && !find("btnSoundOff"));
}

}  // namespace
}  // namespace korvani
