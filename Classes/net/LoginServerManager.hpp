#pragma once

namespace korvani {

/// Signs the local player in to the game server. The answers come as `event::LoginServerResult` and
/// `event::LogoutServerResult`.
class LoginServerManager {
public:
    static LoginServerManager* getInstance();

    /// What the screens last said with `updateStatus`.
    bool isLogin() const { return loggedIn_; }
    void updateStatus(bool loggedIn) { loggedIn_ = loggedIn; }

    /// Whether the local player has both a social id and a user name.
    bool isRegister() const;

    void checkRegister();
    void login();
    void logout();

    /// Asks for the name of `AccountManager::getInputUsername()`.
    void registerAccount();

private:
    LoginServerManager() = default;

    bool loggedIn_ = false;
};

}  // namespace korvani
