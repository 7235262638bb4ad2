/*
 * Follows a player from launch to a signed-in session against a scripted server and device:
 * choosing an account, refusals, missing or lost connections, retries, and picking a name for a
 * new account. The Login tests launch the client themselves, since some must first take the
 * network or server down. The Register tests begin one step further on, with the server having
 * answered that the player does not exist and the name dialog open. Requests and events are read
 * in a way that empties their logs, so each check covers what happened since the last one.
 */
#include "Classes/app/services/GameUtils.hpp"
#include "Classes/lobby/dialogs/RegisterDialog.hpp"
#include "Classes/model/AccountManager.hpp"
#include "Classes/model/Events.hpp"
#include "Classes/net/LoginServerManager.hpp"
#include "Classes/net/SocketClient.hpp"
#include "Classes/ui/CodeMessage.hpp"
#include "Classes/ui/GReaderUtils.hpp"
#include "Classes/ui/widgets/EditBox.hpp"
#include "Classes/ui/widgets/NotifyNode.hpp"
#include "Classes/zk/ZKUtils.hpp"
#include "engine/render/ColorLayer.hpp"
#include "engine/render/Label.hpp"
#include "engine/storage/Files.hpp"
#include "tests/lobby/entry/EntryFixture.hpp"
#include "tests/support/EventLog.hpp"

namespace korvani::test {
namespace {

using namespace testing;

bool isConnected() {
    return SocketClient::getInstance()->isAvaliable();
}

using Login = EntryFixture;

TEST_F(Login, EachButtonSignsInWithItsOwnAccountAndSuccessOpensTheHomeScreen) {
    walkToLogin();
    // Reaching the login screen sends nothing; the first request waits for the player's choice.
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_TRUE(sees("v" + GameUtils::getVersion()));
    EXPECT_FALSE(find("btnGameCenter"));

    signInOnTheDevice("btnFacebook");
    // The first request is still unanswered here. The answer below is therefore matched with the
    // account chosen last.
    signInOnTheDevice("btnGPService");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(asks(ModuleType::Author, Author::CheckRegister, R"("playerType":"Facebook")"),
                            asks(ModuleType::Author, Author::CheckRegister, R"("playerType":"Google")")));

    server.acceptLogin({.name = "lan_anh"});
    ASSERT_TRUE(reaches<HomeScene>());
    EXPECT_TRUE(LoginServerManager::getInstance()->isLogin());
    EXPECT_EQ(AccountManager::getInstance()->getGamerInfo()->getUserName(), "lan_anh");
}

TEST_F(Login, TheScreenNamesEveryGameThatCanBePlayed) {
    walkToLogin();
    for (const GameType game :
         {GameType::Thirteen, GameType::ThirteenCounter, GameType::ChinesePoker, GameType::SamLoc})
        EXPECT_THAT(texts(), Contains(HasSubstr(GameTypeHelper::getShortGameNameByType(game))));
}

TEST_F(Login, OfTwoSignInsUnderWayOnlyTheLaterCountsAndNoAccountTakesTheOthersIdentity) {
    walkToLogin();
    // tap() is used here instead of signInOnTheDevice(), with short waits, so that the two
    // sign-ins overlap on the device.
    tap("btnFacebook");
    wait(0.2f);
    tap("btnGPService");
    // Facebook has answered on the device and Google not yet, when an answer for Facebook's account comes.
    wait(0.2f);
    server.acceptLogin({.name = "tai_khoan_fb"});
    wait(1);
    EXPECT_FALSE(find<HomeScene>());
    EXPECT_NE(AccountManager::getInstance()->getGamerInfo()->getUserName(), "tai_khoan_fb");
    // Google's request stands alone: the sign-in that was overtaken never reached the server, even
    // though the device had completed it.
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(asks(ModuleType::Author, Author::CheckRegister, "Google")));
}

TEST_F(Login, ASignInWhileTheServerOwesAnotherAnAnswerGoesOutOnANewConnection) {
    walkToLogin();
    EventLog events;
    signInOnTheDevice("btnFacebook");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(asks(ModuleType::Author, Author::CheckRegister, "Facebook")));

    // The answer to the first, late, could be taken for the second's: it can no longer come.
    signInOnTheDevice("btnGPService");
    // The second sign-in reconnects first, and the event shows it. The name is spelled as the
    // program reports it.
    EXPECT_EQ(events.take(), "ServerConected");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(asks(ModuleType::Author, Author::CheckRegister, "Google")));

    server.reply(ModuleType::Author, Author::CheckRegister, Code::PlayerLocked);
    settle();
    answer("Tiếp tục");
    EXPECT_EQ(events.take(), "LoginServerResult(13,)");
    // Once answered, a request holds up nothing.
    signInOnTheDevice("btnFacebook");
    // No event means no new connection: the refusal above settled the open request, so this
    // sign-in can use the connection as it is.
    EXPECT_EQ(events.take(), "");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(asks(ModuleType::Author, Author::CheckRegister, "Facebook")));
}

TEST_F(Login, APressOnTheHiddenGameCentreButtonSignsInAndLeavesTheOthersWorking) {
    walkToLogin();
    // The button exists in the layout but is hidden, so it has to be made visible before a tap can
    // find it.
    zk::doRecursively(find<LoginScene>(), [](engine::Node* node) {
        if (node->name() == "btnGameCenter")
            node->setVisible(true);
    });
    tap("btnGameCenter");
    wait(1);
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(asks(ModuleType::Author, Author::CheckRegister, "Google")));

    signInOnTheDevice("btnFacebook");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(asks(ModuleType::Author, Author::CheckRegister, "Facebook")));
    server.acceptLogin();
    EXPECT_TRUE(reaches<HomeScene>());
}

TEST_F(Login, AScreenWhoseLayoutLacksAMemberIsNeverBuiltAndEndsTheProgramNamingIt) {
    launchEmpty();
    // The profile of the process's first launch is the one searched.
    engine::files::addSearchFolder(profile.path());
    // The layout has the screen's other members and lacks btnGameCenter, so the error can name no
    // other.
    profile.write("ShortLogin.xml", R"(
        <LoginScene>
          <Sprite name="background" frame="splash-background.png"/>
          <ControlButton name="btnFacebook" onClick="onFacebookClicked"/>
          <ControlButton name="btnGPService" onClick="onGameServiceClicked"/>
          <Label name="versionLabel"/>
          <ControlButton name="btnHelp" onClick="onHelpClicked"/>
        </LoginScene>)");
    // The exception has to carry both the file and the missing member, which is what someone
    // mending a layout needs to know.
    EXPECT_THAT([] { GReaderUtils::requireNode<LoginScene>("ShortLogin"); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("ShortLogin.xml"), HasSubstr("\"btnGameCenter\""))));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("jni/../../Classes/LoginScene function:")));
}

TEST_F(Login, TheNoticeOfALostConnectionOutlastsAChangeOfScene) {
    walkToHome();
    server.seat();
    // The connection is lost just as the player is seated, so the notice and the change to the
    // table's screen fall together. The notice must be found on the new screen.
    server.close();
    wait(2);
    ASSERT_TRUE(find("btnSoundOn")) << "the table has not opened";
    EXPECT_EQ(openDialogs(), 1);
    EXPECT_TRUE(sees("Mất kết nối"));

    answer("Thử lại");
    wait(1);
    EXPECT_TRUE(find<LoginScene>());
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(Login, WithoutANetworkEveryRetryProbesAgainAndTheSpinnerGoesWithTheFirstSuccess) {
    // Set before the launch, because the client looks for a network on its way to the login
    // screen.
    server.internetIsUp = false;
    walkToLogin();
    // This retry still finds no network and must leave the notice and the spinner standing; the
    // next one, with the network back, clears both.
    answer("Thử lại");
    EXPECT_TRUE(sees("Không có kết nối internet"));
    EXPECT_TRUE(isWaiting());
    EXPECT_EQ(openDialogs(), 2);
    EXPECT_FALSE(isConnected());

    server.internetIsUp = true;
    answer("Thử lại");
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_TRUE(isConnected());
}

TEST_F(Login, ARefusedOrLostConnectionOffersARetryUntilItOpens) {
    server.acceptsConnections = false;
    walkToLogin();
    answer("Thử lại");
    EXPECT_TRUE(sees("Lỗi kết nối server"));
    // A retry that fails again shows one notice, not a second on top of the first.
    EXPECT_EQ(openDialogs(), 1);

    server.acceptsConnections = true;
    answer("Thử lại");
    EXPECT_EQ(openDialogs(), 0);

    server.close();
    settle();
    EXPECT_TRUE(sees("Lỗi kết nối server"));
    answer("Thử lại");
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_TRUE(isConnected());
}

TEST_F(Login, ReconnectingOverAnOpenConnectionLogsInAgainAndReportsNoLoss) {
    walkToHome();
    server.takeRequests();
    // Reconnects while the old connection is still open. Closing that one is the client's own
    // doing, so no dialog may report a loss, and the new connection logs in with the token of the
    // session under way.
    LoginScene::openScene(false, true)->runScene(true);
    wait(2);
    EXPECT_EQ(openDialogs(), 0);
    EXPECT_THAT(server.takeRequests(), ElementsAre(asks(ModuleType::Author, Author::Login, "token-me")));
}

TEST_F(Login, AScreenOpenedWithoutAConnectionMakesOneOnlyWhenThePlayerSignsIn) {
    launchEmpty();
    // With the second flag false the screen makes no connection of its own, unlike in the test
    // above; the sign-in then has to open one before it can send its request.
    LoginScene::openScene(false, false)->runScene(false);
    wait(1);
    EXPECT_FALSE(isConnected());

    signInOnTheDevice();
    EXPECT_THAT(server.takeRequests(), ElementsAre(asks(ModuleType::Author, Author::CheckRegister)));
}

TEST_F(Login, AFailureOnTheDeviceIsAToastAndSendsNothing) {
    walkToLogin();
    services.gameService.account.refusesSignIn = true;
    signInOnTheDevice("btnGPService");
    EXPECT_TRUE(comesToSee("Không đăng nhập được Google!"));

    // Dispatched by hand, with no Facebook sign-in behind it: the device reports a result but has
    // no user name to give, which must end in a toast and not in a request.
    event::LoginNativeResult.dispatch(AccountType::Facebook, true);
    EXPECT_TRUE(comesToSee("Không lấy được username Facebook, nhờ bạn đăng nhập lại!"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Login, ARefusalByTheServerIsExplainedAndThePlayerCanTryAgain) {
    walkToLogin();
    signInOnTheDevice();
    server.reply(ModuleType::Author, Author::CheckRegister, Code::PlayerLocked);
    settle();
    EXPECT_THAT(texts(), IsSupersetOf({std::string("Lỗi đăng nhập"), codeMessage(Code::PlayerLocked)}));
    EXPECT_FALSE(LoginServerManager::getInstance()->isLogin());

    answer("Tiếp tục");
    // Drops the refused request, so that the one found below is surely from the second try.
    server.takeRequests();
    signInOnTheDevice();
    EXPECT_THAT(server.takeRequests(), ElementsAre(asks(ModuleType::Author, Author::CheckRegister)));
}

TEST_F(Login, HelpWritesToSupportAndTheBackKeyAsksBeforeItQuits) {
    walkToLogin();
    tap("btnHelp");
    EXPECT_THAT(openedUrls, ElementsAre(StartsWith("mailto:")));

    pressBack();
    // The dialog has to come to rest before its button is tapped, as it is still moving when it
    // opens.
    settle();
    answer("Không");
    EXPECT_FALSE(engine::director().hasEnded());
    pressBack();
    settle();
    answer("Có");
    EXPECT_TRUE(engine::director().hasEnded());
}

// Starts with an unknown player: the server's answer opens the name dialog. The request that led
// there is discarded, so the tests see the registration alone.
struct Register : EntryFixture {
    void SetUp() override {
        walkToLogin();
        signInOnTheDevice();
        server.reply(ModuleType::Author, Author::CheckRegister, Code::PlayerNotExist);
        settle();
        server.takeRequests();
    }

    void submit(const std::string& name) {
        // The dialog opens with its field being edited, so the back key puts the keyboard away and
        // does not close the dialog. The tap then starts a fresh edit, as a player would.
        pressBack();
        tap(find<EditBox>());
        type(name);
        tap("btnContinue");
    }
};

TEST_F(Register, OneDialogAsksWithTheKeyboardOpen) {
    // A second request for a name, while the dialog is open, must not stack another dialog on it.
    server.reply(ModuleType::Author, Author::CheckRegister, Code::InCorrectFormat);
    EXPECT_EQ(openDialogs(), 1);
    EXPECT_TRUE(comesToSee("Nhập USERNAME đi bạn ơi"));
    EXPECT_TRUE(find<EditBox>()->isEditing());
    // The placeholder gives way while the field is being edited and returns once the keyboard is
    // gone.
    EXPECT_FALSE(sees("(chưa có)"));
    pressBack();
    EXPECT_TRUE(sees("(chưa có)"));
    EXPECT_FALSE(find("btnClose")) << "a touch outside closes it";
    press(engine::Point{5, 5});
    EXPECT_EQ(openDialogs(), 0);
}

TEST_F(Register, ItsToastsRiseClearOfEveryLineOfTheDialog) {
    // Without a toast to begin with, the loop below would end at once and check nothing.
    ASSERT_TRUE(waitUntil([] { return find<NotifyNode>(); }, 1));
    // Follows the toast in steps of a quarter of a second until it has gone, since it moves and
    // could cross a line at any height on its way.
    while (const NotifyNode* toast = find<NotifyNode>()) {
        for (engine::Node* node : shownNodes(find<RegisterDialog>())) {
            const auto* label = dynamic_cast<engine::Label*>(node);
            if (label && !label->text().empty()) {
                EXPECT_FALSE(label->worldBounds().overlaps(toast->worldBounds())) << label->text();
            }
        }
        wait(0.25f);
    }
}

TEST_F(Register, EnterSendsTheNameOrLeavesItToBeCorrected) {
    // Three characters are too few. The refusal keeps the text and the keyboard, so "_anh" is
    // added to it and the second Enter sends "lan_anh", which has seven.
    type("lan");
    pressEnter();
    EXPECT_TRUE(comesToSee("USERNAME từ 5 đến 20 ký tự hoặc số"));
    wait(1);
    type("_anh");
    pressEnter();
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(asks(ModuleType::Author, Author::Register, "\"lan_anh\"")));
}

TEST_F(Register, AfterContinueRefusesTheNameTheFieldTakesTheCorrectionAtOnce) {
    type("lan");
    tap("btnContinue");
    EXPECT_TRUE(comesToSee("USERNAME từ 5 đến 20 ký tự hoặc số"));
    // Tapping Continue must not end the edit when the name is refused; if it did, the correction
    // typed below would go nowhere.
    EXPECT_TRUE(find<EditBox>()->isEditing());
    wait(1);
    type("_anh");
    tap("btnContinue");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(asks(ModuleType::Author, Author::Register, "\"lan_anh\"")));
}

TEST_F(Register, AnEmojiTypedOrPastedIsRefusedWithTheRuleAndLeavesNoBox) {
    // The emoji is taken out and the rest is kept, its spaces included. The last case is a hand
    // followed by a skin tone, two code points that must both go, which leaves " ok".
    for (const auto& [typed, kept] : {std::pair{"😀", ""}, {"an😀h", "anh"}, {"👍🏽 ok", " ok"}}) {
        find<EditBox>()->setText("");
        type(typed);
        EXPECT_EQ(find<EditBox>()->text(), kept);
        EXPECT_TRUE(comesToSee("USERNAME từ 5 đến 20 ký tự hoặc số", 0.5f)) << typed;
        // Waits until the toast has gone, so that the next round cannot mistake it for its own.
        wait(4);
    }
}

TEST_F(Register, ANameThatIsTooShortOrHasOtherCharactersIsNotSent) {
    // In turn: empty, one character short of five, a space, an accented letter, and characters
    // that have a meaning in JSON.
    for (const char* name : {"", "abcd", "lan anh", "nguyễn", "a\"b,c:d"}) {
        wait(4);
        submit(name);
        EXPECT_TRUE(comesToSee("USERNAME từ 5 đến 20 ký tự hoặc số", 0.5f)) << name;
    }
    EXPECT_TRUE(find<RegisterDialog>());
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(Register, AGoodNameIsSentOnceAndAQuickRefusalAsksAgain) {
    submit("An_99");
    // The name is already on its way, so this second tap must send nothing.
    tap("btnContinue");
    EXPECT_THAT(server.takeRequests(), ElementsAre(asks(ModuleType::Author, Author::Register, "\"An_99\"")));

    server.reply(ModuleType::Author, Author::Register, Code::InCorrectFormat);
    wait(1);
    ASSERT_EQ(openDialogs(), 1);
    // Letters and digits make up the first 20 characters, which is the limit; what follows is cut
    // off, and the name is sent instead of refused.
    submit("abcdefghij0123456789_and_more");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(asks(ModuleType::Author, Author::Register, "\"abcdefghij0123456789\"")));
    settle();
    EXPECT_EQ(openDialogs(), 0);
}

/// Every open dialog darkens the screen once, and nothing else does.
long shades() {
    // The name alone does not tell: the login layout calls its picture "background" too. The type
    // picks out the shade, and one that has faded to nothing is not counted.
    return std::ranges::count_if(Stage::findAll("background"), [](const engine::Node* node) {
        return dynamic_cast<const engine::ColorLayer*>(node) && node->opacity() > 0;
    });
}

TEST_F(Register, ANameTypedWhileTheConnectionWasLostIsStillThereAfterTheRetry) {
    type("lan_anh");
    server.close();
    settle();
    ASSERT_TRUE(sees("Lỗi kết nối server"));
    EXPECT_EQ(openDialogs(), 3) << "the name, the lost connection and the error";

    // The server answers before the notices have slid out.
    tapText("Thử lại");
    // A tenth of a second is enough for the request to go out but not for the old dialogs to
    // leave, so the answer meets them while they are closing.
    wait(0.1f);
    EXPECT_THAT(server.takeRequests(), ElementsAre(asks(ModuleType::Author, Author::CheckRegister)));
    server.reply(ModuleType::Author, Author::CheckRegister, Code::PlayerNotExist);
    settle();
    EXPECT_EQ(openDialogs(), 1);
    // One dialog and one shade: a closing notice must neither leave its shade behind nor take away
    // that of the name dialog, whose text has to survive the retry.
    EXPECT_EQ(shades(), 1);
    EXPECT_FALSE(sees("Lỗi kết nối server"));
    ASSERT_TRUE(find<EditBox>());
    EXPECT_EQ(find<EditBox>()->text(), "lan_anh");
}

}  // namespace
}  // namespace korvani::test
