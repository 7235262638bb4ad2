/*
 * Plays a signed-in player's visits to the home screen against a scripted server: the daily gift,
 * the game tiles, logging out, lost connections, invitations and the features menu. Each test
 * starts at home, reached through a complete launch and sign-in. From there it acts as the player,
 * lets the server answer, and checks what is on screen and which requests went out. Reading the
 * requests also empties their log, so a test discards the earlier ones before the step it wants to
 * judge.
 */
#include "Classes/app/services/LoginNativeManager.hpp"
#include "Classes/lobby/gifts/DailyGiftDialog.hpp"
#include "Classes/lobby/gifts/RewardDialog.hpp"
#include "Classes/lobby/invitations/InviteNode.hpp"
#include "Classes/lobby/menus/FeaturesDetail.hpp"
#include "Classes/lobby/scenes/TableSelectScene.hpp"
#include "Classes/lobby/tables/TableView.hpp"
#include "Classes/lobby/zones/ZoneUIButton.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/GameTypeManager.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/net/LoginServerManager.hpp"
#include "Classes/net/TaskManager.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/ListView.hpp"
#include "platform/Settings.hpp"
#include "tests/lobby/entry/EntryFixture.hpp"
#include "tests/support/ProcessOfItsOwn.hpp"
#include "tests/support/client/Toasts.hpp"

namespace korvani::test {
namespace {

using namespace testing;
using engine::ListView;
using engine::Node;

struct Home : EntryFixture {
    // A fatal failure on the way to the home screen keeps the test body from running, so the tests
    // can take that screen for granted.
    void SetUp() override { walkToHome(); }

    // Opens the home screen anew within the same session, which makes it a later visit, and waits
    // until the transition is over.
    void reopen() {
        HomeScene::openScene()->runScene(true);
        settle();
    }

    /// The home screen's own button, and the features menu's.
    std::vector<std::function<void()>> waysToLogOut() {
        return {
            [this] { tap("btnLogout"); },
            [this] {
                press("featuresButton");
                answer("Đăng xuất");
            },
        };
    }

    /// Logs out by the home screen's button, and signs in on the device as "lan_anh". True once home.
    bool logOutAndSignInAsAnother() {
        // The request log must be empty on entry, because expectSignedOut() accepts the logout as
        // its sole content.
        tap("btnLogout");
        server.reply(ModuleType::Author, Author::Logout, Code::Success);
        expectSignedOut();
        signInOnTheDevice();
        server.acceptLogin({.name = "lan_anh"});
        return reaches<HomeScene>();
    }

    /// Scrolls the game's tile into view.
    Node* tileOf(GameType game) {
        // The value of the game type doubles as its index in the list, so the order of the tiles
        // must follow the enum; at() throws for a type that has no tile.
        ListView* list = find<ListView>();
        list->jumpTo(list->offsetOf(static_cast<std::size_t>(game)));
        return list->items().at(static_cast<std::size_t>(game));
    }

    /// How many times a label comes to say each text within that time: two that stand at once count twice.
    std::map<std::string, long> shownWithin(float seconds) {
        // Counts rises between one look and the next. A label seen in looks of 1, 1, 0 and 1
        // copies adds 1, 0, 0 and 1, so it was shown twice; one that merely stays adds nothing. As
        // nothing is standing before the first look, a text already on screen counts once.
        std::map<std::string, long> shown;
        std::map<std::string, long> standing;
        (void)waitUntil(
            [&] {
                std::map<std::string, long> now;
                for (const std::string& text : texts())
                    ++now[text];
                for (const auto& [text, count] : now)
                    shown[text] += std::max(count - standing[text], 0L);
                standing = std::move(now);
                // The condition is never met, so the wait lasts for the whole time asked.
                return false;
            },
            seconds);
        return shown;
    }

    /// One notice, and no word of a failure.
    void expectToldOfTheLogoutOnce() {
        // Four seconds are watched instead of one moment, so that a second notice, or a failure
        // told after the success, is caught as well. A failure notice left from an earlier step
        // would be counted too and must be gone by now.
        std::map<std::string, long> shown = shownWithin(4);
        EXPECT_EQ(shown["Đăng xuất thành công"], 1);
        EXPECT_EQ(shown["Đăng xuất không thành công"], 0);
    }

    // Checks both halves of a logout, the game server's and the device's, and the stored player
    // data. Its fatal assertion leaves this function alone: a caller goes on to its next line even
    // when the login screen was not reached.
    void expectSignedOut() {
        ASSERT_TRUE(reaches<LoginScene>());
        expectToldOfTheLogoutOnce();
        EXPECT_FALSE(LoginServerManager::getInstance()->isLogin());
        EXPECT_FALSE(LoginNativeManager::getInstance()->isLogin());
        // The quotes belong to the second pattern: a bare me would also be found inside a key such
        // as "name".
        EXPECT_THAT(data::GamerInfoJson.get(), Not(AnyOf(HasSubstr("social-me"), HasSubstr("\"me\""))));
        EXPECT_THAT(server.takeRequests(), ElementsAre(asks(ModuleType::Author, Author::Logout)));
    }
};

TEST_F(Home, TheFirstVisitAsksForTheTablesAndTheGiftAndALaterOneShowsTheGiftOnce) {
    // A separate process keeps what earlier tests left in the program's singletons from making
    // this visit a later one.
    test::inAProcessOfItsOwn([&] {
        const auto tablesOf = [](const char* room) {
            return asks(ModuleType::Table::Select, ModuleType::Table::Select::Data, room);
        };
        const auto version = asks(ModuleType::Task, ModuleType::Task::Version, ":1");
        // The order counts as well as the content: the sign-in, the tables of rooms 0, 1 and 2,
        // the gift, then the version.
        EXPECT_THAT(server.takeRequests(),
                    ElementsAre(asks(ModuleType::Author, Author::CheckRegister), tablesOf("\"roomId\":0"),
                                tablesOf("\"roomId\":1"), tablesOf("\"roomId\":2"),
                                asks(ModuleType::Gift, ModuleType::Gift::Daily), version));

        server.send(ModuleType::Gift, ModuleType::Gift::Daily,
                    {{"playerId", "me"}, {"coin", 105000}, {"giftCoin", 5000}, {"timeToNextGift", 3600}});
        // The gift's answer came during the first visit and is shown on the second, which asks for
        // the version again but for neither tables nor gift.
        reopen();
        EXPECT_THAT(server.takeRequests(), ElementsAre(version));
        ASSERT_TRUE(reaches<DailyGiftDialog>());
        EXPECT_TRUE(sees("5.000"));

        // A third visit has nothing left to tell. The two seconds give a dialog that opens late
        // the time to show up.
        reopen();
        wait(2);
        EXPECT_EQ(openDialogs(), 0);
    });
}

TEST_F(Home, AGiftPaidOnTheFirstVisitIsToldAsReceivedWithTheTimeLeftAtTheNext) {
    test::inAProcessOfItsOwn([&] {
        server.takeRequests();
        server.send(ModuleType::Gift, ModuleType::Gift::Daily,
                    {{"playerId", "me"}, {"coin", 110000}, {"giftCoin", 10000}, {"timeToNextGift", 86400}});
        // Frames of ten seconds cover the 1170 seconds in 117 steps. The normal length is restored
        // before the screen is reopened, so that its transition is played in ordinary frames.
        frameSeconds = 10;
        wait(19 * 60 + 30);
        frameSeconds = FrameSeconds;
        reopen();
        ASSERT_TRUE(reaches<DailyGiftDialog>());
        settle();
        EXPECT_TRUE(sees("10.000"));
        // Of 86400 seconds 1170 have passed, which leaves 85230, or 23 hours, 40 minutes and 30
        // seconds. The odd half minute keeps the few seconds spent on reopening from tipping the
        // display to 39.
        EXPECT_TRUE(sees("23h:40m"));
        EXPECT_TRUE(sees("Bạn đã nhận lộc hôm nay"));
        EXPECT_FALSE(sees("Nhận quà")) << "nothing is left to take";
        press("btnGet");
        EXPECT_EQ(openDialogs(), 0);
        EXPECT_TRUE(sees("110.000"));
    });
}

TEST_F(Home, AnotherAccountSignedInAfterALogoutAsksForItsOwnGift) {
    // This gift is waiting for the next visit of the first account when that account logs out.
    server.send(ModuleType::Gift, ModuleType::Gift::Daily,
                {{"playerId", "me"}, {"coin", 110000}, {"giftCoin", 10000}, {"timeToNextGift", 86400}});
    server.takeRequests();
    ASSERT_TRUE(logOutAndSignInAsAnother());
    settle();
    // Other requests of the new account's first visit are in the log too, so this one is looked
    // for among them.
    EXPECT_THAT(server.takeRequests(), Contains(asks(ModuleType::Gift, ModuleType::Gift::Daily)));
    wait(2);
    EXPECT_EQ(openDialogs(), 0) << "the gift of the account before is not told";
}

TEST_F(Home, AnotherAccountSignedInAfterALogoutSitsAtNoTableUntilItJoinsOne) {
    // The table has to be joined and left without a goodbye for a stale one to be possible:
    // reopen() goes home while the seat is still held.
    server.seat();
    ASSERT_TRUE(reaches<GameScene>());
    reopen();
    server.takeRequests();
    ASSERT_TRUE(logOutAndSignInAsAnother());
    server.takeRequests();
    EXPECT_EQ(TableManager::getInstance()->getCurrentTable(), nullptr);
    // Both calls would send something for a player at a table; with no current table they must
    // stay silent.
    TaskManager::getInstance()->updateReadyState(true);
    TaskManager::getInstance()->sendMessage("chào");
    EXPECT_THAT(server.takeRequests(), IsEmpty()) << "nothing goes to the table of the account before";
}

TEST_F(Home, TheGamesSlideBackToTheFirstUnderTheirStars) {
    const ListView* list = find<ListView>();
    // The list starts beyond the middle of its range and has slid back to offset 0 five seconds
    // later.
    EXPECT_GT(list->offset(), list->maxOffset() / 2);
    wait(5);
    EXPECT_EQ(list->offset(), 0);

    ASSERT_THAT(findAll("gamesContainer/animations"), SizeIs(6));
    for (const Node* stars : findAll("gamesContainer/animations"))
        EXPECT_THAT(stars->children(), SizeIs(AllOf(Ge(5), Le(10))));
}

TEST_F(Home, AGameHeldDownKeepsItsLook) {
    // The opening slide must be over first, or the tile would move away from the point where the
    // touch begins.
    wait(5);
    const Node* tile = tileOf(GameType::SamLoc);
    engine::input().beginTouch(tile->worldBounds().centre());
    frame();
    EXPECT_EQ(static_cast<const ZoneUIButton*>(tile)->getButton()->scale(), (engine::Point{1, 1}));
    // Ends the touch without a release, so the game is not opened.
    engine::input().cancelTouch();
}

TEST_F(Home, APlayableGameOpensItsTables) {
    using enum GameType;
    // Each tap leaves the home screen, so every round reopens it before the next tile is looked
    // up.
    for (const GameType game : {SamLoc, ChinesePoker, ThirteenCounter, Thirteen}) {
        tap(tileOf(game));
        ASSERT_TRUE(reaches<TableSelectScene>());
        EXPECT_EQ(GameTypeManager::getInstance()->getType(), game);
        reopen();
    }
}

TEST_F(Home, TheTablesAskedForOnTheFirstVisitFillTheirListWhenItOpensSoonAfter) {
    test::inAProcessOfItsOwn([&] {
        const GameType game = GameTypeManager::getInstance()->getType();
        // The list arrives before the tile is tapped. The log is emptied after that, so a request
        // for tables found below can come from nothing but the opening of the table screen.
        server.listTables(game, RoomIndex::Common, {{.game = game, .id = 3}, {.game = game, .id = 4}});
        server.takeRequests();
        tap(tileOf(game));
        ASSERT_TRUE(reaches<TableSelectScene>());
        wait(1);

        // The matcher names no room, so a request for whichever room would fail the test.
        EXPECT_THAT(server.takeRequests(),
                    Not(Contains(asks(ModuleType::Table::Select, ModuleType::Table::Select::Data))));
        EXPECT_FALSE(isWaiting());
        EXPECT_EQ(find<TableView>()->items().size(), 2);
    });
}

TEST_F(Home, AGameStillToComeIsAnnouncedOnceForADoubleTap) {
    for (const auto& [game, words] : {std::pair{GameType::Phom, "Phỏm sẽ được cập nhật ở phiên bản sau"},
                                      {GameType::XiTo, "Xì Tố sẽ được cập nhật ở phiên bản sau"}}) {
        // The second tap follows while the first one's notice is due or showing; it must not add
        // another copy of the text.
        tap(tileOf(game));
        tap(tileOf(game));
        wait(2);
        EXPECT_THAT(texts(), Contains(words).Times(1));
        EXPECT_TRUE(find<HomeScene>());
    }
}

TEST_F(Home, LogoutByTheButtonGoesOnToTheDeviceOnceTheServerAgrees) {
    tap("btnLogout");
    // A refusal by the server must leave the device signed in, since the device's logout follows
    // the server's agreement.
    server.reply(ModuleType::Author, Author::Logout, Code::Unknown);
    EXPECT_TRUE(comesToSee("Đăng xuất không thành công"));
    EXPECT_TRUE(LoginNativeManager::getInstance()->isLogin());

    // Lets the failure notice go. expectSignedOut() counts a text that is already standing, and
    // would take it for a failure of the second attempt.
    wait(4);
    server.takeRequests();
    tap("btnLogout");
    server.reply(ModuleType::Author, Author::Logout, Code::Success);
    // A refusal that comes after the success must change nothing and must not be told.
    server.reply(ModuleType::Author, Author::Logout, Code::Unknown);
    expectSignedOut();
}

TEST_F(Home, ALogoutAnsweredTwiceReturnsToTheLoginOnce) {
    server.takeRequests();
    tap("btnLogout");
    tap("btnLogout");
    server.reply(ModuleType::Author, Author::Logout, Code::Success);
    // The second answer lands a tenth of a second after the first, when the change to the login
    // screen has been set off but may not be finished.
    wait(0.1f);
    server.reply(ModuleType::Author, Author::Logout, Code::Success);
    ASSERT_TRUE(reaches<LoginScene>());
    expectToldOfTheLogoutOnce();
}

TEST_F(Home, LogoutByTheMenuGoesOnToTheServer) {
    server.takeRequests();
    press("featuresButton");
    answer("Đăng xuất");
    // The home screen stays until the server has answered; the choice in the menu does not leave
    // it by itself.
    EXPECT_TRUE(find<HomeScene>());
    server.reply(ModuleType::Author, Author::Logout, Code::Success);
    expectSignedOut();
}

TEST_F(Home, LogoutByTheMenuLeavesNoSpinnerWhenTheServerRefuses) {
    press("featuresButton");
    answer("Đăng xuất");
    // Makes sure that a spinner was there, as its absence at the end would prove nothing
    // otherwise.
    ASSERT_TRUE(isWaiting());
    server.reply(ModuleType::Author, Author::Logout, Code::FailLogout);
    EXPECT_TRUE(comesToSee("Đăng xuất không thành công"));
    settle();
    EXPECT_FALSE(isWaiting());
}

TEST_F(Home, LogoutDoesNotWaitForAServerThatIsGone) {
    // With the device signed out and the connection closed, no answer can come from either side,
    // and the button still has to lead to the login.
    LoginNativeManager::getInstance()->logout();
    server.close();
    tap("btnLogout");
    EXPECT_TRUE(reaches<LoginScene>());
}

TEST_F(Home, ALogoutEndsOnTheLoginWithOneNoticeWhereverARestoreOfTheTableFalls) {
    const auto answer = [this] { server.reply(ModuleType::Author, Author::Logout, Code::Success); };
    const auto restore = [this] { server.restoreLate({}, {}); };
    // What the server does after it has read the logout, as the player comes back from a lost connection.
    const std::vector<std::function<void()>> orders[] = {
        {restore, [this] { frame(); }, answer},
        {answer, restore},
        {answer, [this] { frame(); }, restore},
        {answer, [this] { settle(); }, restore},
        {answer, [this] { wait(0.1f); }, answer, restore},
    };
    // Two ways to log out and five orders make ten rounds in one client. Each round ends by
    // signing in again, which gives the next one a home screen to leave.
    for (const auto& logOut : waysToLogOut()) {
        for (const auto& order : orders) {
            server.takeRequests();
            logOut();
            for (const auto& step : order)
                step();
            frame();
            // btnSoundOn belongs to the table's screen. It is looked for after one frame and again
            // after the four seconds of watching, so a table that opens late is caught too.
            EXPECT_FALSE(find("btnSoundOn")) << "the table has opened";
            ASSERT_TRUE(reaches<LoginScene>());
            expectToldOfTheLogoutOnce();
            EXPECT_FALSE(find("btnSoundOn")) << "the table has opened";

            signInOnTheDevice();
            server.acceptLogin();
            ASSERT_TRUE(reaches<HomeScene>());
        }
    }
}

TEST_F(Home, ALogoutThatLosesItsAnswerWithTheConnectionStillEndsOnTheLogin) {
    for (const auto& logOut : waysToLogOut()) {
        server.takeRequests();
        logOut();
        server.close();
        // The player asked to leave, so the loss of the connection is not reported but taken as
        // the end of the logout.
        EXPECT_FALSE(sees("Mất kết nối"));
        ASSERT_TRUE(reaches<LoginScene>());
        expectSignedOut();

        signInOnTheDevice();
        server.acceptLogin();
        ASSERT_TRUE(reaches<HomeScene>());
    }
}

TEST_F(Home, ARestoreThatCrossesAKickOpensNoTable) {
    server.send(ModuleType::Author, Author::Kick, {{"code", Code::MuitiDevices}});
    // One frame lets the client act on the kick before the restore arrives, while the change to
    // the login screen is still going on.
    frame();
    server.restoreLate({}, {});
    ASSERT_TRUE(reaches<LoginScene>());
    EXPECT_FALSE(find("btnSoundOn")) << "the table has opened";
}

TEST_F(Home, ARejectedVersionLeadsToTheStorePage) {
    server.reply(ModuleType::Task, ModuleType::Task::Version, Code::VersionInvalid);
    settle();
    EXPECT_TRUE(find<LoginScene>());
    answer("Đồng ý");
    // Accepting opens the store page once, and the prompt stays up behind it.
    EXPECT_THAT(openedUrls, ElementsAre(platform::settings().storePageUrl));
    EXPECT_TRUE(sees("Cập nhật QUELNY"));
}

TEST_F(Home, ALostConnectionLeadsBackHereWithoutASignIn) {
    server.close();
    settle();
    server.takeRequests();
    answer("Thử lại");
    wait(1);
    // The request is a plain Login, not the CheckRegister that follows a sign-in on the device:
    // the session is resumed without asking the player for an account.
    EXPECT_THAT(server.takeRequests(), ElementsAre(asks(ModuleType::Author, Author::Login)));
    server.acceptLogin();
    EXPECT_TRUE(reaches<HomeScene>());
}

TEST_F(Home, AnInvitationStaysClearOfThePlayersNameAndChipsAndStandsAsideForADialog) {
    invitedBy("minh_chau");
    const engine::Rect banner = find<InviteNode>()->worldBounds();
    for (const char* covered : {"avatarButton", "usernameLabel", "chipButton", "chipLabel"})
        EXPECT_FALSE(banner.overlaps(find(covered)->worldBounds())) << covered;

    // The banner is hidden while a dialog is open, not dropped: closing the dialog brings the same
    // invitation back.
    RewardDialog::announce(5000);
    settle();
    EXPECT_FALSE(find<InviteNode>());
    press("btnClose");
    EXPECT_TRUE(find<InviteNode>());
}

TEST_F(Home, ANewInvitationReplacesTheLast) {
    invitedBy("minh_chau");
    invitedBy("quoc_bao");
    EXPECT_THAT(texts(), AllOf(Contains(HasSubstr("quoc_bao")), Not(Contains(HasSubstr("minh_chau")))));
}

TEST_F(Home, TheTenthTapOnTheLogoShowsTheVersionWhicheverVisitItFallsOn) {
    // Nine taps here and one after reopening make ten, so the count has to outlive the screen on
    // which it was begun.
    for (int taps = 0; taps < 9; ++taps)
        tap("btnShowInfo");
    EXPECT_FALSE(find("versionLabel"));
    reopen();
    tap("btnShowInfo");
    EXPECT_THAT(texts(), Contains(MatchesRegex("v[0-9.]+ b.+")));
}

TEST_F(Home, TheBackKeyAsksBeforeItQuits) {
    pressBack();
    EXPECT_TRUE(comesToSee("Bạn muốn thoát game?"));
}

// Bases are constructed in the order listed, so WindowOfParam is in place before the client inside
// Home is made.
struct FeaturesToasts : WindowOfParam, Home {};

/// The word that a feature is still to come rises clear of every item of the unfolded menu.
TEST_P(FeaturesToasts, RiseClearOfTheUnfoldedMenu) {
    press("featuresButton");
    auto* menu = find<FeaturesDetail>();
    ASSERT_TRUE(menu);
    for (const char* item : {"btnRanking", "btnShare"}) {
        SCOPED_TRACE(item);
        press(item);
        // Waits for the toast to exist before its path is checked; the check would have nothing to
        // look at otherwise.
        ASSERT_TRUE(waitUntil([] { return find<NotifyNode>(); }, 1));
        expectToastsClearOf(*this, menu);
        EXPECT_TRUE(sees("Mã quà tặng")) << "the menu stays unfolded";
    }
}

// The shapes differ as well as the sizes: 16:9, 4:3 and the long 20:9, which leaves the least
// height for its width.
INSTANTIATE_TEST_SUITE_P(AtEachSize, FeaturesToasts, testing::Values("1280x720", "1024x768", "2400x1080"));

}  // namespace
}  // namespace korvani::test
