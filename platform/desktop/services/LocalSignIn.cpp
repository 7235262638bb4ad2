/*
 * Plays the part of the sign-in services with accounts kept in the engine's store. LocalAccount
 * does the work, and the social login and the game service each own one and turn its outcome into
 * calls to their listener. Those calls come later, through the main loop, so start must have set
 * the listener by then.
 */
#include "platform/desktop/services/LocalSignIn.hpp"

#include <random>
#include <utility>

#include "engine/base/Log.hpp"
#include "engine/base/MainLoop.hpp"
#include "engine/base/Text.hpp"
#include "engine/storage/Store.hpp"

namespace platform::desktop {
namespace {

/// A server knows the player by the id and the token, so they do not come from the game's seeded generator.
std::string drawId() {
    std::random_device entropy;
    // Four draws of 32 bits, each padded to eight digits, make 32 hexadecimal digits.
    return engine::format("%08x%08x%08x%08x", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

// The prefix keeps accounts apart in the shared store: "GameService" gives "GameService.Id" and so
// on.
LocalAccount::LocalAccount(const std::string& provider)
    : idKey_(provider + ".Id"), tokenKey_(provider + ".Token"), signedInKey_(provider + ".SignedIn") {}

void LocalAccount::signIn(std::function<void(bool ok)> report) {
    // Sets the flag and tests its old value in one step. The function passed by a second call is
    // dropped; only the first one is called.
    if (std::exchange(signingIn_, true))
        return;
    engine::mainloop::postAfter(SignInSeconds, [this, report = std::move(report)] {
        // Cleared before the report, so that the report itself can start another sign-in. The
        // account must still exist when this runs.
        signingIn_ = false;
        if (!refusesSignIn)
            admit();
        report(!refusesSignIn);
    });
}

void LocalAccount::admit() {
    // An id already in the store is written back unchanged and the fresh draw is discarded, so a
    // player who signs out and in again stays the same one.
    engine::store::set(idKey_, engine::store::get(idKey_, drawId()));
    engine::store::set(tokenKey_, engine::store::get(tokenKey_, drawId()));
    engine::store::set(signedInKey_, true);
    engine::store::flush();
}

void LocalAccount::signOut() {
    // Only the flag changes. The id and the token stay stored for the next sign-in.
    engine::store::set(signedInKey_, false);
    engine::store::flush();
}

bool LocalAccount::isSignedIn() const {
    return engine::store::get(signedInKey_, false);
}

std::string LocalAccount::id() const {
    return isSignedIn() ? engine::store::get(idKey_, std::string()) : "";
}

std::string LocalAccount::token() const {
    return isSignedIn() ? engine::store::get(tokenKey_, std::string()) : "";
}

void LocalSocialLogin::logIn() {
    // When already logged in, nothing happens and the listener hears nothing.
    if (!isLoggedIn())
        account.signIn([this](bool ok) { listener_->onLogin(ok, ok ? "" : "refused"); });
}

void LocalSocialLogin::fetchFriends() {
    engine::mainloop::post([this] { listener_->onFetchFriends(); });
}

void LocalGameService::signIn() {
    // Unlike logIn, this does not check first: a connected player goes through the wait again and
    // gets another report.
    account.signIn(
        [this](bool ok) { listener_->onConnectionStatusChanged(ok ? Connected : ConnectionFailed); });
}

void LocalGameService::signOut() {
    account.signOut();
    // By the time the listener hears of it, isConnected already answers false.
    engine::mainloop::post([this] { listener_->onConnectionStatusChanged(Disconnected); });
}

void LocalGameService::submitScore(const std::string& leaderboard, int score) {
    engine::log::debug(engine::format("game service: score %d for %s", score, leaderboard.c_str()));
}

void LocalGameService::showLeaderboard(const std::string& leaderboard) {
    engine::log::debug("game service: show leaderboard " + leaderboard);
}

void LocalGameService::unlockAchievement(const std::string& achievement) {
    engine::log::debug("game service: unlock " + achievement);
}

void LocalGameService::incrementAchievement(const std::string& achievement, int steps) {
    engine::log::debug(engine::format("game service: %d steps toward %s", steps, achievement.c_str()));
}

void LocalGameService::showAchievements() {
    engine::log::debug("game service: show achievements");
}

}  // namespace platform::desktop
