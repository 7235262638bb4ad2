/*
 * Joins the platform's social login to the game's account data and events. The answer to a sign-in
 * arrives at the listener, which records the state in LoginNativeManager, hands the user to
 * AccountManager and then announces the result. Signing out is recorded and announced directly.
 */
#include "Classes/app/services/FacebookHandler.hpp"

#include "Classes/app/services/LoginNativeManager.hpp"
#include "Classes/model/AccountManager.hpp"
#include "Classes/model/Events.hpp"
#include "platform/services/Services.hpp"

namespace korvani {
namespace {

constexpr AccountType Account = AccountType::Facebook;

platform::SocialLogin& service() {
    return platform::services().socialLogin;
}

/// The game server wants the token with every record of the user.
void adoptUser(platform::SocialUser user) {
    // The record is taken by value so that the token can be filled in here, whichever path the
    // user came by.
    user.token = service().token();
    AccountManager::getInstance()->updateGamerInfoViaFB(user);
}

void announceLogin() {
    // What is announced is the state LoginNativeManager holds, not the service's own, so onLogin
    // has to update that state first.
    event::LoginNativeResult.dispatch(Account, LoginNativeManager::getInstance()->isLogin(Account));
}

}  // namespace

class FacebookHandler::Impl : public platform::SocialLogin::Listener {
public:
    void onLogin(bool ok, const std::string&) override {
        LoginNativeManager::getInstance()->updateState(Account, ok);
        // Just the id and the token are known at this point; a fuller record comes through
        // onGetUserInfo.
        if (ok)
            adoptUser({.id = service().userId()});
        announceLogin();
    }

    void onGetUserInfo(const platform::SocialUser& user) override { adoptUser(user); }
};

FacebookHandler* FacebookHandler::getInstance() {
    static FacebookHandler instance;
    return &instance;
}

FacebookHandler::FacebookHandler() {
    // The listener is static because the service goes on calling it after the constructor has
    // returned.
    static Impl listener;
    service().start(listener);
}

bool FacebookHandler::isLogin() const {
    return service().isLoggedIn();
}

void FacebookHandler::login() {
    service().logIn();
    if (!isLogin())
        return;
    adoptUser({.id = service().userId()});
    announceLogin();
}

void FacebookHandler::logout() {
    service().logOut();
    LoginNativeManager::getInstance()->updateState(Account, false);
    event::LogoutNativeResult.dispatch(Account, true);
}

void FacebookHandler::fetchFriends() {
    service().fetchFriends();
}

}  // namespace korvani
