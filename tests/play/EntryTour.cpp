#include <cstdlib>

#include "Classes/lobby/dialogs/RegisterDialog.hpp"
#include "Classes/lobby/scenes/HomeScene.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "Classes/model/InfoUtils.hpp"
#include "engine/storage/Store.hpp"
#include "tests/support/client/Tour.hpp"

namespace korvani {
namespace {

using EntryTour = support::Tour;

TEST_F(EntryTour, ANewPlayerGoesFromTheSplashToTheHomeScreen) {
    launch();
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
    EXPECT_FALSE(server.player(PlayerName).line);

    tap("btnFacebook");
    ASSERT_TRUE(reaches<HomeScene>());
    EXPECT_EQ(&me(), &server.player(PlayerName));
}

TEST_F(EntryTour, TheNextStartLogsInWithoutAClick) {
    // The first start is a process of its own, which runs this test up to the end of its statement.
    constexpr const char* SharedFolder = "KORVANI_TEST_PROFILE";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setenv(SharedFolder, profile.path().c_str(), 0);
    const std::string store = std::getenv(SharedFolder) + std::string("/store");
    const auto firstStart = [&] {
        engine::store::open(store);
        walkToHome();
        std::filesystem::remove_all(profile.path());
        std::_Exit(HasFailure());
    };
    ASSERT_EXIT(firstStart(), testing::ExitedWithCode(0), "");

    engine::store::open(store);
    server.enrol(PlayerName, {"Facebook", services.socialLogin.userId()});
    launch();
    ASSERT_TRUE(reaches<HomeScene>());
    EXPECT_TRUE(sees(PlayerName));
}

}  // namespace
}  // namespace korvani
