/*
 * Plays one seat at the table through its buttons and checks what shows and what is asked of the
 * server. Each test seats the players first, then deals or passes the turn if it needs to, taps
 * nodes by name and reads the result. Requests are collected by takeRequests(), which also empties
 * the list, so a check covers only what was sent since the one before. Server messages are played
 * in by hand, so the tests decide when an answer arrives.
 */
#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/ui/CodeMessage.hpp"
#include "Classes/ui/dialogs/DialogBase.hpp"
#include "tests/support/client/AtTable.hpp"

namespace korvani {
namespace {

using namespace testing;
using Control = ModuleType::Table::Other::Control;

using ControlBar = test::AtTable;

TEST_F(ControlBar, AGuestGetsReadyOncePerDoubleTapAndMayTakeItBack) {
    sit({.players = {{1, "an"}, {2, "me"}}});
    EXPECT_THAT(buttons(), ElementsAre("Sẵn sàng"));
    EXPECT_TRUE(find("handSprite") && !find("btnSetting"));
    tap("btnReady");
    // The second tap follows with no wait and no answer from the server in between, and must add
    // no request.
    tap("btnReady");
    EXPECT_THAT(server.takeRequests(), ElementsAre(server.requestAtTable(ModuleType::Table::Other,
                                                                         Control::Ready, {{"ready", true}})));

    server.setReady(2);
    EXPECT_TRUE(find("readySprite") && !find("handSprite"));
    tap("btnReadyCancel");
    EXPECT_THAT(server.takeRequests(), ElementsAre(server.requestAtTable(
                                           ModuleType::Table::Other, Control::Ready, {{"ready", false}})));

    // Index 2 is the player's own, so the admin role passes to him and the ready button gives way
    // to the begin button.
    server.send(ModuleType::Table::Other, Control::ChangeAdmin, server.atTable({{"playerIdx", 2}}));
    EXPECT_THAT(buttons(), ElementsAre("Bắt đầu"));
}

TEST_F(ControlBar, TheHandThatPointsAtReadyWaitsUnseenWhileAChatPanelIsOpen) {
    for (const GameType game : {GameType::Thirteen, GameType::ChinesePoker}) {
        sit({.game = game, .players = {{1, "an"}, {2, "me"}}});
        for (const char* picker : {"chatTextButton/btn", "emotionButton/btn"}) {
            tap(picker);
            wait(1);
            EXPECT_TRUE(find("detail"));
            EXPECT_FALSE(find("handSprite")) << picker;
            // The same button closes its panel again, and the hand has to come back with it.
            tap(picker);
            settle();
            EXPECT_TRUE(find("btnReady") && find("handSprite")) << picker;
        }
    }
}

TEST_F(ControlBar, TheHostBeginsAndSetsUpOnlyBetweenHands) {
    sit();
    server.setReady(Left);
    EXPECT_TRUE(find("leftGamer/readyState") && !find("topGamer/readyState"));
    tap("btnBegin");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(server.requestAtTable(ModuleType::Table::Other, Control::Begin)));
    server.reply(ModuleType::Table::Other, Control::Begin, Code::PlayersNotReady);
    EXPECT_TRUE(comesToSee(codeMessage(Code::PlayersNotReady)));

    // A running hand hides both host buttons; newGame() has to bring the setting button back, or
    // the tap below finds nothing.
    deal("3s");
    EXPECT_FALSE(find("btnBegin") || find("btnSetting"));
    server.newGame();
    tap("btnSetting");
    settle();
    EXPECT_TRUE(find<DialogBase>());
}

TEST_F(ControlBar, WhoJoinsARunningHandCanOnlyBuzz) {
    // Index 2 has no "playing" mark, so he gets no play buttons. Seats are counted from him: 3
    // sits left and shows its rank, 1 sits right with cards.
    sit({.players = {
             {1, "an", {{"playing", true}}}, {2, "me"}, {3, "binh", {{"playing", true}, {"rank", 1}}}}});
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_TRUE(find("rightGamer/dealCards") && find("leftGamer/1stSprite"));
    tap("btnBuzz");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(server.requestAtTable(ModuleType::Chat, ModuleType::Chat::Send,
                                                  {{"message", "MESSAGE:BUZZ"}})));
}

TEST_F(ControlBar, TheChipButtonShowsNoBadgeWhateverItCouldFlag) {
    sit();
    ASSERT_TRUE(find("btnChip"));
    EXPECT_FALSE(find("btnChip/alertSprite"));
    data::RemainGiftTime.set(0);
    event::VideoStatusEvent.dispatch();
    event::GamerInfoNotifyEvent.dispatch();
    wait(2);
    EXPECT_FALSE(find("btnChip/alertSprite")) << "neither a gift that is due nor a video ready";
}

TEST_F(ControlBar, TheTurnBarShrinksFromGreenToRedEvenUnderADialog) {
    sit({.turnSeconds = 10});
    deal("3s");
    giveTurn(Me);
    pressBack();
    // The pointer is kept through all the waits, so the bar must stay the same node for the whole
    // turn.
    const engine::Node* bar = find("timerBar");
    // Of 10 seconds, 6.1 are left here (green), then 5 (yellow, half the width), then 2 (red).
    wait(3.9f);
    EXPECT_EQ(bar->color(), engine::colors::Green);
    wait(1.1f);
    EXPECT_EQ(bar->color(), engine::colors::Yellow);
    EXPECT_NEAR(bar->scale().x, 0.5, 0.02);
    wait(3);
    EXPECT_EQ(bar->color(), engine::colors::Red);
    EXPECT_NEAR(timeTurnBar(), 2, 0.1);
}

}  // namespace
}  // namespace korvani
