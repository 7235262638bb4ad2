#pragma once

#include <string>

namespace platform {

/// Signing in with a games service, which also keeps scores and achievements.
class GameService {
public:
    static constexpr int Connected = 1000;
    static constexpr int Disconnected = 1001;
    static constexpr int ConnectionFailed = 1002;

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onConnectionStatusChanged(int status) = 0;

        // Receipts, which a listener may ignore.
        virtual void onScoreSubmitted() {}
        virtual void onIncrementalAchievementUnlocked() {}
        virtual void onIncrementalAchievementStep() {}
        virtual void onAchievementUnlocked() {}
    };

    virtual ~GameService() = default;
    virtual void start(Listener& listener) = 0;

    /// Answered by `onConnectionStatusChanged`.
    virtual void signIn() = 0;
    virtual void signOut() = 0;
    virtual bool isConnected() const = 0;
    virtual std::string playerId() const = 0;

    /// What proves the sign-in to the game server; empty where the service gives nothing of the kind.
    virtual std::string token() const { return {}; }

    virtual void submitScore(const std::string& leaderboard, int score) = 0;
    virtual void showLeaderboard(const std::string& leaderboard) = 0;
    virtual void unlockAchievement(const std::string& achievement) = 0;
    virtual void incrementAchievement(const std::string& achievement, int steps) = 0;
    virtual void showAchievements() = 0;
};

}  // namespace platform
