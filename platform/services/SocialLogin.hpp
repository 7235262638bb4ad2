#pragma once

#include <string>

namespace platform {

struct SocialUser {
    std::string id;
    std::string email;

    /// What proves the sign-in to the game server.
    std::string token;
};

/// Signing in with a social network.
class SocialLogin {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onLogin(bool ok, const std::string& message) = 0;
        virtual void onGetUserInfo(const SocialUser& user) = 0;

        // News of sharing, friends and invitations, which a listener may ignore.
        virtual void onSharedSuccess() {}
        virtual void onSharedFailed() {}
        virtual void onSharedCancel() {}
        virtual void onAPI() {}
        virtual void onPermission() {}
        virtual void onFetchFriends() {}
        virtual void onRequestInvitableFriends() {}
        virtual void onInviteFriendsWithInviteIdsResult() {}
        virtual void onInviteFriendsResult() {}
    };

    virtual ~SocialLogin() = default;
    virtual void start(Listener& listener) = 0;

    /// Answered by `onLogin`, unless the player is logged in already.
    virtual void logIn() = 0;
    virtual void logOut() = 0;
    virtual bool isLoggedIn() const = 0;
    virtual std::string userId() const = 0;

    /// What proves the sign-in to the game server; empty where the service gives nothing of the kind.
    virtual std::string token() const { return {}; }
    virtual void fetchFriends() = 0;
};

}  // namespace platform
