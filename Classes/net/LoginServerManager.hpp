#pragma once

#include <optional>

#include "engine/base/Value.hpp"

namespace korvani {

/// Signs the local player in to the game server. The answers come as `event::LoginServerResult` and
/// `event::LogoutServerResult`.
class LoginServerManager {
public:
    static LoginServerManager* getInstance();

    /// What the screens last said with `updateStatus`.
    bool isLogin() const { return loggedIn_; }
    /// A sign-out leaves the current table.
    void updateStatus(bool loggedIn);

    /// From the player's request to log out until the next login, unless the server refuses it. A restore
    /// of the table meanwhile would show a table that is about to be left.
    bool isLoggingOut() const { return loggingOut_; }
    void setLoggingOut(bool loggingOut) { loggingOut_ = loggingOut; }

    /// Whether the local player has both a social id and a user name.
    bool isRegister() const;

    void checkRegister();
    void login();
    void logout();

    /// Asks for the name of `AccountManager::getInputUsername()`.
    void registerAccount();

    /// Whether a login, check or register request has gone out on the present connection and has had no
    /// reply. Its reply could not be told from that of a request sent after it.
    bool awaitsReply() const;
    /// Told of every reply to those three.
    void onReply() { awaitedOn_.reset(); }

private:
    LoginServerManager() = default;

    /// Sends one of the three requests that a reply to the login answers.
    void ask(unsigned char action, const engine::ValueMap& params = {});

    bool loggedIn_ = false;
    bool loggingOut_ = false;
    std::optional<unsigned> awaitedOn_;  ///< The connection of the request that awaits its reply.
};

}  // namespace korvani
