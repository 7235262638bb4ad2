#include "tests/support/client/Tour.hpp"

#include "Classes/lobby/dialogs/RegisterDialog.hpp"
#include "Classes/lobby/scenes/HomeScene.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "Classes/model/GamerManager.hpp"
#include "engine/ui/ListView.hpp"

namespace support {

Tour::Tour(const std::function<void(korvani::server::Config&)>& adjust)
    : server(adjust), pace_(beforeFrame.subscribe([this](float seconds) { server.advance(seconds); })) {}

void Tour::walkToLogin() {
    launch();
    ASSERT_TRUE(reaches<korvani::LoginScene>());
    settle();
}

void Tour::walkToHome(const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(walkToLogin());
    signUp(name);
}

void Tour::signUp(const std::string& name) {
    tap("btnFacebook");
    ASSERT_TRUE(reaches<korvani::RegisterDialog>());
    settle();
    type(name);
    tap("btnContinue");
    ASSERT_TRUE(reaches<korvani::HomeScene>());
    ASSERT_TRUE(waitUntil([] { return find<engine::ListView>()->offset() == 0; }));
}

korvani::server::Player& Tour::me() {
    return server.player(korvani::GamerManager::getInstance()->me()->getUserName());
}

}  // namespace support
