#pragma once

#include "Classes/lobby/scenes/HomeScene.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "tests/lobby/LobbyFixture.hpp"

namespace korvani::test {

/// The client, launched as the program is.
struct EntryFixture : LobbyFixture {
    using Author = struct ModuleType::Author;

    void walkToLogin() {
        launch();
        ASSERT_TRUE(reaches<LoginScene>());
        wait(1);
    }

    void signInOnTheDevice(std::string_view button = "btnFacebook") { press(button); }

    void walkToHome() {
        walkToLogin();
        signInOnTheDevice();
        server.acceptLogin();
        ASSERT_TRUE(reaches<HomeScene>());
    }

    /// Taps a button of the top dialog, and lets what follows come to rest.
    void answer(std::string_view caption) {
        tapText(caption);
        wait(1);
    }
};

}  // namespace korvani::test
