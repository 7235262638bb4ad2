#include "Classes/net/LoginServerManager.hpp"

#include "Classes/model/AccountManager.hpp"
#include "Classes/net/ModuleManager.hpp"
#include "Classes/net/ModuleType.hpp"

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

bool LoginServerManager::isRegister() const {
    return !me()->getThirdPartyId().empty() && me()->isUserNameValidate();
}

void LoginServerManager::checkRegister() {
    request(ModuleType::Author::CheckRegister);
}

void LoginServerManager::login() {
    request(ModuleType::Author::Login);
}

void LoginServerManager::logout() {
    request(ModuleType::Author::Logout);
}

void LoginServerManager::registerAccount() {
    request(ModuleType::Author::Register, {{"username", AccountManager::getInstance()->getInputUsername()}});
}

}  // namespace korvani
