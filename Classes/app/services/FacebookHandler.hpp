#pragma once

#include <string>

namespace korvani {

/// Signing in with Facebook.
class FacebookHandler {
public:
    static FacebookHandler* getInstance();

    bool isLogin() const;
    void login();
    void logout();
    void fetchFriends();

    // The game invites players through its own server, so these two do nothing.
    void sendInvite(const std::string&) {}
    void fetchInvitableFriends() {}

private:
    class Impl;

    FacebookHandler();
};

}  // namespace korvani
