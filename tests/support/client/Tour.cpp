/*
 * Runs the client and the server in one process and walks through the game by touches. Each walk
 * starts on the screen where the one before it ends, from login to home, tables and seat, and
 * waits for a scene to arrive before it touches anything there.
 */
#include "tests/support/client/Tour.hpp"

#include <cstdlib>
#include <filesystem>

#include "Classes/lobby/dialogs/RegisterDialog.hpp"
#include "Classes/lobby/scenes/HomeScene.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "Classes/lobby/scenes/TableSelectScene.hpp"
#include "Classes/lobby/tables/rows/RowButton.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "Classes/ui/dialogs/WaitingDialog.hpp"
#include "engine/storage/Store.hpp"
#include "engine/ui/ListView.hpp"

namespace korvani::test {

// `pace_` is declared after `server`, so it is made later and destroyed earlier than the server
// its callback uses.
Tour::Tour(const std::function<void(server::Config&)>& adjust)
    : server(adjust), pace_(beforeFrame.subscribe([this](float seconds) { server.advance(seconds); })) {}

void Tour::walkToLogin() {
    launch();
    ASSERT_TRUE(reaches<LoginScene>());
    settle();
}

void Tour::walkToHome(const std::string& name) {
    // A fatal assertion returns only from the function it stands in, so the caller must check
    // before it walks on.
    ASSERT_NO_FATAL_FAILURE(walkToLogin());
    signUp(name);
}

void Tour::signUp(const std::string& name) {
    tap("btnFacebook");
    ASSERT_TRUE(reaches<RegisterDialog>());
    settle();
    type(name);
    tap("btnContinue");
    ASSERT_TRUE(reaches<HomeScene>()) << testing::PrintToString(texts());
    ASSERT_TRUE(waitUntil([] { return find<engine::ListView>()->offset() == 0; }));
}

void Tour::chooseGame(GameType game) {
    // The enum's value is the position in the list, so both must keep the same order.
    tapItem(find<engine::ListView>()->items().at(static_cast<std::size_t>(game)));
    ASSERT_TRUE(reaches<TableSelectScene>());
    ASSERT_TRUE(waitUntil([] { return find<RowButton>() && !find<WaitingDialog>(); }));
}

void Tour::joinTable(unsigned number, const std::string& password) {
    tapItem(rowOfTable(number));
    if (!password.empty()) {
        settle();
        type(password);
        tap("btnContinue");
    }
    ASSERT_TRUE(reaches<GameScene>()) << testing::PrintToString(texts());
}

void Tour::walkToTable(GameType game, unsigned number) {
    ASSERT_NO_FATAL_FAILURE(walkToHome());
    ASSERT_NO_FATAL_FAILURE(chooseGame(game));
    joinTable(number);
}

void Tour::launchAfter(const std::function<void()>& firstStart) {
    // The other process inherits the variable, and so writes to this one's profile.
    constexpr const char* SharedFolder = "KORVANI_TEST_PROFILE";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The final 0 keeps a value that is already set. If this process has /tmp/a and the other
    // makes /tmp/b, both still use /tmp/a/store.
    setenv(SharedFolder, profile.path().c_str(), 0);
    const std::string store = std::getenv(SharedFolder) + std::string("/store");
    const auto playAndExit = [&] {
        engine::store::open(store);
        firstStart();
        // _Exit runs no destructors, so the other process removes its own scratch folder here.
        std::filesystem::remove_all(profile.path());
        std::_Exit(HasFailure());
    };
    ASSERT_EXIT(playAndExit(), testing::ExitedWithCode(0), "");

    engine::store::open(store);
    // The server in this process never saw the sign-up, so it is told of the player.
    server.enrol(PlayerName, {"Facebook", services.socialLogin.userId()});
    launch();
}

server::Player& Tour::me() {
    return server.player(GamerManager::getInstance()->me()->getUserName());
}

}  // namespace korvani::test
