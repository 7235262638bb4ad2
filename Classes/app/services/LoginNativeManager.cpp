/*
 * Keeps track of which device accounts are signed in and sends sign-in and sign-out to the handler
 * concerned. The state lives in data::SignInNativeState under the account type, and the handlers
 * write to it through updateState.
 */
#include "Classes/app/services/LoginNativeManager.hpp"

#include <algorithm>

#include "Classes/app/services/FacebookHandler.hpp"
#include "Classes/app/services/PlayServiceHandler.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/model/Events.hpp"

namespace korvani {

LoginNativeManager* LoginNativeManager::getInstance() {
    static LoginNativeManager instance;
    return &instance;
}

LoginNativeManager::LoginNativeManager() {
    // The services are asked only about accounts not already remembered as signed in, so a
    // remembered sign-in stands without a check.
    if (!isLogin(AccountType::Facebook))
        updateState(AccountType::Facebook, FacebookHandler::getInstance()->isLogin());
    if (!isLogin(AccountType::Google))
        updateState(AccountType::Google, PlayServiceHandler::getInstance()->isConnected());
}

void LoginNativeManager::login(AccountType type) {
    if (type == AccountType::Facebook)
        FacebookHandler::getInstance()->login();
    else if (answeredFor(type) == AccountType::Google)
        PlayServiceHandler::getInstance()->signin();
}

AccountType LoginNativeManager::answeredFor(AccountType type) {
    // A login for GameCenter thus starts the Google sign-in, and its listener has to wait for an
    // answer under Google.
    return type == AccountType::GameCenter ? AccountType::Google : type;
}

void LoginNativeManager::logout() {
    // Both states are read before anything is signed out. The handler clears its own state, so
    // reading them later would make the last test true and raise a second event.
    const bool facebook = isLogin(AccountType::Facebook);
    const bool google = isLogin(AccountType::Google);
    if (facebook)
        FacebookHandler::getInstance()->logout();
    else if (google)
        PlayServiceHandler::getInstance()->signout();

    for (const AccountType type : AccountUtils::getTypes())
        updateState(type, false);
    // With nobody signed in no handler runs, so the event that callers wait for is raised here.
    if (!facebook && !google)
        event::LogoutNativeResult.dispatch(AccountType::Google, true);
}

void LoginNativeManager::updateState(AccountType type, bool signedIn) {
    data::SignInNativeState.set(signedIn, type);
}

bool LoginNativeManager::isLogin() const {
    return std::ranges::any_of(AccountUtils::getTypes(), [this](AccountType type) { return isLogin(type); });
}

bool LoginNativeManager::isLogin(AccountType type) const {
    return data::SignInNativeState.get(type);
}

AccountType LoginNativeManager::accountLogin() const {
    // Facebook wins when both accounts are signed in.
    const bool googleOnly = isLogin(AccountType::Google) && !isLogin(AccountType::Facebook);
    return googleOnly ? AccountType::Google : AccountType::Facebook;
}

}  // namespace korvani
