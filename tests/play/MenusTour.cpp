/*
 * Walks through the menus around the tables as a player would: gifts, videos, profile, settings,
 * logout and invitations. Taps go in through the client's nodes, and results are read both from
 * the screen and from the test's server, whose record of the player is me(). Most tests start with
 * walkToHome, and the chip totals they expect build on the 110.000 that a new player has there.
 * Because client and server run in one test, tables can be compared by address.
 */
#include "Classes/lobby/gifts/DailyGiftDialog.hpp"
#include "Classes/lobby/gifts/RewardDialog.hpp"
#include "Classes/lobby/profile/AvatarDialog.hpp"
#include "Classes/lobby/scenes/HomeScene.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "Classes/lobby/scenes/TableSelectScene.hpp"
#include "Classes/model/InfoUtils.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "Classes/ui/widgets/EditBox.hpp"
#include "tests/support/client/Tour.hpp"

namespace korvani {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int EmptyTable = 3;
constexpr int LockedTable = 4;

struct MenusTour : test::Tour {
    /// Both the server and the chip button must have that many.
    void expectChips(long long chips) {
        EXPECT_EQ(me().chips, chips);
        // ElementsAre allows no further text inside the button, so the formatted number must stand
        // there alone.
        EXPECT_THAT(texts(find("chipButton")), ElementsAre(InfoUtils::formatWithCommas(chips)));
    }

    // The features menu must be open, since that is where the tests find btnGift. After a code
    // that pays, the reward has to be closed before the next call.
    void redeem(const std::string& code) {
        press("btnGift");
        tap(find<EditBox>());
        type(code);
        wait(6);
        screenshot("gift-code");
        press("btnContinue");
    }
};

TEST_F(MenusTour, TheDailyGiftAndAVideoBringChips) {
    walkToHome();
    expectChips(110'000);
    chooseGame(GameType::Thirteen);
    tap("btnBack");
    ASSERT_TRUE(reaches<DailyGiftDialog>());
    wait(1.4f);
    screenshot("daily-gift");
    EXPECT_TRUE(sees("10.000"));
    EXPECT_TRUE(sees("Bạn đã nhận lộc hôm nay")) << "the first visit home took it";
    // The 10.000 are already part of the 110.000, so taking the gift in the dialog must not add
    // them again.
    press("btnGet");
    expectChips(110'000);

    press("chipButton");
    screenshot("free-chips");
    EXPECT_TRUE(sees("23h:59m"));
    tap("btnWatch");
    ASSERT_TRUE(reaches<RewardDialog>());
    wait(1.4f);
    screenshot("reward");
    EXPECT_TRUE(sees("5.000 chip"));
    press("btnClose");
    expectChips(115'000);

    tap("videoButton");
    EXPECT_TRUE(comesToSee("Hiện chưa có VIDEO, bạn thử lại sau nhé."))
        << "a video pays once in five minutes";
    EXPECT_FALSE(reaches<RewardDialog>());
    expectChips(115'000);

    // Frames of ten seconds cover the five minutes in about 30 steps. The usual length is put back
    // before the next tap, so that the dialog again runs at normal speed.
    frameSeconds = 10;
    wait(300);
    frameSeconds = FrameSeconds;
    tap("videoButton");
    wait(2);
    screenshot("video");
    ASSERT_TRUE(reaches<RewardDialog>());
    expectChips(120'000);
}

TEST_F(MenusTour, AGiftCodeIsGoodOnce) {
    walkToHome();
    press("featuresButton");
    screenshot("features");

    redeem("SAIMA");
    EXPECT_TRUE(comesToSee("Rất tiếc mã quà tặng của bạn không đúng!"));
    redeem("Quelny");
    ASSERT_TRUE(comesToSee("50.000 chip"));
    settle();
    press("btnClose");
    // The same code in capitals counts as used, so case makes no difference. Of the three tries
    // one pays: 110.000 + 50.000 = 160.000.
    redeem("QUELNY");
    EXPECT_TRUE(comesToSee("Mã quà tặng này đã được kích hoạt!"));
    expectChips(160'000);
}

TEST_F(MenusTour, ANewPictureIsKeptByTheServerAndFollowsThePlayer) {
    walkToHome();
    press("avatarButton");
    screenshot("profile");
    press("btnUpdate");
    screenshot("avatars");

    // Picks a picture other than the present one, or the test could pass without any change.
    const int number = me().avatar == "9" ? 10 : 9;
    // Pictures are numbered from 1 and the buttons from 0, so picture 9 belongs to button 8.
    press(findAll("btnSelect").at(number - 1));
    EXPECT_FALSE(find<AvatarDialog>());
    EXPECT_EQ(me().avatar, std::to_string(number));
    press("btnClose");

    chooseGame(GameType::SamLoc);
    EXPECT_TRUE(seesFrame("avatar-id-" + me().avatar + ".png", find("avatarButton")));
    press("avatarButton");
    EXPECT_TRUE(sees("Chip: 110.000"));
}

TEST_F(MenusTour, TheSoundIsStillOffAtTheNextStart) {
    // The lambda plays the earlier run of the client. What follows happens in the next one, which
    // must reach the home scene without a new walk there and still have the sound off.
    launchAfter([this] {
        walkToHome();
        press("settingButton");
        screenshot("settings");
        press("btnSound");
    });
    ASSERT_TRUE(reaches<HomeScene>());
    press("settingButton");
    EXPECT_TRUE(seesFrame("btn-switch-red-off.png"));
    EXPECT_THAT(sounds, IsEmpty());
}

TEST_F(MenusTour, TheFeaturesMenuSignsThePlayerOut) {
    walkToHome();
    press("featuresButton");
    tap("featuresButton/btnLogout");
    ASSERT_TRUE(reaches<LoginScene>());
    // Reaching the login scene is not enough: the server must have let go of the player's line as
    // well.
    EXPECT_FALSE(server.player(PlayerName).line);
}

TEST_F(MenusTour, AnInvitationOpensALockedTableOfAnotherGame) {
    walkToHome();
    server::Table& table = server.table(GameType::SamLoc, LockedTable);
    server.invite(PlayerName, table);
    settle();
    screenshot("invite-banner");
    // No password is typed although the table is a locked one; the invitation alone must let the
    // player in.
    tapText("Vào bàn");
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(me().table, &table);
    EXPECT_THAT(texts(), Contains(HasSubstr("Sâm")));
}

TEST_F(MenusTour, AnInvitationReachesTheTableList) {
    walkToHome();
    chooseGame(GameType::Thirteen);
    server::Table& table = server.table(GameType::Thirteen, 2);
    server.invite(PlayerName, table);
    settle();
    screenshot("invite-banner-tables");
    tapText("Vào bàn");
    ASSERT_TRUE(reaches<GameScene>());
    EXPECT_EQ(me().table, &table);
}

TEST_F(MenusTour, TheChipsAtTheTableFollowTheHand) {
    walkToTable(GameType::Thirteen, 1);
    const long long before = me().chips;
    press("btnReady");
    // The test makes no move of its own, so the hand runs on without the player. Waiting for both
    // conditions makes sure that the result is booked and the table is ready for another hand
    // before the button is compared with the server.
    ASSERT_TRUE(waitUntil([&] { return me().chips != before && find("btnReady"); }, 900));
    EXPECT_THAT(texts(find("btnChip")), ElementsAre(InfoUtils::formatWithCommas(me().chips)));
}

TEST_F(MenusTour, AnInvitedPlayerComesToTheTable) {
    walkToTable(GameType::Thirteen, EmptyTable);
    press("btnChip");
    EXPECT_TRUE(sees("Không thể xem video trong bàn chơi!"));
    press("btnOk");

    press("btnAdd");
    screenshot("invite-dialog");
    engine::Node* invite = findAll("btnInvite").at(0);
    // The first text in the button's row is the guest's name. It is read before the press, after
    // which the row is not touched again.
    const std::string guest = texts(invite->parent()).front();
    press(invite);
    EXPECT_TRUE(waitUntil([&] { return server.player(guest).table == me().table; }));
}

}  // namespace
}  // namespace korvani
