/*
 * Connects the platform's game service to the account and login records. Creating the instance
 * starts the service with a listener; each status change then copies the connection flag into
 * LoginNativeManager, and a connected or failed status also sends LoginNativeResult. A sign-in
 * request goes to the service while it is disconnected, and is completed on the spot when it is
 * already connected.
 */
#include "Classes/app/services/PlayServiceHandler.hpp"

#include "Classes/app/services/LoginNativeManager.hpp"
#include "Classes/model/AccountManager.hpp"
#include "Classes/model/Events.hpp"
#include "platform/services/Services.hpp"

namespace korvani {
namespace {

using platform::GameService;

constexpr AccountType Account = AccountType::Google;

GameService& service() {
    return platform::services().gameService;
}

void announceLogin() {
    event::LoginNativeResult.dispatch(Account, LoginNativeManager::getInstance()->isLogin(Account));
}

// The id and token go to AccountManager before the event is sent, so that whoever hears of the
// login comes after that update.
void completeSignIn() {
    AccountManager::getInstance()->updateGamerInfoVia(Account, service().playerId(), service().token());
    announceLogin();
}

}  // namespace

class PlayServiceHandler::Impl : public GameService::Listener {
public:
    void onConnectionStatusChanged(int status) override {
        // Must come first: announceLogin() reads its result from this mark. A status other than
        // connected or failed updates the mark and announces nothing.
        LoginNativeManager::getInstance()->updateState(Account, service().isConnected());
        if (status == GameService::Connected)
            completeSignIn();
        else if (status == GameService::ConnectionFailed)
            announceLogin();
    }
};

PlayServiceHandler* PlayServiceHandler::getInstance() {
    static PlayServiceHandler instance;
    return &instance;
}

PlayServiceHandler::PlayServiceHandler() {
    // Static because the service is handed a reference, which must stay valid after this
    // constructor returns.
    static Impl listener;
    service().start(listener);
}

bool PlayServiceHandler::isConnected() const {
    return service().isConnected();
}

void PlayServiceHandler::signin() {
    // The result of this path comes later, through the listener.
    if (!isConnected())
        return service().signIn();
    // A logout from Facebook clears our mark too, while the service stays connected and so never reports a
    // change: read from the mark alone, every later sign-in here would fail.
    LoginNativeManager::getInstance()->updateState(Account, true);
    completeSignIn();
}

void PlayServiceHandler::signout() {
    service().signOut();
    event::LogoutNativeResult.dispatch(Account, true);
}

void PlayServiceHandler::submitScore(const std::string& leaderboard, int score) {
    service().submitScore(leaderboard, score);
}

void PlayServiceHandler::showLeaderboard(const std::string& leaderboard) {
    service().showLeaderboard(leaderboard);
}

void PlayServiceHandler::unlockAchievement(const std::string& achievement) {
    service().unlockAchievement(achievement);
}

void PlayServiceHandler::incrementAchievement(const std::string& achievement, int steps) {
    service().incrementAchievement(achievement, steps);
}

void PlayServiceHandler::showAchievements() {
    service().showAchievements();
}

}  // namespace korvani
