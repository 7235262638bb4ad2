#include "tests/support/client/Tour.hpp"

#include "Classes/lobby/dialogs/RegisterDialog.hpp"
#include "Classes/lobby/scenes/HomeScene.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "Classes/lobby/scenes/TableSelectScene.hpp"
#include "Classes/lobby/tables/rows/RowButton.hpp"
#include "Classes/model/GamerManager.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "Classes/ui/dialogs/WaitingDialog.hpp"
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

void Tour::chooseGame(korvani::GameType game) {
    tapItem(find<engine::ListView>()->items().at(static_cast<std::size_t>(game)));
    ASSERT_TRUE(reaches<korvani::TableSelectScene>());
    ASSERT_TRUE(waitUntil([] { return find<korvani::RowButton>() && !find<korvani::WaitingDialog>(); }));
}

void Tour::joinTable(unsigned number, const std::string& password) {
    tapItem(rowOfTable(number));
    if (!password.empty()) {
        settle();
        tap("passwordBg");
        type(password);
        tap("btnContinue");
    }
    ASSERT_TRUE(reaches<korvani::GameScene>()) << testing::PrintToString(texts());
}

void Tour::walkToTable(korvani::GameType game, unsigned number) {
    ASSERT_NO_FATAL_FAILURE(walkToHome());
    ASSERT_NO_FATAL_FAILURE(chooseGame(game));
    joinTable(number);
}

korvani::server::Player& Tour::me() {
    return server.player(korvani::GamerManager::getInstance()->me()->getUserName());
}

}  // namespace support
