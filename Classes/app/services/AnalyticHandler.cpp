/*
 * Puts a tag in front of what the game reports and passes it to the platform's analytics. Screens,
 * dialogs, social actions, key presses and events outside play carry the platform tag without the
 * game, while logEvent, logTiming and logGamePlay add the current game as well. The constructor
 * starts the service, so the first getInstance has to come before any report, and going through it
 * ensures that.
 */
#include "Classes/app/services/AnalyticHandler.hpp"

#include "Classes/model/GameTypeManager.hpp"
#include "engine/base/Text.hpp"
#include "platform/services/Services.hpp"

namespace korvani {
namespace {

constexpr const char* PlatformTag = "android";

platform::Analytics& analytics() {
    return platform::services().analytics;
}

// A screen called Home is reported as "[android] Home".
std::string tagged(const std::string& name) {
    return engine::format("[%s] %s", PlatformTag, name.c_str());
}

std::string taggedWithGame(const std::string& category) {
    // The game is read anew for each report, so an event counts for the game that is current when
    // it is logged, even if the player has switched since the last one.
    const std::string game = GameTypeManager::getInstance()->getGameName();
    return engine::format("[%s][%s] %s", PlatformTag, game.c_str(), category.c_str());
}

}  // namespace

AnalyticHandler* AnalyticHandler::getInstance() {
    static AnalyticHandler instance;
    return &instance;
}

AnalyticHandler::AnalyticHandler() {
    analytics().start();
}

void AnalyticHandler::logScreen(const std::string& name) {
    analytics().screen(tagged(name));
}

void AnalyticHandler::logDialog(const std::string& name) {
    // The extra tag keeps dialogs apart from screens, as both are reported through the same screen
    // call.
    analytics().screen(engine::format("[%s][Dialog] %s", PlatformTag, name.c_str()));
}

void AnalyticHandler::logEvent(const std::string& category, const std::string& action,
                               const std::string& label, int value) {
    analytics().event(taggedWithGame(category), action, label, value);
}

void AnalyticHandler::logTiming(const std::string& category, int value, const std::string& name,
                                const std::string& label) {
    analytics().timing(taggedWithGame(category), value, name, label);
}

void AnalyticHandler::logSocial(const std::string& network, const std::string& action,
                                const std::string& target) {
    analytics().social(tagged(network), action, target);
}

void AnalyticHandler::logGamePlay(const std::string& action, const std::string& label, int value) {
    // Going through logEvent is what adds the game's tag; the two methods below call the service
    // directly and so leave it out.
    logEvent("GamePlay", action, label, value);
}

// The trailing blank of the next two categories is part of their names.

void AnalyticHandler::logNoneGamePlay(const std::string& action, const std::string& label, int value) {
    analytics().event(tagged("NoneGamePlay "), action, label, value);
}

void AnalyticHandler::logKeyPress(const std::string& action, const std::string& label, int value) {
    analytics().event(tagged("KeyPress "), action, label, value);
}

}  // namespace korvani
