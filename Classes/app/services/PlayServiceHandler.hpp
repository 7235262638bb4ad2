#pragma once

#include <string>

namespace korvani {

/// Signing in with Google Play games, and that service's scores and achievements.
class PlayServiceHandler {
public:
    static PlayServiceHandler* getInstance();

    bool isConnected() const;
    void signin();
    void signout();

    void submitScore(const std::string& leaderboard, int score);
    void showLeaderboard(const std::string& leaderboard);
    void unlockAchievement(const std::string& achievement);
    void incrementAchievement(const std::string& achievement, int steps);
    void showAchievements();

private:
    class Impl;

    PlayServiceHandler();
};

}  // namespace korvani
