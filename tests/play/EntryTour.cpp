/*
 * Walks through the first screens as a player would: splash, login, registration and home, then
 * logging out, coming back and starting again. What the screens show is compared with the player
 * that the test server keeps.
 */
#include "Classes/lobby/dialogs/RegisterDialog.hpp"
#include "Classes/lobby/scenes/HomeScene.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "Classes/model/InfoUtils.hpp"
#include "tests/support/client/Tour.hpp"

namespace korvani {
namespace {

using EntryTour = test::Tour;

TEST_F(EntryTour, ANewPlayerGoesFromTheSplashToTheHomeScreen) {
    launch();
    // Early enough to catch the splash before the login screen replaces it.
    wait(1.2f);
    screenshot("splash");

    ASSERT_TRUE(reaches<LoginScene>());
    settle();
    screenshot("login");

    tapText("Đăng nhập Google Play");
    ASSERT_TRUE(reaches<RegisterDialog>());
    settle();
    type(PlayerName);
    wait(1);
    screenshot("register");
    type("😀");
    wait(1);
    screenshot("register-emoji");

    tapText("Tiếp tục");
    ASSERT_TRUE(reaches<HomeScene>());
    wait(6);
    screenshot("home");
    EXPECT_TRUE(sees(PlayerName));
    EXPECT_TRUE(sees(InfoUtils::formatWithCommas(me().chips)));
}

TEST_F(EntryTour, APlayerWhoLogsOutComesBackUnderTheSameName) {
    walkToHome();
    tap("btnLogout");
    ASSERT_TRUE(reaches<LoginScene>());
    EXPECT_TRUE(comesToSee("Đăng xuất thành công"));
    // The player stays known to the server but has no connection any more.
    EXPECT_FALSE(server.player(PlayerName).line);

    tap("btnFacebook");
    ASSERT_TRUE(reaches<HomeScene>());
    // Compares addresses, so the returning player must be the same record and not a second one
    // with an equal name.
    EXPECT_EQ(&me(), &server.player(PlayerName));
}

TEST_F(EntryTour, TheNextStartLogsInWithoutAClick) {
    // The walk to the home screen happens in an earlier start. The start under test gets no tap
    // and must arrive there by itself.
    launchAfter([this] { walkToHome(); });
    ASSERT_TRUE(reaches<HomeScene>());
    EXPECT_TRUE(sees(PlayerName));
}

}  // namespace
}  // namespace korvani
