/*
 * Sends the sign-in requests through ModuleManager under the `Author` module, with the local
 * player's record attached, and keeps the sign-in state that is reported back. Login, check and
 * register go through `ask`, which notes the number of the connection they leave on. `onReply`
 * clears that note, and a new connection makes it stale.
 */
#include "Classes/net/LoginServerManager.hpp"

#include <utility>

#include "Classes/model/AccountManager.hpp"
#include "Classes/model/TableManager.hpp"
#include "Classes/net/ModuleManager.hpp"
#include "Classes/net/ModuleType.hpp"
#include "Classes/net/SocketClient.hpp"

namespace korvani {
namespace {

const GamerInfo* me() {
    return AccountManager::getInstance()->getGamerInfo();
}

void request(unsigned char action, const engine::ValueMap& params = {}) {
    ModuleManager::getInstance()->exuteAction(ModuleType::Author, action, params, me());
}

}  // namespace

LoginServerManager* LoginServerManager::getInstance() {
    static LoginServerManager instance;
    return &instance;
}

// `std::exchange` stores the new state and yields the old one, so the table is left on a change
// from true to false, but not when false is reported twice.
void LoginServerManager::updateStatus(bool loggedIn) {
    // The table of a sign-in is not the next one's: its requests would name it until the next join.
    if (std::exchange(loggedIn_, loggedIn) && !loggedIn)
        TableManager::getInstance()->leftTable();
    if (loggedIn)
        loggingOut_ = false;
}

bool LoginServerManager::isRegister() const {
    return !me()->getThirdPartyId().empty() && me()->isUserNameValidate();
}

void LoginServerManager::checkRegister() {
    ask(ModuleType::Author::CheckRegister);
}

void LoginServerManager::login() {
    ask(ModuleType::Author::Login);
}

void LoginServerManager::logout() {
    request(ModuleType::Author::Logout);
}

void LoginServerManager::registerAccount() {
    ask(ModuleType::Author::Register, {{"username", AccountManager::getInstance()->getInputUsername()}});
}

// A request noted on connection 3 no longer counts once the number is 4, so a lost reply cannot
// block later requests. An empty note equals no number.
bool LoginServerManager::awaitsReply() const {
    const SocketClient* socket = SocketClient::getInstance();
    return socket->isAvaliable() && awaitedOn_ == socket->connectionNumber();
}

// Without an open connection the old note stays as it was, because SocketClient drops the frame
// and no reply can follow.
void LoginServerManager::ask(unsigned char action, const engine::ValueMap& params) {
    const SocketClient* socket = SocketClient::getInstance();
    if (socket->isAvaliable())
        awaitedOn_ = socket->connectionNumber();
    request(action, params);
}

}  // namespace korvani
