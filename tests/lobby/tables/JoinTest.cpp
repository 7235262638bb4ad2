/*
 * Drives the ways to a table (a tap on a row, a password, quick play, an invitation, a restored
 * hand) and checks the request sent, the spinner shown meanwhile and the screen that follows. A
 * test acts on the screen, compares what the server received and then lets the server accept or
 * refuse. The later tests cut the connection or raise events, and check that spinners go and that
 * the player lands on the right screen.
 */
#include "Classes/lobby/gifts/RewardDialog.hpp"
#include "Classes/lobby/invitations/InviteNode.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "Classes/lobby/tables/PasswordDialog.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/net/SocketClient.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "Classes/ui/CodeMessage.hpp"
#include "tests/lobby/tables/TableListFixture.hpp"
#include "tests/support/client/Toasts.hpp"

namespace korvani::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Joining : TableListFixture {
    // The tables declared further down are already built here, since members are initialised
    // before the constructor's body runs. browse also empties the server's list of requests, so a
    // test sees just those it causes itself.
    Joining() { browse({open, locked}); }

    // Requests are compared as text, so the order of the keys matters. join(7, "") gives
    // {"password":"","roomId":0,"tableId":7,"zoneId":35}. The password goes in unescaped, so it
    // must hold no quote or backslash.
    static Request join(int table, const std::string& password) {
        return {ModuleType::Table::Select, Select::Join,
                R"({"password":")" + password + R"(","roomId":0,"tableId":)" + std::to_string(table) +
                    R"(,"zoneId":35})"};
    }

    void refuse(unsigned char action, int code) {
        server.reply(ModuleType::Table::Select, action, code);
        settle();
    }

    /// Each way to put a spinner up.
    const std::vector<std::function<void()>> requests{
        [this] { tap("btnRefresh"); },
        [this] { tapText("Chơi ngay"); },
        [this] { tapItem(rowOfTable(1)); },
        [this] { enter(GameType::Thirteen, true); },
    };
    // Rows are counted from the top and requests carry the id: row 1 is table 7 and row 2 is table
    // 9.
    const Table open{.id = 7};
    const Table locked{.id = 9, .password = "abc"};
};

TEST_F(Joining, ATapOnAnOpenTableJoinsItBehindASpinner) {
    tapItem(rowOfTable(1));
    settle();
    EXPECT_THAT(server.takeRequests(), ElementsAre(join(7, "")));
    list({open});
    EXPECT_TRUE(isWaiting()) << "a list is no answer to a join";

    server.acceptJoin(open);
    EXPECT_TRUE(reaches<GameScene>());
    EXPECT_FALSE(isWaiting());
}

TEST_F(Joining, AWrongPasswordLeavesTheDialogOpenForAnotherTry) {
    tapItem(rowOfTable(2));
    ASSERT_TRUE(comesToSee("Nhập mật khẩu đi bạn"));
    settle();
    // Nothing has been typed yet. An empty password is sent all the same, and it is the server
    // that refuses it.
    press("btnContinue");
    EXPECT_THAT(server.takeRequests(), ElementsAre(join(9, "")));
    refuse(Select::Join, Code::WrongTBPassword);
    EXPECT_TRUE(comesToSee(codeMessage(Code::WrongTBPassword)));
    EXPECT_FALSE(isWaiting());

    // Of these 23 characters the field keeps the first 20, as the request below shows. They must
    // not be readable on the screen while they are typed.
    type("12345678901234567890123");
    EXPECT_FALSE(sees("12345678901234567890"));
    press("btnContinue");
    EXPECT_THAT(server.takeRequests(), ElementsAre(join(9, "12345678901234567890")));
    server.acceptJoin(locked);
    EXPECT_TRUE(reaches<GameScene>());
    EXPECT_FALSE(find<PasswordDialog>());
}

// Bases are constructed from left to right, so WindowOfParam is ready before Joining builds the
// list. Swapping them would build the list first.
struct PasswordToasts : WindowOfParam, Joining {};

TEST_P(PasswordToasts, RiseClearOfTheFieldTheButtonsAndEveryLine) {
    tapItem(rowOfTable(2));
    ASSERT_TRUE(waitUntil([] { return find<NotifyNode>() && find<PasswordDialog>(); }, 2));
    expectToastsClearOf(*this, find<PasswordDialog>());
    tap("btnContinue");
    refuse(Select::Join, Code::WrongTBPassword);
    ASSERT_TRUE(waitUntil([] { return find<NotifyNode>(); }, 1));
    expectToastsClearOf(*this, find<PasswordDialog>());
}

INSTANTIATE_TEST_SUITE_P(AtEachSize, PasswordToasts, testing::Values("1280x720", "1024x768", "2400x1080"));

TEST_F(Joining, ThePasswordIsTypedAtOnceAndEnterSendsItOnce) {
    tapItem(rowOfTable(2));
    // Neither a tap on the field nor a wait comes first: the dialog has to take the keys as soon
    // as it opens.
    type("abc");
    pressEnter();
    pressEnter();
    settle();
    EXPECT_THAT(server.takeRequests(), ElementsAre(join(9, "abc")));
}

TEST_F(Joining, CancellingThePasswordSendsNothing) {
    tapItem(rowOfTable(2));
    settle();
    tap("btnCancle");
    // Follows the cancel without a pause, so a dialog on its way out must not send either.
    press("btnContinue");
    EXPECT_FALSE(find<PasswordDialog>());
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Joining, QuickPlayAsksForTheChosenRoomAndCanBeTriedAgainAfterARefusal) {
    const Request quickJoin{ModuleType::Table::Select, Select::QuickJoin, R"({"roomId":1,"zoneId":35})"};
    tapText("Đại gia");
    tapText("Chơi ngay");
    settle();
    refuse(Select::QuickJoin, Code::NoMatchTable);
    EXPECT_TRUE(comesToSee("Không có bàn chơi phù hợp"));

    tapText("Chơi ngay");
    settle();
    // The requests were not taken after the first try, so both attempts are compared here. The
    // exact match also shows that choosing the room sent nothing.
    EXPECT_THAT(server.takeRequests(), ElementsAre(quickJoin, quickJoin));
    server.acceptJoin({.room = RoomIndex::Rich});
    EXPECT_TRUE(reaches<GameScene>());
}

/// The spinner that was left behind with its screen hides nothing at the table: the hand points at Ready.
TEST_F(Joining, AnAcceptedInvitationOpensTheTableEvenUnderAnotherDialog) {
    invitedBy("an", locked);
    tap("btnOk");
    // The invitation brought the password along, so the player is not asked for it.
    EXPECT_THAT(server.takeRequests(), ElementsAre(join(9, "abc")));
    tap("btnRefresh");
    Table asGuest = locked;
    asGuest.players = {{1, "an"}, {2, "me"}};
    server.acceptJoin(asGuest);
    ASSERT_TRUE(reaches<GameScene>());
    wait(1);
    EXPECT_TRUE(find("btnReady") && find("handSprite"));
}

TEST_F(Joining, AnInvitationStaysClearOfThePlayersNameAndChips) {
    invitedBy("an");
    const engine::Rect banner = find<InviteNode>()->worldBounds();
    for (const char* covered : {"avatarButton", "usernameLabel", "chipButton", "chipLabel"})
        EXPECT_FALSE(banner.overlaps(find(covered)->worldBounds())) << covered;
}

TEST_F(Joining, AnInvitationLeftBehindHasTheRestOfItsTimeAtTheNextVisitAndThenGoes) {
    invitedBy("an");
    wait(2.5f);
    // The invitation has been up for 2.5 seconds. The 20 seconds on the empty scene must not
    // count, so after 3.5 more on the list it has used 6 and is still there, while another 1.5 end
    // it.
    runEmptyScene();
    wait(20);
    enter(GameType::Thirteen);
    list({open, locked});
    ASSERT_TRUE(find("btnOk")) << "the time away does not count";
    wait(3.5f);
    EXPECT_TRUE(find<InviteNode>());
    wait(1.5f);
    EXPECT_FALSE(find<InviteNode>());

    runEmptyScene();
    enter(GameType::Thirteen);
    list({open, locked});
    invitedBy("binh");
    EXPECT_TRUE(sees("binh mời bạn chơi"));
    // A new invitation starts with its own full time, whatever the last one had used, and this
    // wait outlasts it.
    wait(8.5f);
    EXPECT_FALSE(find<InviteNode>());
}

TEST_F(Joining, ARestoredHandOpensTheTableAtOnce) {
    runEmptyScene();
    server.restore(open, {});
    frame();
    EXPECT_TRUE(find<GameScene>());
    // The table has to be there after a single frame, which leaves no room for a transition
    // between scenes.
    EXPECT_FALSE(engine::director().isInTransition());
}

TEST_F(Joining, NoSpinnerOutlastsTheConnection) {
    // Without a sign-in on the device there is no notice to lead the player away.
    LoginNativeManager::getInstance()->updateState(AccountType::Facebook, false);
    for (const auto& request : requests) {
        // The pass before ended with the connection closed, so it is opened again. Each kind of
        // request is then tried twice: once with the connection closing under its spinner, and
        // once with it closed beforehand.
        server.open();
        request();
        settle();
        ASSERT_TRUE(isWaiting());
        server.close();
        settle();
        EXPECT_FALSE(isWaiting());

        request();
        settle();
        EXPECT_FALSE(isWaiting()) << "the connection was closed already";
    }
    EXPECT_FALSE(sees("Mất kết nối"));
}

TEST_F(Joining, ARequestOnADeadConnectionOffersToSignInAgain) {
    SocketClient::getInstance()->abandon();
    tapText("Chơi ngay");
    settle();
    EXPECT_TRUE(sees("Bạn đăng nhập lại nhé!"));
    EXPECT_FALSE(isWaiting());

    tapText("Thử lại");
    EXPECT_TRUE(reaches<LoginScene>());
    // Reaching the login screen is not enough: the socket has to become usable again as well.
    EXPECT_TRUE(waitUntil([] { return SocketClient::getInstance()->isAvaliable(); }));
}

TEST_F(Joining, ARefusedListSignsThePlayerOut) {
    tap("btnRefresh");
    // A refresh asks for every room, so each of those requests gets its refusal. Several refusals
    // in a row must still end in one sign-out with no dialog left open.
    for (std::size_t room = 0; room < RoomHelper::getTypes().size(); ++room) {
        server.reply(ModuleType::Table::Select, Select::Data, Code::Unknown);
        frame();
    }
    EXPECT_TRUE(reaches<LoginScene>());
    wait(2);
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_EQ(GamerManager::getInstance()->me()->getUserName(), "");
}

TEST_F(Joining, RewardsAndKicksAreAnsweredOnAnyScreen) {
    runEmptyScene();
    event::VideoResult.dispatch(false);
    event::VideoResult.dispatch(true);
    // Only the video that was watched to a good result is reported. The false result before it
    // adds no request.
    EXPECT_THAT(server.takeRequests(), ElementsAre(asks(ModuleType::Task, ModuleType::Task::VideoSuccess)));
    event::VideoServerResult.dispatch(5000);
    EXPECT_TRUE(reaches<RewardDialog>());

    runEmptyScene();
    event::GiftCodeResult.dispatch(Code::Unknown, "X", 0);
    EXPECT_TRUE(comesToSee(codeMessage(Code::Unknown)));
    EXPECT_FALSE(find<RewardDialog>());
    event::GiftCodeResult.dispatch(Code::Success, "X", 7000);
    EXPECT_TRUE(reaches<RewardDialog>());

    event::OnLoginKick.dispatch();
    EXPECT_TRUE(reaches<LoginScene>());
    EXPECT_EQ(GamerManager::getInstance()->me()->getUserName(), "");
}

}  // namespace
}  // namespace korvani::test
