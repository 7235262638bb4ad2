#pragma once

#include "Classes/model/types/AccountType.hpp"

namespace korvani {

/// Signing in on the device, which comes before the login at the game server. Which accounts are signed
/// in is remembered between runs.
class LoginNativeManager {
public:
    static LoginNativeManager* getInstance();

    /// Answered by `event::LoginNativeResult` for the account `answeredFor(type)`.
    void login(AccountType type);
    /// The game centre's sign-in goes through the play service, which answers for its own account.
    static AccountType answeredFor(AccountType type);

    /// Always ends with one `event::LogoutNativeResult`.
    void logout();

    void updateState(AccountType type, bool signedIn);
    bool isLogin() const;
    bool isLogin(AccountType type) const;

    /// The account in use; Facebook when there is none.
    AccountType accountLogin() const;

private:
    LoginNativeManager();
};

}  // namespace korvani
