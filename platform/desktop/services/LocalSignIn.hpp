#pragma once

#include <functional>
#include <string>

#include "platform/services/GameService.hpp"
#include "platform/services/SocialLogin.hpp"

namespace platform::desktop {

/// An account that exists in the profile alone: signing in contacts nobody.
class LocalAccount {
public:
    static constexpr double SignInSeconds = 0.3;

    explicit LocalAccount(const std::string& provider);

    /// Reports a moment later. A call made in the meantime shares that report.
    void signIn(std::function<void(bool ok)> report);
    void signOut();
    bool isSignedIn() const;

    /// Drawn at the first sign-in and kept from then on; empty while signed out.
    std::string id() const;
    std::string token() const;

    bool refusesSignIn = false;

private:
    void admit();

    std::string idKey_;
    std::string tokenKey_;
    std::string signedInKey_;
    bool signingIn_ = false;
};

class LocalSocialLogin : public SocialLogin {
public:
    void start(Listener& listener) override { listener_ = &listener; }
    void logIn() override;
    void logOut() override { account.signOut(); }
    bool isLoggedIn() const override { return account.isSignedIn(); }
    std::string userId() const override { return account.id(); }
    std::string token() const override { return account.token(); }
    void fetchFriends() override;

    LocalAccount account{"SocialLogin"};

private:
    Listener* listener_ = nullptr;
};

/// There are no leaderboards or achievements here: those calls go to the debug log.
class LocalGameService : public GameService {
public:
    void start(Listener& listener) override { listener_ = &listener; }
    void signIn() override;
    void signOut() override;
    bool isConnected() const override { return account.isSignedIn(); }
    std::string playerId() const override { return account.id(); }
    std::string token() const override { return account.token(); }

    void submitScore(const std::string& leaderboard, int score) override;
    void showLeaderboard(const std::string& leaderboard) override;
    void unlockAchievement(const std::string& achievement) override;
    void incrementAchievement(const std::string& achievement, int steps) override;
    void showAchievements() override;

    LocalAccount account{"GameService"};

private:
    Listener* listener_ = nullptr;
};

}  // namespace platform::desktop
