#pragma once

#include "Classes/lobby/scenes/HomeScene.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "Classes/zk/ZKDialogManager.hpp"
#include "tests/support/ScriptedServer.hpp"
#include "tests/support/client/Client.hpp"

namespace korvani::test {

/// The client, launched as the program is, before a scripted server.
struct EntryFixture : support::Client {
    using Author = struct ModuleType::Author;

    void walkToLogin() {
        launch();
        ASSERT_TRUE(reaches<LoginScene>());
        wait(1);
    }

    void signInOnTheDevice(std::string_view button = "btnFacebook") {
        tap(button);
        settle();
    }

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

    static std::size_t openDialogs() { return zk::ZKDialogManager::getInstance()->getDialogs().size(); }

    /// Matches a request by its codes and by a piece of its text.
    static testing::Matcher<Request> asks(unsigned char module, unsigned char action,
                                          const std::string& part = "") {
        return testing::FieldsAre(module, action, testing::HasSubstr(part));
    }

    ScriptedServer server;
};

}  // namespace korvani::test
